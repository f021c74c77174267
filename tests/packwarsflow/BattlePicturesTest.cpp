#include "TestPaths.h"
#include "common/SampleDevServer.h"
#include "engine/device/ScratchFolder.h"

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/base/SpriteReturn.h"
#include "src/core/mediacache/HubMediaCache.h"
#include "src/packwars/running/PlayerPicture.h"

#include "engine/core/GameObject.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/UrlOpener.h"
#include "engine/media/Texture.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/services/StandInRooms.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>
#include <chrono>
#include <string>

namespace game {
void RegisterGameContent();
}

namespace {

namespace fs = std::filesystem;
using engine::testing::ScratchFolder;
using nlohmann::ordered_json;

const std::string PLAYERS = "MainCanvas/PackWarViewPanel/RunningView/";
// The sample player's own picture, an address of the devserver's that no avatar of the set is named like.
const std::string OWN_PICTURE = "/images/avatars/sample-player-6.png";

// The whole app in process against the sample devserver, with nobody else looking for a battle:
// the sample player signs in, takes an owned pack and plays the bot.
class BattlePicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path sourceRoot = fs::path(HUDDLE_TEST_DATA).parent_path().parent_path();
        server = testing_support::StartSampleDevServer(started);
        ASSERT_TRUE(started);
        const std::string settings = std::regex_replace(ScratchFolder::Read((sourceRoot / "config" / "app.json").string()),
                                                        std::regex(R"(http://127\.0\.0\.1:[0-9]+)"),
                                                        testing_support::LoopbackBase(*server));
        auto loaded = game::AppConfig::LoadFromFile(scratch.Write("app.json", settings));
        ASSERT_TRUE(loaded.config) << loaded.error;
        game::AppConfig::SetInstance(std::move(loaded.config));
        engine::DeviceFolders::SetPersistent(scratch.File("data"));
        engine::DeviceFolders::SetTemporaryCache(scratch.File("cache"));
        engine::UrlOpener::Instance().SetLaunchEnabled(false);
        game::RegisterGameContent();
        engine::RoomService::SetFactory(engine::StandInRooms::FactoryOn(std::make_shared<engine::StandInRoomNetwork>()));
    }
    void TearDown() override {
        if (server) server->Stop();
        engine::RoomService::SetFactory(nullptr);
        game::MainThreadQueue::Clear();
        game::AppConfig::SetInstance(std::nullopt);
    }

    // The sample player's record on the devserver takes a picture address.
    void GiveThePlayerAPicture(const std::string& address) {
        server->WithState([&](ordered_json& state) {
            for (auto& [key, account] : state["accounts"].items())
                if (account.value("email_id", "") == "sample.player@huddle.test") account["profile_picture"] = address;
        });
    }
    // The picture the devserver serves at path, decoded as the app decodes a file.
    std::shared_ptr<engine::Texture> Served(const std::string& path) {
        httplib::Client client("127.0.0.1", server->Port());
        const auto reply = client.Get(path);
        if (!reply || reply->status != 200) return nullptr;
        return game::SpriteReturn::Instance().LoadTexture(scratch.Write("served.png", reply->body));
    }
    static game::PlayerPicture* Picture(engine::Harness& harness, const std::string& row) {
        engine::GameObject* frame = harness.TryFind(PLAYERS + row + "/Block/ProfileImage");
        return frame ? frame->GetComponent<game::PlayerPicture>() : nullptr;
    }
    static std::shared_ptr<engine::Texture> Shown(const game::PlayerPicture& picture) {
        const engine::Image* image = picture.image.get();
        return image && image->sprite() ? image->sprite()->texture : nullptr;
    }
    // The hand's shown tiles whose card shows no picture.
    static std::string Bare(engine::Harness& harness) {
        std::string bare;
        for (int i = 1; i <= 5; ++i) {
            const std::string tile = "HandCard" + std::to_string(i);
            const engine::GameObject* front = harness.TryFind(PLAYERS + "Hand/" + tile + "/CardPicture/Face/Front");
            if (!front || !front->activeInHierarchy()) continue;
            const auto* picture = front->GetComponent<engine::RawImage>();
            if (picture && !picture->texture()) bare += " " + tile;
        }
        return bare;
    }
    static bool SamePixels(const std::shared_ptr<engine::Texture>& a, const std::shared_ptr<engine::Texture>& b) {
        return a && b && a->width == b->width && a->height == b->height && a->pixels == b->pixels;
    }

    bool started = false;
    std::unique_ptr<devserver::DevServer> server;
    ScratchFolder scratch;
};

// Both players' pictures arrive on the battle panel: the user's own, downloaded from its address,
// and the bot's, an avatar of the set the launch unpacked; neither is left under the unknown mark.
TEST_F(BattlePicturesTest, TheBotBattleShowsBothPlayersPictures) {
    GiveThePlayerAPicture("{{server}}" + OWN_PICTURE);
    engine::Harness harness;
    auto created = engine::OffscreenRenderer::Create(1080, 1920);
    ASSERT_TRUE(created.renderer) << created.error;
    bool looked = false;
    harness.screenshotter = [&](const std::string& file) {
        looked = true;
        game::PlayerPicture* mine = Picture(harness, "UserRow");
        game::PlayerPicture* theirs = Picture(harness, "OpponentRow");
        EXPECT_TRUE(mine && theirs);
        if (!mine || !theirs) return true;
        EXPECT_TRUE(SamePixels(Shown(*mine), Served(OWN_PICTURE))) << "the user's picture is the one served";
        EXPECT_FALSE(harness.IsActive(PLAYERS + "UserRow/Block/ProfileImage/DefaultProfile"));
        // The bot's avatar: a file of the avatar set, as the launch unpacked it.
        const std::string avatar = theirs->Shown();
        EXPECT_TRUE(avatar.size() > 4 && avatar.ends_with(".png")) << avatar;
        EXPECT_TRUE(SamePixels(Shown(*theirs), game::SpriteReturn::Instance().LoadTexture(
                                                    game::HubMediaCache::AvatarPicsPath() + "/" + avatar)))
            << avatar;
        EXPECT_FALSE(harness.IsActive(PLAYERS + "OpponentRow/Block/ProfileImage/DefaultProfile"));
        if (created.renderer->fontError().empty()) {
            created.renderer->Render(harness.world());
            std::string error;
            created.renderer->SavePng(file, error);
        }
        return true;
    };
    ASSERT_TRUE(harness.Boot(0));
    const char* keep = std::getenv("HUDDLE_BATTLE_SHOT");  // where to keep the picture, for a look
    const std::string shot = keep ? keep : scratch.File("battle-turn.png");
    std::ostringstream out, err;
    engine::ScriptRunner runner(harness, out, err);
    runner.SetDeadline(240);
    const std::string script =
        "waitfor \"EXISTING USER\" 15\ntap \"EXISTING USER\"\nwait 2\n"
        "type MainCanvas/LaunchScreen/LoginPanel/Form/EmailInputField sample.player@huddle.test\n"
        "type MainCanvas/LaunchScreen/LoginPanel/Form/PasswordInputField Sample-Player-2024\n"
        "tap \"LOG IN\"\nwaitfor MainCanvas/HomePanel 20\nwaitfor CLAIM 10\ntap CLAIM\n"
        "waitfor TopCanvas/TopPanel/StorePackAnimSet/SkipButton 10\ntap TopCanvas/TopPanel/StorePackAnimSet/SkipButton\nwait 3\n"
        "tap MainCanvas/HomePanel/HomeMiddleSection/Tabs/ActivitiesTab\nwait 2\ndrag \"MINI GAMES\" -400 0\n"
        "tap \"PACK WARS\"\nwaitfor \"START PACK BATTLE\" 20\ntap \"START PACK BATTLE\"\nwait 1\ntap \"MY PACKS\"\n"
        "waitfor \"Rookie Battle Pack\" 10\ntap PLAY\nwaitfor \"YOUR TURN TO PLACE A CARD\" 40\nwait 1\n"
        "screenshot " + shot + "\n";
    ASSERT_EQ(runner.Run(script), engine::ScriptStatus::Ok) << err.str();
    EXPECT_TRUE(looked);

    // The hand's pictures come (downloads take real time); then, as the round is played out and
    // its card leaves the hand, no tile is left without its picture for a single frame.
    for (int i = 0; i < 2000 && !Bare(harness).empty(); ++i) {
        harness.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(Bare(harness), "");
    ASSERT_TRUE(harness.Tap(PLAYERS + "Hand/HandCard1"));
    ASSERT_TRUE(harness.Tap(PLAYERS + "Speed"));
    ASSERT_TRUE(harness.Tap(PLAYERS + "Skill"));
    ASSERT_TRUE(harness.Tap("CONFIRM"));
    std::string firstBare;
    bool shrank = false;
    for (int frame = 0; frame < 60 * 20 && firstBare.empty(); ++frame) {
        harness.StepFrames(1);
        shrank = shrank || !harness.IsActive(PLAYERS + "Hand/HandCard5");
        const std::string bare = Bare(harness);
        if (!bare.empty()) firstBare = "frame " + std::to_string(frame) + ":" + bare;
    }
    EXPECT_TRUE(shrank) << "the round's card left the hand";
    EXPECT_EQ(firstBare, "");
}

}  // namespace
