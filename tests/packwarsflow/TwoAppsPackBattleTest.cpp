#include "common/TwoAppsFixture.h"

#include "devserver/ChatCredentials.h"
#include "devserver/RoomHost.h"
#include "engine/services/MqttRoomsProtocol.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

namespace {

using nlohmann::ordered_json;

// Two copies of the app take the same battle pack at the same time; the devserver's room host
// on the test's broker matches them with each other, so neither waits out the bot's time.
class TwoAppsPackBattleTest : public testing_support::TwoAppsTest {
protected:
    TwoAppsPackBattleTest() : TwoAppsTest("two-apps-pack-battle") {}
    ~TwoAppsPackBattleTest() override { rooms.Stop(); }

    // The room host logs in as its own broker user, as the devserver's command line has it.
    void StartRooms() {
        std::string password;
        server->WithState([&](ordered_json& state) {
            password = devserver::ChatPasswordFor(server->options(), state, engine::rooms::HOST_LOGIN);
        });
        std::string error;
        ASSERT_TRUE(rooms.Start(broker.Address(), password, error)) << error;
        for (int i = 0; i < 250 && !rooms.Ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(rooms.Ready());
    }
    // Ann and Bob past the level locks, with today's streak claimed and done with the pack-wars
    // walkthrough (which plays the bot); their account ids.
    std::set<std::string> MakeBattlers() {
        std::set<std::string> ids;
        server->WithState([&](ordered_json& state) {
            for (auto& [key, account] : state["accounts"].items()) {
                if (!key.starts_with("guest:")) continue;
                account["score"]["level"] = 20;
                account["modules_claimed"] = ordered_json::array({11, 9, 13, 4, 6, 8, 3, 1, 2});
                account["is_pack_battle"] = 1;
                account["streakClaimed"] = 1;
                account["streakClaimedAt"] = std::chrono::duration_cast<std::chrono::seconds>(
                                                 std::chrono::system_clock::now().time_since_epoch()).count();
                ids.insert(account.value("user_id", std::string()));
            }
        });
        return ids;
    }
    // From home (past the sample data's claimable achievement) to the pack wars, the first owned
    // pack played, and the battle's first turn: prompt is the text the user's running view shows,
    // not covered by the lobby.
    std::string Script(const std::string& name, const std::string& prompt) const {
        return "waitfor MainCanvas/HomePanel 30\nwaitfor TopCanvas/SingleTierRewardPopup 15\n"
               "tap TopCanvas/SingleTierRewardPopup/Panel/SwitchGroup/LaterButton\nwait 1\n"
               "tap MainCanvas/HomePanel/HomeMiddleSection/Tabs/ActivitiesTab\nwait 1\n"
               "drag \"MINI GAMES\" -400 0\nwait 1\ntap \"PACK WARS\"\n"
               "waitfor \"START PACK BATTLE\" 20\ntap \"START PACK BATTLE\"\nwait 1\ntap \"MY PACKS\"\n"
               "waitfor \"Rookie Battle Pack\" 10\nwait 1\ntap PLAY\n"
               "waitfor \"" + prompt + "\" 30\nwait 1\nscreenshot " + (dir / (name + ".png")).string() + "\n";
    }
    // The battles the devserver holds.
    ordered_json Battles() {
        ordered_json battles;
        server->WithState([&](ordered_json& state) {
            if (state.contains("packwars") && state["packwars"].contains("battles")) battles = state["packwars"]["battles"];
        });
        return battles;
    }

    devserver::RoomHost rooms;
};

TEST_F(TwoAppsPackBattleTest, TwoUsersTakingTheSamePackBattleEachOther) {
    StartRooms();
    MakeAnnAndBob();
    const std::set<std::string> users = MakeBattlers();
    ASSERT_EQ(users.size(), 2u);
    const auto start = std::chrono::steady_clock::now();
    int annStatus = -1;
    std::thread ann([&] { annStatus = std::system(Command("ann", Script("ann", "YOUR TURN TO PLACE A CARD"), "").c_str()); });
    // Ann makes the room and, its master, opens the first round. Bob looks for a room once Ann
    // waits in hers: two players joining at the same moment would each find none and wait in
    // rooms of their own.
    for (int i = 0; i < 300 && rooms.RoomCount() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(rooms.RoomCount(), 1);
    const int bobStatus = std::system(Command("bob", Script("bob", "WAITING FOR ANN TO PLACE A CARD"), "").c_str());
    ann.join();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(annStatus, 0) << Output("ann");
    EXPECT_EQ(bobStatus, 0) << Output("bob");
    EXPECT_TRUE(std::filesystem::exists(dir / "ann.png") && std::filesystem::exists(dir / "bob.png"));
    // One battle, created by the room's master for the two of them: no bot in it.
    const ordered_json battles = Battles();
    ASSERT_EQ(battles.size(), 1u) << battles.dump();
    const ordered_json& battle = battles.begin().value();
    EXPECT_EQ((std::set<std::string>{battle.value("uoid", ""), battle.value("utid", "")}), users) << battle.dump();
    EXPECT_EQ(battle.value("status", ""), "running");
    EXPECT_EQ(rooms.RoomCount(), 0) << "both left the room when their apps closed";
    EXPECT_LT(seconds, 60);
}

}  // namespace
