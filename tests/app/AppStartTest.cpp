/*
 * Checks that the app starts, once inside the test process through the harness and once as the
 * built executable run through the shell. The first test opens the trace, registers the content
 * and boots before it asks for any switch, then compares the objects on screen, the scene
 * controller and the names read back from the trace. The second judges a short scripted run by its
 * exit status and its output alone.
 */
#include "TestPaths.h"
#include "common/ShippedSettings.h"
#include "core/navigation/PlainScenes.h"
#include "engine/device/ScratchFolder.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/UIManager.h"

#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/log/Trace.h"
#include "common/ReadAll.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {
void RegisterGameContent();
}

namespace {

namespace fs = std::filesystem;

// Takes the trace as one JSON value a line and keeps the names in file order. Parsing is told not
// to throw: a broken line gives a discarded value, which is no object and is passed over like
// entries of other kinds. A trace that can't be opened gives an empty list.
std::vector<std::string> TracedScenes(const fs::path& trace) {
    std::vector<std::string> scenes;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_object() && json.contains("scene")) scenes.push_back(json["scene"].get<std::string>());
    }
    return scenes;
}

// The app as its headless run boots it: the intro scene's frame, then two switches between
// content scenes through the transition, each awaited by a drive script.
TEST(AppStartTest, IntroShowsAndASwitchBetweenContentScenesCompletes) {
    engine::testing::ScratchFolder scratch;
    const fs::path trace = scratch.path() / "trace.jsonl";
    ASSERT_TRUE(engine::Trace::Open(trace.string()));
    game::RegisterGameContent();
    game::testing::UsePlainIntroScene();
    engine::Harness harness;
    ASSERT_TRUE(harness.Boot(0));
    EXPECT_EQ(harness.TextOf("Canvas/Intro/TitleText"), "HUDDLE");
    auto* scenes = game::NavigationServices::Current().sceneController();
    ASSERT_NE(scenes, nullptr);

    std::ostringstream out, err;
    engine::ScriptRunner runner(harness, out, err);
    // The panels' titles lie under the top bar, where no one sees them: the scripts wait for
    // the panels themselves.
    scenes->SwitchScene(game::SceneType::HomeScene);
    // The panel has up to 5 seconds to appear; the further second leaves time for the transition
    // before the next switch is asked for.
    EXPECT_EQ(runner.Run("waitfor MainCanvas/HomePanel 5\nwait 1\n"), engine::ScriptStatus::Ok) << err.str();
    scenes->SwitchScene(game::SceneType::StoreScene);
    EXPECT_EQ(runner.Run("waitfor MainCanvas/StorePanel 5\nwait 1\n"), engine::ScriptStatus::Ok) << err.str();
    // The trace is closed before TracedScenes reads the file back below.
    engine::Trace::Close();

    EXPECT_FALSE(scenes->Data);
    EXPECT_EQ(scenes->CurrentScene, game::SceneType::StoreScene);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "StoreScene");
    EXPECT_FALSE(harness.IsActive("MainCanvas/HomePanel"));
    EXPECT_FALSE(harness.IsShowing("LOADING"));  // the overlay has gone
    // Just the two switches are expected here, in the order they were asked for; the intro scene
    // shown by the boot is not among the names.
    EXPECT_EQ(TracedScenes(trace), (std::vector<std::string>{"HomeScene", "StoreScene"}));
}

// The built executable, headless, runs on the intro scene until its time limit.
TEST(AppStartTest, HeadlessBinaryRunsTheIntroScene) {
    const fs::path binary = fs::path(HUDDLE_BINARY_DIR) / "app" / "huddle";
    if (!fs::exists(binary)) GTEST_SKIP() << "the app is not built: " << binary;
    engine::testing::ScratchFolder scratch;
    const fs::path dir = scratch.path();
    const fs::path config = testing_support::ShippedSettingsFile();
    const std::string command = binary.string() + " --headless --seconds 1 --config " + config.string() +
                                " --data-dir " + (dir / "data").string() +
                                " --cache-dir " + (dir / "cache").string() + " --script " + (dir / "script").string() +
                                " > " + (dir / "out").string() + " 2>&1";
    // The script must be written before the command runs, since the command only names its path.
    // The dump prints the object paths into the captured output, where the title's path is looked
    // for below.
    std::ofstream(dir / "script") << "waitfor HUDDLE 1\ndump\n";
    const int status = std::system(command.c_str());
    const std::string output = testing_support::ReadAll(dir / "out");
    // This is the raw wait status, which is 0 only for a normal exit with code 0, so a failed
    // script and a crash both fail here.
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Canvas/Intro/TitleText"), std::string::npos) << output;
}

}  // namespace
