/*
 * Checks great-circle distances, file-system helpers, the loading of image files as sprites and
 * the cutting of a file name from a path. Tests that touch the disk make their inputs in a
 * ScratchFolder of their own, and PngBuilder supplies real image bytes. Both loading tests go
 * through the one SpriteReturn instance, while the distance and name tests are plain tables.
 */
#include "src/base/SpriteReturn.h"
#include "src/base/Utils.h"

#include "engine/device/ScratchFolder.h"
#include "engine/media/PngBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::testing::PngBuilder;
using engine::testing::ScratchFolder;

TEST(Utils, HaversineDistancesInSinglePrecision) {
    struct Case {
        const char* name;
        float lat1, lon1, lat2, lon2;
        float km;
    };
    // The distances fit an Earth radius of 6371 km: 6371 * pi / 180 = 111.1949 for one degree, and
    // 6371 * pi = 20015.09 for half way round.
    const std::vector<Case> cases = {
        {"a point and itself", 40.7128f, -74.006f, 40.7128f, -74.006f, 0.0f},
        {"one degree of longitude on the equator", 0, 0, 0, 1, 111.1949f},
        {"one degree of latitude", 0, 0, 1, 0, 111.1949f},
        {"London to Paris", 51.5074f, -0.1278f, 48.8566f, 2.3522f, 343.5561f},
        {"New York to Los Angeles", 40.7128f, -74.006f, 34.0522f, -118.2437f, 3935.746f},
        {"pole to pole", 90, 0, -90, 0, 20015.09f},
        {"antipodes on the equator", 0, 0, 0, 180, 20015.09f},
        // Float rounding lifts the haversine term past 1 here; unguarded, the result is NaN.
        {"antipodes off the equator", -9.53395844f, -98.6016159f, 9.53395844f, 81.3983841f, 20015.09f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float km = Utils::getDistanceFromLatLonInKm(c.lat1, c.lon1, c.lat2, c.lon2);
        // Near 20015 km neighbouring floats are about 0.002 apart, so 0.02 leaves room for some
        // ten steps of rounding. In metres they are 2 apart there, so the next check needs exactly
        // km * 1000.
        EXPECT_NEAR(km, c.km, 0.02f);
        EXPECT_NEAR(Utils::getDistanceFromLatLonInMetres(c.lat1, c.lon1, c.lat2, c.lon2), km * 1000.0f, 0.01f);
        EXPECT_NEAR(Utils::getDistanceFromLatLonInKm(c.lat2, c.lon2, c.lat1, c.lon1), km, 0.02f) << "symmetric";
    }
    EXPECT_EQ(Utils::deg2rad(180.0f), 180.0f * 0.017453292f);
}

// Latitudes of 120 and -100 lie outside the -90 to 90 range. No particular distance is expected,
// just a finite number.
TEST(Utils, LatitudesPastAPoleStayFinite) {
    EXPECT_TRUE(std::isfinite(Utils::getDistanceFromLatLonInKm(120, 10, -100, 190)));
}

TEST(Utils, CreateDirectoryAndFileExist) {
    ScratchFolder folder;
    const std::string nested = folder.File("TBImages/deeper");
    const std::string file = folder.Write("card.png", "x");
    // One call has to produce a two-level path, and a repeat on an existing directory counts as
    // success.
    EXPECT_TRUE(Utils::CreateDirectory(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(Utils::CreateDirectory(nested)) << "already there";
    EXPECT_FALSE(Utils::CreateDirectory(file + "/inside")) << "under a file";
    EXPECT_FALSE(Utils::CreateDirectory(""));

    // Links are judged by their target: link.png leads to a regular file and counts, dangling.png
    // leads to a name that is never created and does not. A directory is not a file either.
    std::filesystem::create_symlink(file, folder.File("link.png"));
    std::filesystem::create_symlink(folder.File("gone.png"), folder.File("dangling.png"));
    struct Case {
        std::string path;
        bool exists;
    };
    const std::vector<Case> cases = {
        {file, true}, {folder.File("link.png"), true}, {nested, false}, {folder.File("missing.png"), false},
        {folder.File("dangling.png"), false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::FileExist(c.path), c.exists) << c.path;
}

TEST(SpriteReturn, SpriteCoversTheWholeImageWithItsPivotAtTheBottomLeft) {
    ScratchFolder folder;
    // Two RGBA pixels of four bytes. The length is passed because the text holds zero bytes;
    // without it the string would end after the first byte.
    const std::string row("\xff\x00\x00\xff\xff\x00\x00\xff", 8);
    // Width and height differ, so swapped sides would show.
    const auto path = folder.Write("banner0.png", PngBuilder::Build(2, 3, PngBuilder::RGBA, {row, row, row}));
    const auto sprite = SpriteReturn::Instance().getSprite(path);
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->texture);
    EXPECT_EQ(sprite->texture->width, 2);
    EXPECT_EQ(sprite->texture->height, 3);
    EXPECT_EQ(sprite->rect.width, 2);
    EXPECT_EQ(sprite->rect.height, 3);
    EXPECT_EQ(sprite->pivot.x, 0);
    EXPECT_EQ(sprite->pivot.y, 0);
}

TEST(SpriteReturn, AnythingButAnImageFileGivesNothing) {
    ScratchFolder folder;
    // The first half of this picture is written as cut.png: it still begins with a PNG signature,
    // so only decoding can reveal that data is lacking.
    const std::string png = PngBuilder::Build(2, 2, PngBuilder::RGBA, {std::string(8, '\x7f'), std::string(8, '\x7f')});
    const std::vector<std::string> paths = {
        folder.File("missing.png"),
        folder.path().string(),
        folder.Write("text.png", "not an image"),
        folder.Write("empty.png", ""),
        folder.Write("cut.png", png.substr(0, png.size() / 2)),
    };
    for (const auto& path : paths) {
        EXPECT_EQ(SpriteReturn::Instance().LoadTexture(path), nullptr) << path;
        EXPECT_FALSE(SpriteReturn::Instance().getSprite(path)) << path;
    }
}

TEST(SpriteReturn, ProfilePicFileNameIsTheLastPathPart) {
    struct Case {
        std::string profilepic;
        std::string expected;
    };
    // The name is what follows the last slash, unless that slash is at index 0, when the text
    // comes back whole. A slash at the end leaves an empty name.
    const std::vector<Case> cases = {
        {"https://cdn.example/avatars/a/b.png", "b.png"},
        {"folder/b.png", "b.png"},
        {"b.png", "b.png"},
        {"/b.png", "/b.png"},  // the only "/" is the first character
        {"avatars/", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpriteReturn::getOnlyProfilePicFileName(c.profilepic), c.expected) << c.profilepic;
    }
}

}  // namespace
}  // namespace game
