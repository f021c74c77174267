/*
 * Turns latitude and longitude into map units around a centre, and decides what counts as near.
 */
#include "src/cardhunter/map/Maps.h"

#include <algorithm>

namespace game {

std::pair<float, float> Maps::Project(float centreLat, float centreLng, float _lat, float _lng) {
    // 0.01 degrees east is 1113.2 m, about 58.3 pixels, so x is about 0.58.
    const float x = (_lng - centreLng) * 111320.0f / metersPerPixel / 100.0f;
    float y = (_lat - centreLat) * 111320.0f / metersPerPixel / 100.0f;
    if (_lat < 0) y += y >= 0 ? 1.0f : -1.0f;
    return {x, y};
}

bool Maps::IsNear(float metres, float radius) { return metres <= std::max(100.0f, radius); }

}  // namespace game
