#include "AppLaunchFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using CacheSweepTest = app_testing::AppLaunchTest;

// A start after a kill: the empty pictures and download temporaries in the temporary cache are
// gone; whole pictures, other empty files and whatever a link points at are left.
TEST_F(CacheSweepTest, AStartRemovesEmptyPicturesAndTemporariesLeftInTheCache) {
    const fs::path cache = dir / "cache";
    const struct {
        const char* file;
        const char* bytes;
        bool kept;
    } files[] = {
        {"TBImages/card_17.png", "", false},
        {"TBImages/BANNER.JPG", "", false},
        {".box_side2.png.Ab12Cd", "", false},
        {"social/.avatar.zY09qw", "", false},
        {"TBImages/card_18.png", "\x89PNG", true},
        {"TBImages/.card_19.png.Xy34Ab", "\x89PNG", true},
        {"notes.txt", "", true},
        {"social/.hidden.ab", "", true},
        {"social/avatar", "", true},
    };
    for (const auto& f : files) {
        fs::create_directories((cache / f.file).parent_path());
        std::ofstream(cache / f.file, std::ios::binary) << f.bytes;
    }
    std::ofstream(dir / "outside.png");
    fs::create_symlink(dir / "outside.png", cache / "TBImages" / "linked.png");

    const app_testing::Outcome run = Launch("--config " + config.string() + " --seconds 0");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const auto& f : files) EXPECT_EQ(fs::exists(cache / f.file), f.kept) << f.file;
    EXPECT_TRUE(fs::is_symlink(cache / "TBImages" / "linked.png"));
    EXPECT_TRUE(fs::exists(dir / "outside.png"));
}

}  // namespace
