#pragma once

#include <string>

namespace devserver {

class DevServer;

// Serves drawn card pictures as PNG (/images/cards/<n>.png?w=&h=): for sample card n, a
// player figure in the team's colours, with a jersey number, over a stadium backdrop. The card
// face around the picture names the player and the position.
void InstallCardPictureEndpoints(DevServer& server);

// The SVG of sample card n's picture at width x height; a number outside the catalogue
// draws in the first team's colours.
std::string CardPictureSvg(unsigned n, int width, int height);

}  // namespace devserver
