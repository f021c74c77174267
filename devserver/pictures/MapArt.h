#pragma once

#include <string>

namespace devserver {

// A street map of side x side pixels centred on (lat, lng) at a web-map zoom level and pixel
// scale: a street grid fixed to the ground, so a picture for a nearby centre continues the same
// town, with avenues, blocks of houses, parks with trees and here and there a stadium.
std::string StaticMapSvg(double lat, double lng, int zoom, int scale, int side);

}  // namespace devserver
