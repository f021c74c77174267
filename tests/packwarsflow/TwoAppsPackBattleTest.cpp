#include "common/TwoAppsFixture.h"
#include "common/WaitInRealTime.h"

#include "devserver/accounts/ChatCredentials.h"
#include "devserver/packwars/RoomHost.h"
#include "engine/services/MqttRoomsProtocol.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>

namespace {

using nlohmann::ordered_json;

const std::string RUNNING = "MainCanvas/PackWarViewPanel/RunningView";

// A round's opening card: the user's turn comes, a card, two parameters, confirmed.
const std::string LEAD = "waitfor \"YOUR TURN TO PLACE A CARD\" 40\ntap " + RUNNING + "/Hand/HandCard1\ntap " + RUNNING +
                         "/Speed\ntap " + RUNNING + "/Skill\ntap CONFIRM\n";
// The answer: the round starts (the user's slot is empty), the opponent's card shows, a card on
// it, confirmed.
const std::string ANSWER = "waitfor " + RUNNING + "/UserCard/CardPicture/Image 40\nwaitfor " + RUNNING +
                           "/OpponentCard/CardPicture/Face 40\ntap " + RUNNING + "/Hand/HandCard1\ntap CONFIRM\n";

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
        ASSERT_TRUE(testing_support::WaitInRealTime([] {}, [this] { return rooms.Ready(); }, std::chrono::seconds(5),
                                                    std::chrono::milliseconds(20)))
            << "the room host is ready";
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
                // A picture of one's own, which no avatar of the set is named like: the other copy downloads it.
                account["profile_picture"] = "{{server}}/images/avatars/" + account.value("nick_name", std::string("x")) + "-picture.png";
                account["streakClaimed"] = 1;
                account["streakClaimedAt"] = std::chrono::duration_cast<std::chrono::seconds>(
                                                 std::chrono::system_clock::now().time_since_epoch()).count();
                ids.insert(account.value("user_id", std::string()));
            }
        });
        return ids;
    }
    // From home to the pack wars, the first owned
    // pack played, the whole battle and its summary, with a picture of the first turn and of the
    // summary. The room's master leads rounds 1, 3 and 5, the other player rounds 2 and 4; both
    // play their hand from the left, the leader on speed and skill.
    std::string Script(const std::string& name, bool master) const {
        std::string script =
            "waitfor MainCanvas/HomePanel 30\nwait 2\n"
            "tap MainCanvas/HomePanel/HomeMiddleSection/Tabs/ActivitiesTab\nwait 1\n"
            "drag \"MINI GAMES\" -400 0\nwait 1\ntap \"PACK WARS\"\n"
            "waitfor \"START PACK BATTLE\" 20\ntap \"START PACK BATTLE\"\nwait 1\ntap \"MY PACKS\"\n"
            "waitfor \"Rookie Battle Pack\" 10\nwait 1\ntap PLAY\n";
        for (int round = 1; round <= 5; ++round) {
            const bool leads = master == (round % 2 == 1);
            script += leads ? LEAD : ANSWER;
            if (round == 1) script += "screenshot " + (dir / (name + "-turn.png")).string() + "\n";
            // By the end of round 2 the other copy has played a turn: the pictures had the time to come.
            if (round == 2) script += "dump\n";
        }
        return script + "waitfor \"BATTLE AGAIN\" 30\nscreenshot " + (dir / (name + "-summary.png")).string() + "\ndump\n";
    }
    // The summary's title in a run's dump.
    std::string SummaryTitle(const std::string& name) const {
        const std::string out = Output(name);
        const std::string prefix = "BATTLE SUMMARY - ";
        const auto at = out.rfind(prefix);
        return at == std::string::npos ? "" : out.substr(at + prefix.size(), out.find('\t', at) - at - prefix.size());
    }
    // Whether the first dump of a run (at the end of round 2) shows a player's picture on the battle panel (row "UserRow" or
    // "OpponentRow"), not the unknown player's mark over it.
    bool ShowsPicture(const std::string& name, const std::string& row) const {
        const std::string out = Output(name);
        const std::string frame = RUNNING + "/" + row + "/Block/ProfileImage";
        const auto at = out.find(frame + "\t");
        if (at == std::string::npos) return false;
        const std::string dump = out.substr(at, out.find(frame + "\t", at + 1) - at);
        return dump.find(frame + "/Picture\t") != std::string::npos && dump.find(frame + "/DefaultProfile\t") == std::string::npos;
    }
    // The account ids by nick name.
    std::map<std::string, std::string> IdsByName() {
        std::map<std::string, std::string> ids;
        server->WithState([&](ordered_json& state) {
            for (auto& [key, account] : state["accounts"].items())
                if (key.starts_with("guest:")) ids[account.value("nick_name", "")] = account.value("user_id", "");
        });
        return ids;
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

TEST_F(TwoAppsPackBattleTest, TwoUsersBattleEachOtherToTheSummary) {
    StartRooms();
    MakeAnnAndBob();
    const std::set<std::string> users = MakeBattlers();
    ASSERT_EQ(users.size(), 2u);
    const auto start = std::chrono::steady_clock::now();
    int annStatus = -1;
    std::thread ann([&] { annStatus = std::system(Command("ann", Script("ann", true), "").c_str()); });
    // Ann makes the room and, its master, opens the first round. Bob looks for a room once Ann
    // waits in hers: two players joining at the same moment would each find none and wait in
    // rooms of their own.
    const bool annWaits = testing_support::WaitInRealTime([] {}, [this] { return rooms.RoomCount() > 0; }, std::chrono::seconds(30),
                                                          std::chrono::milliseconds(100));
    EXPECT_TRUE(annWaits) << "Ann waits in a room within 30 s";
    EXPECT_EQ(rooms.RoomCount(), 1);
    const int bobStatus = std::system(Command("bob", Script("bob", false), "").c_str());
    ann.join();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(annStatus, 0) << Output("ann");
    EXPECT_EQ(bobStatus, 0) << Output("bob");
    for (const char* shot : {"ann-turn.png", "bob-turn.png", "ann-summary.png", "bob-summary.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
    // Each sees its own picture and, from the room's properties, the other's.
    for (const char* name : {"ann", "bob"}) {
        EXPECT_TRUE(ShowsPicture(name, "UserRow")) << name;
        EXPECT_TRUE(ShowsPicture(name, "OpponentRow")) << name;
    }
    // One battle, created by the room's master for the two of them, its five rounds posted once
    // each between their cards: no bot took a side.
    const ordered_json battles = Battles();
    ASSERT_EQ(battles.size(), 1u) << battles.dump();
    const ordered_json& battle = battles.begin().value();
    EXPECT_EQ((std::set<std::string>{battle.value("uoid", ""), battle.value("utid", "")}), users) << battle.dump();
    EXPECT_EQ(battle.value("status", ""), "ended");
    ASSERT_EQ(battle["rounds"].size(), 5u) << battle.dump();
    for (std::size_t i = 0; i < 5; ++i) {
        const ordered_json& round = battle["rounds"][i];
        EXPECT_EQ(round.value("round", 0), static_cast<int>(i) + 1) << round.dump();
        EXPECT_EQ((std::set<std::string>{round.value("uoid", ""), round.value("utid", "")}), users) << round.dump();
    }
    // Both summaries tell the server's result, each from its own side.
    const auto ids = IdsByName();
    const std::string annSays = SummaryTitle("ann");
    const std::string bobSays = SummaryTitle("bob");
    const std::string winner = battle.value("winner", "");
    if (winner == "DRAW") {
        EXPECT_EQ(annSays, "GAME DRAWN");
        EXPECT_EQ(bobSays, "GAME DRAWN");
    } else {
        EXPECT_EQ(annSays, winner == ids.at("Ann") ? "YOU WON" : "YOU LOST") << winner;
        EXPECT_EQ(bobSays, winner == ids.at("Bob") ? "YOU WON" : "YOU LOST") << winner;
        EXPECT_NE(annSays, bobSays);
    }
    EXPECT_EQ(rooms.RoomCount(), 0) << "both left the room when the summary came";
    EXPECT_LT(seconds, 60);
}

}  // namespace
