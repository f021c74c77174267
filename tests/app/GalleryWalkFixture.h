#pragma once

#include "TestPaths.h"
#include "common/SampleDevServer.h"
#include "common/ShippedSettings.h"
#include "engine/device/ScratchFolder.h"
#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"

#include "engine/device/DeviceFolders.h"
#include "engine/device/UrlOpener.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/services/StandInRooms.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace game {
void RegisterGameContent();
}

namespace app_testing {

// The gallery's walks (the guest's scripts/gallery-walk.txt and the sample player's
// scripts/gallery-walk-player.txt, gallery-walk-market.txt and gallery-walk-contest.txt), each
// headless against a new sample devserver, with a look at each screen where the walk takes its
// screenshot.
class GalleryWalkTest : public ::testing::Test {
protected:
    using Look = std::function<void(const std::string& screen, engine::Harness& harness, engine::OffscreenRenderer& renderer)>;

    static constexpr const char* GUEST_WALK = "gallery-walk.txt";
    static constexpr const char* PLAYER_WALK = "gallery-walk-player.txt";
    static constexpr const char* MARKET_WALK = "gallery-walk-market.txt";
    static constexpr const char* CONTEST_WALK = "gallery-walk-contest.txt";

    // Walks the whole script (a file of scripts/), calling look at each screenshot; screens gets
    // their names.
    void Walk(const std::string& script, const Look& look) {
        namespace fs = std::filesystem;
        using engine::testing::ScratchFolder;
        const fs::path sourceRoot = fs::path(HUDDLE_TEST_DATA).parent_path().parent_path();
        bool started = false;
        auto server = testing_support::StartSampleDevServer(started);
        ASSERT_TRUE(started);
        ScratchFolder scratch;
        const std::string settings = testing_support::ShippedSettingsAt(testing_support::LoopbackBase(*server));
        auto loaded = game::AppConfig::LoadFromFile(scratch.Write("app.json", settings));
        ASSERT_TRUE(loaded.config) << loaded.error;
        game::AppConfig::SetInstance(std::move(loaded.config));
        engine::DeviceFolders::SetPersistent(scratch.File("data"));
        engine::DeviceFolders::SetTemporaryCache(scratch.File("cache"));
        engine::UrlOpener::Instance().SetLaunchEnabled(false);
        game::RegisterGameContent();
        // No one else looks for a pack battle: the lobby waits in a room of its own, then the bot plays.
        engine::RoomService::SetFactory(engine::StandInRooms::FactoryOn(std::make_shared<engine::StandInRoomNetwork>()));

        engine::Harness harness;
        auto created = engine::OffscreenRenderer::Create(1080, 1920);
        ASSERT_TRUE(created.renderer) << created.error;
        if (!created.renderer->fontError().empty()) GTEST_SKIP() << created.renderer->fontError();
        harness.screenshotter = [&](const std::string& file) {
            screens.push_back(fs::path(file).stem().string());
            look(screens.back(), harness, *created.renderer);
            return true;
        };
        ASSERT_TRUE(harness.Boot(0));
        std::ostringstream out, err;
        engine::ScriptRunner runner(harness, out, err);
        runner.SetDeadline(420);
        const engine::ScriptStatus status = runner.Run(ScratchFolder::Read((sourceRoot / "scripts" / script).string()));
        EXPECT_EQ(status, engine::ScriptStatus::Ok) << err.str();
        server->Stop();
        engine::RoomService::SetFactory(nullptr);
        game::MainThreadQueue::Clear();
        game::AppConfig::SetInstance(std::nullopt);
    }

    std::vector<std::string> screens;
};

}  // namespace app_testing
