#pragma once

#include <string>

namespace devserver {

class DevServer;

// Serves drawn card pictures as PNG (/images/cards/<n>.png?w=&h=): for sample card n, a
// player figure in the team's colours over a stadium backdrop, with the position, the
// jersey number and the player's name.
void InstallCardPictureEndpoints(DevServer& server);

// The SVG of sample card n's picture at width x height; a number outside the catalogue
// draws a card without a name.
std::string CardPictureSvg(unsigned n, int width, int height);

}  // namespace devserver
