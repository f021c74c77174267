#include "TestPaths.h"
#include "layering/Layers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace layering {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LayeringTest, EveryIncludeOfEngineAndSrcFollowsTheTable) {
    const fs::path top = HUDDLE_SOURCE_DIR;
    int files = 0;
    for (const char* root : {"engine", "src"}) {
        for (const auto& entry : fs::recursive_directory_iterator(top / root)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            ++files;
            const std::string path = fs::relative(entry.path(), top).generic_string();
            for (const Violation& v : CheckFile(path, ReadFile(entry.path()))) {
                ADD_FAILURE() << v.file << ":" << v.line << ": " << v.from << " includes " << v.to << " (\""
                              << v.include << "\")";
            }
        }
    }
    EXPECT_GT(files, 100);  // the walk found the tree
}

TEST(LayeringTest, TheTableRefusesUpwardAndSiblingEdges) {
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    };
    const Case cases[] = {
        {"src/core/routing/AndroidBack.cpp", "src/store/StoreCoinsScrollView.h", false},
        {"src/home/LevelInfoView.cpp", "src/cardhunter/CardHunterController.h", false},
        {"src/net/APIHandler.cpp", "src/core/navigation/UIManager.h", false},
        {"src/base/Utils.cpp", "src/model/Score.h", false},
        {"src/model/Score.h", "src/base/JsonRecord.h", true},
        {"src/store/VIPManager.cpp", "src/core/hub/GameManager.h", true},
        {"src/store/VIPManager.cpp", "engine/testing/Harness.h", false},
        {"src/GameScenes.cpp", "src/signin/LaunchScreen.h", true},
        {"engine/ui/Button.cpp", "src/ui/Timer.h", false},
        {"engine/core/World.cpp", "engine/ui/Canvas.h", false},
        {"engine/render/CanvasRenderer.cpp", "engine/ui/Canvas.h", true},
        {"engine/testing/Harness.cpp", "engine/render/CanvasRenderer.h", true},
        {"engine/newfolder/Thing.cpp", "engine/core/World.h", false},
        {"src/ui/Timer.cpp", "nlohmann/json.hpp", true},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("// a file\n#include \"") + c.include + "\"\n";
        const auto violations = CheckFile(c.file, text);
        EXPECT_EQ(violations.empty(), c.allowed) << c.file << " -> " << c.include;
        if (!violations.empty()) {
            EXPECT_EQ(violations.front().line, 2);
        }
    }
}

}  // namespace
}  // namespace layering
