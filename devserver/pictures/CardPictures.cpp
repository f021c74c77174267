/*
 * Draws a player card as SVG text from a card number and serves it as a PNG. The endpoint takes
 * the number from the picture name, builds the SVG with the team's colours and a jersey number,
 * rasterises it at the asked size and encodes the pixels. A number that is not in the catalogue
 * still gives a picture, in the first team's colours.
 */
#include "devserver/pictures/CardPictures.h"

#include "devserver/collection/CollectionCatalogue.h"
#include "devserver/DevServer.h"
#include "devserver/pictures/PngEncoder.h"
#include "devserver/pictures/StrokeLetters.h"
#include "devserver/pictures/SvgFormat.h"

#include "engine/render/SvgRaster.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace devserver {

namespace {

using nlohmann::ordered_json;

constexpr int DEFAULT_WIDTH = 200;
constexpr int DEFAULT_HEIGHT = 280;
// The upper limit passed to QuerySide for both sides. A picture of 1200 by 1200 takes 5,760,000
// bytes as RGBA pixels, which is what this bounds.
constexpr int MAX_SIDE = 1200;

// Colours as SVG text, put into the drawing unchanged. The trim also colours the legs, the
// helmet's stripe and guard, and the number.
struct Palette {
    const char* jersey;
    const char* trim;
    const char* sky;
};

// The sample teams' colours, by team id 1, 2, 3.
constexpr std::array<Palette, 3> TEAM_PALETTES = {{{"#0b2265", "#c60c30", "#1d3b7a"},
                                                   {"#203731", "#ffb612", "#2e5a4a"},
                                                   {"#4b2e83", "#e0e0e0", "#3a2a66"}}};

// Reads the digits before the first dot: "12.png" gives 12, while "abc.png", ".png" and a stem of
// seven digits give 0, which stands for no card. The limit of six digits means stoul cannot
// overflow.
unsigned CardNumber(const std::string& name) {
    const std::string stem = name.substr(0, name.find('.'));
    if (stem.empty() || stem.size() > 6 || stem.find_first_not_of("0123456789") != std::string::npos) return 0;
    return static_cast<unsigned>(std::stoul(stem));
}

}  // namespace

std::string CardPictureSvg(unsigned n, int width, int height) {
    const auto& cards = CollectionCatalogue::Instance().cards;
    // Card numbers start at 1 and the list at 0, so card 1 is cards[0]. The check also keeps n - 1
    // from wrapping round when n is 0.
    const bool known = n >= 1 && n <= cards.size();
    const ordered_json card = known ? cards[n - 1] : ordered_json::object();
    const int team = known ? card.value("team_id", 1) : 1;
    // Teams beyond the third reuse the palettes: team 1 gives index 0, team 3 gives 2 and team 4
    // gives 0 again. Adding 3 makes team 0 give 2 and not -1.
    const Palette& colours = TEAM_PALETTES[static_cast<std::size_t>((team - 1 + 3) % 3)];
    // Keeps the jersey number between 1 and 99: card 1 shows 2, card 98 shows 99 and card 99 shows
    // 1.
    const std::string number = std::to_string(n % 99 + 1);
    // Drawn on a 200 x 280 field and scaled to the asked size.
    std::string svg = Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 200 280\""
                             " preserveAspectRatio=\"none\">", width, height);
    // The gradient's id has to match the url(#sky) fill of the rectangle, which covers the whole
    // field. SVG paints in document order, so this background must come before the shapes that lie
    // on it.
    svg += Format("<defs><linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"%s\"/>"
                  "<stop offset=\"1\" stop-color=\"#0b1426\"/></linearGradient></defs>"
                  "<rect width=\"200\" height=\"280\" fill=\"url(#sky)\"/>",
                  colours.sky);
    // Stadium lights and the field's stripes.
    svg += "<path d=\"M0 0L70 150H40ZM200 0L130 150H160Z\" fill=\"#ffffff\" fill-opacity=\"0.10\"/>"
           "<rect y=\"210\" width=\"200\" height=\"70\" fill=\"#1f6b35\"/>"
           "<path d=\"M0 226H200M0 246H200M0 266H200\" stroke=\"#ffffff\" stroke-opacity=\"0.35\" stroke-width=\"2\"/>";
    // The player: legs, body with the jersey number, arms with a ball, and a helmet.
    svg += Format("<path d=\"M78 200L70 262H88L98 208ZM122 200L130 262H112L102 208Z\" fill=\"%s\"/>"
                  "<path d=\"M64 110Q100 92 136 110L140 204H60Z\" fill=\"%s\"/>"
                  "<path d=\"M64 114L40 170L54 176L76 132ZM136 114L162 150L150 160L128 134Z\" fill=\"%s\"/>"
                  "<ellipse cx=\"158\" cy=\"146\" rx=\"16\" ry=\"10\" fill=\"#7a4a1e\" transform=\"rotate(-30 158 146)\"/>"
                  "<path d=\"M72 78C70 52 86 38 102 38C120 38 132 52 130 76L130 92H112L106 102H82C76 102 73 94 72 78Z\""
                  " fill=\"%s\"/>"
                  "<path d=\"M100 40C112 42 124 52 126 64\" stroke=\"%s\" stroke-width=\"6\" fill=\"none\"/>"
                  "<path d=\"M112 82H134M118 82V100M128 82V100\" stroke=\"%s\" stroke-width=\"4\" fill=\"none\"/>",
                  colours.trim, colours.jersey, colours.jersey, colours.jersey, colours.trim, colours.trim);
    // The number is added last so that it is painted over the jersey.
    svg += TextPathSvg(number, 100, 150, 34, colours.trim);
    return svg + "</svg>";
}

void InstallCardPictureEndpoints(DevServer& server) {
    server.Handle("GET", "/images/cards/{name}", [](const DevRequest& request, ordered_json&) {
        // The sides are read separately, so a request may give just one; if the shape is not 200
        // to 280, the drawing is stretched to fill it.
        const int w = QuerySide(request, "w", DEFAULT_WIDTH, MAX_SIDE), h = QuerySide(request, "h", DEFAULT_HEIGHT, MAX_SIDE);
        const auto picture = engine::RasteriseSvg(CardPictureSvg(CardNumber(request.params.at("name")), w, h), w, h);
        // A failed rasterising becomes an empty string, so the one check below covers that and an
        // encoder that returns nothing.
        const std::string png = picture ? EncodeRgbaPng(picture->width, picture->height, picture->pixels) : std::string();
        if (png.empty()) return DevReply::Error(500, "The picture did not draw");
        DevReply reply;
        reply.contentType = "image/png";
        reply.body = png;
        return reply;
    });
}

}  // namespace devserver
