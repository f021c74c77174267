#include "LayeringFixtures.h"
#include "TestPaths.h"
#include "layering/check/LayerCheck.h"
#include "layering/check/Layers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace layering {
namespace {

// The tree as built passes the check that the build runs: every crossing it finds is on the
// pending list and every line of the list still matches one.
TEST(RealTreeTest, TheTreePassesWithItsPendingList) {
    CheckOptions options;
    options.top = HUDDLE_SOURCE_DIR;
    options.binaryDir = HUDDLE_BINARY_DIR;
    options.layersFile = HUDDLE_LAYERS_FILE;
    options.databaseFile = std::string(HUDDLE_BINARY_DIR) + "/compile_commands.json";
    options.pendingFile = LAYERING_PENDING_FILE;
    options.nm = LAYERING_NM;
    const CheckResult result = RunCheck(options);
    ASSERT_EQ(result.error, "");
    for (const Crossing& crossing : result.failures) ADD_FAILURE() << Describe(crossing);
    EXPECT_GT(result.files, 1000);  // the walk found the tree, tests included
}

// The build's own links refuse the edges the layers forbid: a CMake change that linked core to a
// feature, or a feature to a sibling, fails here.
TEST(RealTreeTest, TheBuildsLinksRefuseUpwardAndSiblingEdges) {
    std::ifstream in(HUDDLE_LAYERS_FILE);
    std::stringstream text;
    text << in.rdbuf();
    const auto layers = LayerMap::Parse(text.str());
    ASSERT_TRUE(layers) << HUDDLE_LAYERS_FILE;
    const struct {
        const char* from;
        const char* to;
        bool allowed;
    } cases[] = {
        {"src/core/routing/AndroidBack.cpp", "src/store/coins/StoreCoinsScrollView.h", false},
        {"src/home/screen/LevelInfoView.cpp", "src/cardhunter/CardHunterController.h", false},
        {"src/net/APIHandler.cpp", "src/core/navigation/UIManager.h", false},
        {"src/base/Utils.cpp", "src/model/Score.h", false},
        {"src/model/Score.h", "src/base/JsonRecord.h", true},
        {"src/store/vip/VIPManager.cpp", "src/core/GameServices.h", true},
        {"src/store/vip/VIPManager.cpp", "engine/testing/Harness.h", false},
        {"src/GameScenes.cpp", "src/signin/launch/LaunchScreen.h", true},
        {"engine/ui/Button.cpp", "src/ui/Timer.h", false},
        {"engine/core/World.cpp", "engine/ui/Canvas.h", false},
        {"engine/render/CanvasRenderer.cpp", "engine/ui/Canvas.h", true},
        {"engine/testing/Harness.cpp", "engine/render/CanvasRenderer.h", true},
        {"src/home/screen/LevelInfoView.cpp", "devserver/DevServer.h", false},
        {"src/GameScenes.cpp", "app/Options.h", false},
        {"app/Main.cpp", "src/GameScenes.h", true},
        {"tests/store/StoreTest.cpp", "src/store/StoreAPI.h", true},
        {"tests/store/StoreTest.cpp", "src/home/HomeSpinner.h", false},
        {"tests/core/CoreTest.cpp", "src/store/StoreAPI.h", false},
        {"tests/storeflow/FlowTest.cpp", "src/home/HomeSpinner.h", true},
        {"tests/common/FakeApiFixture.h", "src/core/GameServices.h", true},
        {"tests/common/FakeApiFixture.h", "src/store/StoreAPI.h", false},
    };
    for (const auto& c : cases) {
        const auto from = layers->TargetOf(c.from);
        const auto to = layers->TargetOf(c.to);
        ASSERT_TRUE(from && to) << c.from << " -> " << c.to;
        EXPECT_EQ(layers->MayInclude(*from, *to), c.allowed) << c.from << " -> " << c.to;
    }
    // Fixtures of the layers below and of the feature itself, never a sibling's.
    EXPECT_TRUE(layers->MayUseFixturesOf("store_tests", "core_tests"));
    EXPECT_TRUE(layers->MayUseFixturesOf("storeflow_tests", "store_tests"));
    EXPECT_TRUE(layers->MayUseFixturesOf("ui_tests", "engine_tests"));
    EXPECT_FALSE(layers->MayUseFixturesOf("store_tests", "home_tests"));
    EXPECT_FALSE(layers->MayUseFixturesOf("core_tests", "store_tests"));
}

}  // namespace
}  // namespace layering
