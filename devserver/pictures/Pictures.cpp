/*
 * Answers picture requests by drawing on demand. A handler reads its parameters, gets SVG text
 * from the art functions, and Png rasterises and encodes it; the reply is then a single PNG or a
 * zip of several. Failure travels as an empty string, which BytesReply turns into a 500. No
 * picture is cached here, so the same request is drawn afresh each time.
 */
#include "devserver/pictures/Pictures.h"

#include "devserver/DevServer.h"
#include "devserver/pictures/MapArt.h"
#include "devserver/pictures/PictureArt.h"
#include "devserver/pictures/PngEncoder.h"
#include "devserver/pictures/ZipWriter.h"

#include "engine/render/SvgRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace devserver {

namespace {

using nlohmann::ordered_json;

constexpr int ART_SIDE = 256;
constexpr int AVATARS = 8;
// This and MAX_MAP_SIDE must stay within MAX_PNG_SIDE (4096), since EncodeRgbaPng returns nothing
// for a larger side.
constexpr int MAX_POSTER_SIDE = 2048;
constexpr int MAX_MAP_SIDE = 1280;
constexpr int POSTER_WIDTH = 1536;
constexpr int POSTER_HEIGHT = 1100;
constexpr std::array<const char*, 4> POSTER_TITLES = {"COLLECT THE STARS", "OPEN PACKS", "WIN CONTESTS",
                                                      "TRADE CARDS"};

std::string Png(const std::string& svg, int width, int height) {
    const auto picture = engine::RasteriseSvg(svg, width, height);
    return picture ? EncodeRgbaPng(picture->width, picture->height, picture->pixels) : std::string();
}

// bytes of that type; 500 with failure when they are empty (the drawing or packing failed).
DevReply BytesReply(std::string bytes, const char* type, const char* failure) {
    if (bytes.empty()) return DevReply::Error(500, failure);
    DevReply reply;
    reply.contentType = type;
    reply.body = std::move(bytes);
    return reply;
}

DevReply PngReply(std::string png) { return BytesReply(std::move(png), "image/png", "The picture did not draw"); }

DevReply ZipReply(std::string zip) { return BytesReply(std::move(zip), "application/zip", "The archive was not made"); }

// The same text gives the same number in each run, so a name without a usable number keeps its
// look. Unsigned arithmetic makes the overflow wrap.
unsigned Hash(const std::string& text) {
    unsigned hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

// The teams of the data folder's teams list.
ordered_json Teams(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "routes" / "GET" / "teams-service" / "teams.json");
    // With exceptions off, a missing or malformed file gives a discarded value, which is not an
    // object and so ends as an empty list. The file is read on each call, so edits show without a
    // restart.
    const auto reply = ordered_json::parse(in, nullptr, false);
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object()) return ordered_json::array();
    const auto& list = reply["data"].value("list", ordered_json::array());
    return list.is_array() ? list : ordered_json::array();
}

// Ids may be written as text or as whole numbers: 12 and "12" both give "12". Anything else, or an
// absent key, gives an empty string.
std::string Field(const ordered_json& record, const char* key) {
    const auto it = record.find(key);
    if (it == record.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return {};
}

// The static map's picture side: size's width times scale, at most MAX_MAP_SIDE.
int MapSide(const DevRequest& request, int scale) {
    const std::string size = request.QueryValue("size").value_or("640x640");
    char* end = nullptr;
    // Parsing stops at the x, so only the width counts and the picture is square: "640x400" at
    // scale 2 gives 1280. The result 0 marks a size that does not start with a positive number.
    const long width = std::strtol(size.c_str(), &end, 10);
    if (end == size.c_str() || width < 1) return 0;
    return static_cast<int>(std::min<long>(width * scale, MAX_MAP_SIDE));
}

// A static map: "center" is "lat,lng"; a picture needs a key, as the real service does.
DevReply StaticMap(const DevRequest& request) {
    const std::string center = request.QueryValue("center").value_or("");
    if (request.QueryValue("key").value_or("").empty()) return DevReply::Error(403, "No key");
    double lat = 0, lng = 0;
    char comma = 0;
    // Three conversions must succeed, so "40.7,-74" passes and "40.7" does not. The finite checks
    // are needed because scanf also reads "nan" and "inf", and clamping would let a nan through.
    if (std::sscanf(center.c_str(), "%lf%c%lf", &lat, &comma, &lng) != 3 || comma != ',' || !std::isfinite(lat) ||
        !std::isfinite(lng))
        return DevReply::Error(400, "Bad center");
    const auto number = [&](const char* key, int fallback) {
        const std::string text = request.QueryValue(key).value_or("");
        return text.empty() ? fallback : std::atoi(text.c_str());
    };
    // Text that is not a number reads as 0 and is raised to 1 here. The zoom is passed on as it
    // is, since StaticMapSvg clamps it.
    const int scale = std::clamp(number("scale", 1), 1, 2);
    const int side = MapSide(request, scale);
    if (side == 0) return DevReply::Error(400, "Bad size");
    return PngReply(Png(StaticMapSvg(lat, lng, number("zoom", 15), scale, side), side, side));
}

// The trailing number of a name such as "login-2.png", or the name's hash.
unsigned NumberIn(const std::string& name) {
    const auto dot = name.find_last_of('.');
    const std::string stem = name.substr(0, dot);
    // The last character that is not a digit: for "login-2" it is the hyphen at 5, so the number
    // starts at 6. A stem made of digits alone has none and is taken whole.
    const auto digits = stem.find_last_not_of("0123456789");
    const std::string number = stem.substr(digits == std::string::npos ? 0 : digits + 1);
    // Six digits at most keeps std::stoul within range; longer numbers use the hash of the whole
    // name.
    if (number.empty() || number.size() > 6) return Hash(name);
    return static_cast<unsigned>(std::stoul(number));
}

}  // namespace

void InstallPictureEndpoints(DevServer& server) {
    // Captured by value below, so that the handler keeps its own copy after this function has
    // returned.
    const std::filesystem::path dataDir = server.dataDir();
    server.Handle("GET", "/teams/TeamLogos.zip", [dataDir](const DevRequest&, ordered_json&) {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& team : Teams(dataDir)) {
            const std::string id = Field(team, "teamId");
            // The id becomes part of an entry's name, so a separator or dot in it would change the
            // entry's folder or extension. A team without an id is left out.
            if (id.empty() || id.find_first_of("/\\.") != std::string::npos) continue;
            const std::string colour = Field(team, "color"), background = Field(team, "background");
            const std::string initials = TeamInitials(Field(team, "market"), Field(team, "name"));
            files.emplace_back(id + "_logo.png", Png(TeamLogoSvg(colour, background, initials), ART_SIDE, ART_SIDE));
            files.emplace_back(id + "_helmet.png", Png(TeamHelmetSvg(colour, background, initials), ART_SIDE, ART_SIDE));
        }
        return ZipReply(ZipArchive(files));
    });
    server.Handle("GET", "/avatars/AvatarImages.zip", [](const DevRequest&, ordered_json&) {
        std::vector<std::pair<std::string, std::string>> files;
        // Entries count from 1 and avatar indexes from 0: a1.png holds index 0 and a8.png index 7.
        for (int i = 0; i < AVATARS; ++i)
            files.emplace_back("a" + std::to_string(i + 1) + ".png", Png(AvatarSvg(static_cast<unsigned>(i)), ART_SIDE, ART_SIDE));
        return ZipReply(ZipArchive(files));
    });
    server.Handle("GET", "/images/avatars/{name}", [](const DevRequest& request, ordered_json&) {
        return PngReply(Png(AvatarSvg(NumberIn(request.params.at("name"))), ART_SIDE, ART_SIDE));
    });
    server.Handle("GET", "/images/banners/{name}", [](const DevRequest& request, ordered_json&) {
        const std::string& name = request.params.at("name");
        const unsigned number = NumberIn(name);
        // Adding 3 steps back by one in a table of four: banner 1 gets the first title, banner 4
        // the last and banner 5 the first again.
        const std::string title = request.QueryValue("title").value_or(POSTER_TITLES[(number + 3) % POSTER_TITLES.size()]);
        const int w = QuerySide(request, "w", POSTER_WIDTH, MAX_POSTER_SIDE), h = QuerySide(request, "h", POSTER_HEIGHT, MAX_POSTER_SIDE);
        return PngReply(Png(PosterSvg(title, number, w, h), w, h));
    });
    server.Handle("GET", "/staticmap", [](const DevRequest& request, ordered_json&) { return StaticMap(request); });
}

}  // namespace devserver
