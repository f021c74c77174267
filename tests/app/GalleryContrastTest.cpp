#include "TestPaths.h"
#include "common/SampleDevServer.h"
#include "engine/device/ScratchFolder.h"
#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"

#include "engine/device/DeviceFolders.h"
#include "engine/device/UrlOpener.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/testing/HarnessSight.h"
#include "engine/testing/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace game {
void RegisterGameContent();
}

namespace {

namespace fs = std::filesystem;
using engine::testing::ScratchFolder;

const fs::path SOURCE_ROOT = fs::path(HUDDLE_TEST_DATA).parent_path().parent_path();

// The gallery's walk, headless against the sample devserver: where it takes each screenshot,
// every text a person can see there (not covered by what is drawn over it) stands out from what is drawn beneath it by at least
// 4.5:1 (3:1 from 24 pixels up), as the renderer measures it.
TEST(GalleryContrastTest, EveryTextOfEveryGalleryScreenReadsWell) {
    bool started = false;
    auto server = testing_support::StartSampleDevServer(started);
    ASSERT_TRUE(started);
    ScratchFolder scratch;
    const std::string settings = std::regex_replace(ScratchFolder::Read((SOURCE_ROOT / "config" / "app.json").string()),
                                                    std::regex(R"(http://127\.0\.0\.1:[0-9]+)"),
                                                    testing_support::LoopbackBase(*server));
    auto loaded = game::AppConfig::LoadFromFile(scratch.Write("app.json", settings));
    ASSERT_TRUE(loaded.config) << loaded.error;
    game::AppConfig::SetInstance(std::move(loaded.config));
    engine::DeviceFolders::SetPersistent(scratch.File("data"));
    engine::DeviceFolders::SetTemporaryCache(scratch.File("cache"));
    engine::UrlOpener::Instance().SetLaunchEnabled(false);
    game::RegisterGameContent();

    engine::Harness harness;
    auto created = engine::OffscreenRenderer::Create(1080, 1920);
    ASSERT_TRUE(created.renderer) << created.error;
    if (!created.renderer->fontError().empty()) GTEST_SKIP() << created.renderer->fontError();
    std::vector<std::string> screens;
    std::ostringstream failures, unread;
    harness.screenshotter = [&](const std::string& file) {
        const std::string screen = fs::path(file).stem().string();
        screens.push_back(screen);
        int seen = 0;
        for (const engine::TextContrast& text : created.renderer->MeasureTextContrast(harness.world())) {
            // A text under something drawn over it (a panel's title under the top bar) is not seen.
            const engine::GameObject* go = harness.TryFind(text.path);
            if (go && !engine::detail::IsSeen(*go)) continue;
            ++seen;
            if (!text.passes())
                failures << screen << ": " << text.path << " \"" << text.text << "\" " << text.ratio << ":1 at "
                         << text.pixelSize << " px, needs " << text.required << ":1\n";
        }
        if (seen == 0) unread << screen << " ";
        return true;
    };
    ASSERT_TRUE(harness.Boot(0));
    std::ostringstream out, err;
    engine::ScriptRunner runner(harness, out, err);
    runner.SetDeadline(240);
    const engine::ScriptStatus status = runner.Run(ScratchFolder::Read((SOURCE_ROOT / "scripts" / "gallery-walk.txt").string()));

    EXPECT_EQ(status, engine::ScriptStatus::Ok) << err.str();
    EXPECT_EQ(screens.size(), 32u) << "the walk stopped after " << (screens.empty() ? "none" : screens.back());
    EXPECT_EQ(failures.str(), "");
    // The check looked at texts (the intro may still be fading in when its picture is taken).
    EXPECT_EQ(unread.str().find("07-home"), std::string::npos) << "the screens that showed no text: " << unread.str();
    server->Stop();
    game::MainThreadQueue::Clear();
    game::AppConfig::SetInstance(std::nullopt);
}

}  // namespace
