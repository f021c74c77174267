/*
 * Checks that the temporary file Create makes for a target has a name that IsTemporaryName
 * accepts, and that similar names are refused.
 */
#include "engine/net/StagedFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A killed run leaves the temporary under the name Create gave it; a start knows it by that name.
TEST(StagedFileTest, TheTemporariesItMakesAreKnownByName) {
    const fs::path dir = fs::temp_directory_path() / ("staged-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string error;
    for (const std::string& target : {std::string("card_17.png"), std::string("avatar"), std::string(200, 'x') + ".png"}) {
        auto file = engine::StagedFile::Create((dir / target).string(), error);
        ASSERT_TRUE(file) << error;
        int temporaries = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            EXPECT_TRUE(engine::StagedFile::IsTemporaryName(entry.path().filename().string())) << entry.path();
            ++temporaries;
        }
        EXPECT_EQ(temporaries, 1) << target;
        // Clears the folder for the next target, which expects to find exactly one entry.
        file->Discard();
    }
    fs::remove_all(dir);
    // The near misses have a suffix of four characters, a hyphen in the suffix, no leading dot, or
    // no target name before the suffix.
    for (const char* other : {"card_17.png", ".hidden", ".card.png.ab12", ".card.png.Ab-2Cd", "x.Ab12Cd", ".Ab12Cd"})
        EXPECT_FALSE(engine::StagedFile::IsTemporaryName(other)) << other;
}

}  // namespace
