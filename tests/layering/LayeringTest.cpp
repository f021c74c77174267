/*
 * Holds the real source tree to the links the build declares. BuildLayers reads the layer file the
 * build wrote, and CheckFile takes a path and its text and returns the includes that path's target
 * may not make. The first test runs it over the files on disk; the second asks it about chosen
 * pairs under the same real layers. The other two use small layer tables of their own to check how
 * includes are resolved and how LayerMap reads its text.
 */
#include "TestPaths.h"
#include "layering/Layers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace layering {
namespace {

namespace fs = std::filesystem;

// Reads the whole file unchanged, in binary mode. A file that cannot be opened gives an empty
// string and no error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The layers the build wrote for this tree.
const LayerMap& BuildLayers() {
    // Parsed on first use and then kept. A failed parse is reported once, in whichever test asks
    // first.
    static const LayerMap layers = [] {
        auto parsed = LayerMap::Parse(ReadFile(HUDDLE_LAYERS_FILE));
        EXPECT_TRUE(parsed) << HUDDLE_LAYERS_FILE;
        // An empty map instead of a throw, so that after a failed parse the tests go on and fail
        // by their own checks.
        return parsed.value_or(LayerMap{});
    }();
    return layers;
}

// A small tree of its own in the temporary folder, removed with the object.
struct FixtureTree {
    FixtureTree() {
        // The clock's count goes into the folder name to keep one tree apart from another.
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        top = fs::temp_directory_path() / ("layering-" + std::to_string(stamp));
        fs::create_directories(top);
    }
    ~FixtureTree() {
        std::error_code ignored;
        // This overload reports through the error code and does not throw, which matters in a
        // destructor: an exception leaving it would end the program.
        fs::remove_all(top, ignored);
    }
    void Write(const std::string& path, const std::string& text) const {
        // Parent folders are made first, because opening a file for writing does not create them.
        fs::create_directories((top / path).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before anything reads it.
        std::ofstream(top / path) << text;
    }
    fs::path top;
};

TEST(LayeringTest, EveryIncludeOfTheTreeFollowsTheBuildsLinks) {
    const fs::path top = HUDDLE_SOURCE_DIR;
    const LayerMap& layers = BuildLayers();
    int files = 0;
    // A missing root makes the directory iterator throw, so a renamed folder fails the test and is
    // not silently skipped.
    for (const char* root : {"engine", "src", "app", "devserver"}) {
        for (const auto& entry : fs::recursive_directory_iterator(top / root)) {
            const auto extension = entry.path().extension();
            // Only .h and .cpp files are read and counted; folders and other files are passed
            // over.
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            ++files;
            // Layers are keyed by folders relative to the top with forward slashes, so the path is
            // brought into that form on every platform.
            const std::string path = fs::relative(entry.path(), top).generic_string();
            for (const Violation& v : CheckFile(layers, top, path, ReadFile(entry.path()))) {
                // Does not end the test, so one run lists all violations and not just the first.
                ADD_FAILURE() << v.file << ":" << v.line << ": " << v.from << " includes " << v.to << " (\""
                              << v.include << "\")";
            }
        }
    }
    EXPECT_GT(files, 100);  // the walk found the tree
}

// These rows depend on the links in the build's CMake files, so changing a link there can turn a
// row around.
TEST(LayeringTest, TheBuildsLinksRefuseUpwardAndSiblingEdges) {
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    };
    // Refused rows include a lower layer reaching up (src/net to src/core), one feature reaching a
    // sibling (src/home to src/cardhunter) and product code using the test harness.
    // nlohmann/json.hpp is allowed because it belongs to no layer of the tree.
    const Case cases[] = {
        {"src/core/routing/AndroidBack.cpp", "src/store/coins/StoreCoinsScrollView.h", false},
        {"src/home/screen/LevelInfoView.cpp", "src/cardhunter/CardHunterController.h", false},
        {"src/net/APIHandler.cpp", "src/core/navigation/UIManager.h", false},
        {"src/base/Utils.cpp", "src/model/Score.h", false},
        {"src/model/Score.h", "src/base/JsonRecord.h", true},
        {"src/store/vip/VIPManager.cpp", "src/core/hub/GameManager.h", true},
        {"src/store/vip/VIPManager.cpp", "engine/testing/Harness.h", false},
        {"src/GameScenes.cpp", "src/signin/LaunchScreen.h", true},
        {"engine/ui/Button.cpp", "src/ui/Timer.h", false},
        {"engine/core/World.cpp", "engine/ui/Canvas.h", false},
        {"engine/render/CanvasRenderer.cpp", "engine/ui/Canvas.h", true},
        {"engine/testing/Harness.cpp", "engine/render/CanvasRenderer.h", true},
        {"engine/newfolder/Thing.cpp", "engine/core/World.h", false},
        {"src/ui/Timer.cpp", "nlohmann/json.hpp", true},
        {"src/home/screen/LevelInfoView.cpp", "devserver/DevServer.h", false},
        {"src/GameScenes.cpp", "app/Options.h", false},
        {"src/core/GameServices.cpp", "tests/common/FakeApiFixture.h", false},
        {"app/Main.cpp", "src/GameScenes.h", true},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("// a file\n#include \"") + c.include + "\"\n";
        const auto violations = CheckFile(BuildLayers(), HUDDLE_SOURCE_DIR, c.file, text);
        EXPECT_EQ(violations.empty(), c.allowed) << c.file << " -> " << c.include;
        // front() must not be called on an empty list, and the allowed rows have one.
        if (!violations.empty()) {
            EXPECT_EQ(violations.front().line, 2);
        }
    }
}

TEST(LayeringTest, IncludesResolveAsTheCompilerFindsThem) {
    FixtureTree tree;
    // Empty files are enough: only their paths matter for resolving an include.
    tree.Write("src/core/Hub.h", "");
    tree.Write("src/store/X.h", "");
    tree.Write("src/home/Own.h", "");
    tree.Write("src/home/sub/Deep.h", "");
    tree.Write("devserver/Routes.h", "");
    const auto layers = LayerMap::Parse(
        "game_core\tsrc/core\tgame_net,PkgConfig::FMT\n"
        "game_net\tsrc/net\t\n"
        "game_home\tsrc/home\tgame_core\n"
        "game_store\tsrc/store\tgame_core\n"
        "devserver_lib\tdevserver\t\n");
    // Must hold before the loop dereferences layers.
    ASSERT_TRUE(layers);
    // Three refused rows, app/Options.h, tests/common/Fake.h and devserver/Routes.h, name folders
    // that game_home does not link; the first two have no line in the table and no file in the
    // tree. src/net/Client.h does not exist either but is allowed, since its folder belongs to
    // game_net.
    const struct {
        const char* file;
        const char* line;
        bool allowed;
    } cases[] = {
        {"src/home/sub/Deep.cpp", "#include \"../../store/X.h\"", false},
        {"src/home/A.cpp", "#include \"../store/X.h\"", false},
        {"src/home/A.cpp", "#include <src/store/X.h>", false},
        {"src/home/A.cpp", "  #  include   <src/store/X.h>  // spaced", false},
        {"src/home/A.cpp", "#include \"src/home/../store/X.h\"", false},
        {"src/home/A.cpp", "#include \"devserver/Routes.h\"", false},
        {"src/home/A.cpp", "#include <app/Options.h>", false},
        {"src/home/A.cpp", "#include \"tests/common/Fake.h\"", false},
        {"src/home/A.cpp", "#include \"Own.h\"", true},
        {"src/home/A.cpp", "#include \"sub/Deep.h\"", true},
        {"src/home/sub/Deep.cpp", "#include \"../Own.h\"", true},
        {"src/home/A.cpp", "#include \"../core/Hub.h\"", true},
        {"src/home/A.cpp", "#include <src/core/Hub.h>", true},
        {"src/home/A.cpp", "#include <src/net/Client.h>", true},  // reached through core
        {"src/home/A.cpp", "#include <vector>", true},
        {"src/home/A.cpp", "#include \"nlohmann/json.hpp\"", true},
        {"src/core/B.cpp", "#include \"../home/Own.h\"", false},
        {"src/core/B.cpp", "#include <src/home/Own.h>", false},
        {"src/newfeature/C.cpp", "#include <src/core/Hub.h>", false},  // no target builds it
    };
    for (const auto& c : cases) {
        // The include is the only line of the text, and the tree's top stands in for the source
        // folder.
        const auto violations = CheckFile(*layers, tree.top, c.file, std::string(c.line) + "\n");
        EXPECT_EQ(violations.empty(), c.allowed) << c.file << ": " << c.line;
    }
}

TEST(LayeringTest, TheBuildsFileMapsFoldersAndFollowsLinksDownward) {
    // Here each line has three columns: target, folders and links, the last two split by commas.
    // game has no folder and only links others.
    const auto layers = LayerMap::Parse(
        "engine_core\tengine/core,engine/time\tengine_log,Threads::Threads\n"
        "engine_log\tengine/log\t\n"
        "game\t\tgame_content\n"
        "game_content\tsrc\tgame_core\n"
        "game_core\tsrc/core\tengine_core\n");
    ASSERT_TRUE(layers);
    EXPECT_EQ(layers->TargetOf("engine/time/Clock.h"), "engine_core");
    EXPECT_EQ(layers->TargetOf("src/GameScenes.cpp"), "game_content");
    EXPECT_EQ(layers->TargetOf("src/core/hub/GameManager.h"), "game_core");  // the deeper folder wins
    // Shares its first letters with src/core but is a different folder, so src and its target
    // game_content apply.
    EXPECT_EQ(layers->TargetOf("src/corefake/X.h"), "game_content");
    EXPECT_EQ(layers->TargetOf("tools/X.h"), std::nullopt);
    // Four links down: game_content, game_core, engine_core, engine_log.
    EXPECT_TRUE(layers->MayInclude("game", "engine_log"));
    EXPECT_TRUE(layers->MayInclude("game_core", "game_core"));
    // Links count in one direction only: game_core reaches engine_core, never the reverse.
    EXPECT_FALSE(layers->MayInclude("engine_core", "game_core"));
    EXPECT_FALSE(layers->MayInclude("engine_log", "engine_core"));
    // An empty target name is refused, not skipped.
    EXPECT_FALSE(LayerMap::Parse("\tsrc/core\t\n"));
}

}  // namespace
}  // namespace layering
