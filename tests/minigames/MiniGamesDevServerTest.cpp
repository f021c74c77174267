/*
 * Plays a whole round of each mini-game through its API class against a running devserver: open a
 * game, play it, then claim what was won. Replies arrive through callbacks, so each step stores
 * its result in a local and waits in Until for that local to change before the next request goes
 * out. Ids and levels from one step feed the bodies of the next. Both rounds arm a single refused
 * claim and then claim twice, which shows that a refusal leaves the rewards claimable.
 */
#include "src/minigames/kicktactoe/KickTacToeAPI.h"
#include "src/minigames/mysterybox/MysteryBoxAPI.h"
#include "src/minigames/mysterybox/MysteryDrive.h"

#include "common/DevServerApiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Both mini-games' roads against the devserver on loopback, as a guest without a session.
class MiniGamesDevServerTest : public testing_support::DevServerApiTest {
protected:
    // The two API members are constructed before this body runs, so an address copied at
    // construction would miss the config set here.
    MiniGamesDevServerTest() {
        AppConfig config;
        config.remoteConfigURLForMysteryGame = base + "/mysterybox-service/game";
        config.remoteConfigURLForMysteryBox = base + "/mysterybox-service/box";
        config.remoteConfigURLForAchievements = base + "/achievements";
        Use(config);
        SignIn("mini-games");  // the server's dev-user-1
    }
    // The next claim of that game's state (a key under the state root) is refused once.
    void RefuseNextClaim(const char* game) {
        // Indexing creates missing keys, so a misspelt game name raises no error here; it shows up
        // later as a first claim that is not refused.
        server->WithState([game](nlohmann::ordered_json& state) { state[game]["dev-user-1"]["claim_failures"] = 1; });
    }
    MysteryBoxAPI mystery{&api};
    KickTacToeAPI kick{&api};
};

TEST_F(MiniGamesDevServerTest, AMysteryDrivePicksFumblesContinuesAndClaimsAfterARefusal) {
    ASSERT_TRUE(started);
    std::optional<MysteryGameData> game;
    // A failed reply stores an empty game instead of leaving the optional unset, so the wait ends
    // either way and the id check reports the failure.
    mystery.CreateMysteryBox(true, MysteryCreateBody{{1}}, [&](bool ok, MysteryGameData data, bool) {
        game = ok ? data : MysteryGameData{};
    });
    ASSERT_TRUE(Until([&] { return game.has_value(); }));
    ASSERT_FALSE(game->_id.empty());
    MysteryDrive drive;
    drive.Start(*game, {{1, 0}, {2, 0}, {3, 25}});
    // Yards 50 down: box 1 on a yard without the fumble, the fumble where a yard deals one.
    bool fumbled = false;
    // The level drops only after a pick without a fumble, so on leaving the loop currentLevel is
    // still the fumble's yard, which the update and the claim below both send.
    while (!fumbled && drive.currentLevel > 0) {
        const auto deal = drive.DealYard();
        // Resolve takes box numbers from 1 while the array counts from 0: a burst at index 2 gives
        // box 3. A slot can be empty, hence the test before the dereference.
        int box = 1;
        for (int i = 0; i < MysteryDrive::BOXES; ++i)
            if (deal.boxes[static_cast<std::size_t>(i)] && deal.boxes[static_cast<std::size_t>(i)]->typ == "burst") box = i + 1;
        const auto pick = drive.Resolve(box);
        ASSERT_TRUE(pick.has_value());
        fumbled = pick->IsFumble();
        if (!fumbled) drive.ChangeLevel(drive.currentLevel - 1);
    }
    ASSERT_TRUE(fumbled);
    // -1 means no reply yet; the callback turns it into 0 or 1, so a failure also ends the wait.
    int continued = -1;
    MysteryUpdateBody update;
    // Filled by position, so the order matters: game, user, level, free flag, rewards, max level,
    // conquered, re-entry, reward type. The 1 before "burst" is the re-entry flag.
    update.attributes = {game->_id, game->u_id, drive.currentLevel, 1, {drive.TappedBasket()}, 0, 0, 1, "burst"};
    mystery.UpdateMysteryBox(true, update, [&](bool ok, bool) { continued = ok; });
    ASSERT_TRUE(Until([&] { return continued >= 0; }));
    EXPECT_EQ(continued, 1);
    RefuseNextClaim("mysteryBox");
    MysteryRewardClaimBody claim;
    claim.attributes = {game->_id, game->u_id, drive.currentLevel, {}};
    MysteryBasket pack;
    pack.typ = "packs";
    pack.cnt = 1;
    claim.attributes.rewards = {pack};
    std::vector<int> outcomes;
    std::size_t cards = 0;
    // The same body goes out twice, and waiting for attempt + 1 outcomes keeps the second claim
    // back until the first is answered.
    for (int attempt = 0; attempt < 2; ++attempt) {
        mystery.ClaimMysteryBox(true, claim, [&](bool ok, MysteryBoxClaimData data, bool isTimeout) {
            outcomes.push_back(ok ? 1 : isTimeout ? 2 : 0);
            if (ok && !data.pack.empty()) cards = data.pack[0].cards.size();
        });
        ASSERT_TRUE(Until([&] { return outcomes.size() == static_cast<std::size_t>(attempt + 1); }));
    }
    // The 0 is a refusal; a first claim reported as a timeout would put a 2 here and fail.
    EXPECT_EQ(outcomes, (std::vector<int>{0, 1}));
    EXPECT_EQ(cards, 5u);
}

TEST_F(MiniGamesDevServerTest, TenKicksAreReportedAndTheirRewardsClaimedAfterARefusal) {
    ASSERT_TRUE(started);
    int listed = -1;
    kick.GetAllActiveMiniGames([&](bool ok, std::vector<ActiveMiniGame> games, bool) { listed = ok && !games.empty(); });
    ASSERT_TRUE(Until([&] { return listed >= 0; }));
    EXPECT_EQ(listed, 1);
    std::optional<KickTacToeData> status;
    // The reset comes first: without it the wait would end at once on the previous reply, and the
    // later checks would read old data.
    auto read = [&] {
        status.reset();
        kick.GetKickTacToeUserStatus([&](bool ok, KickTacToeData data, bool) { status = ok ? data : KickTacToeData{}; });
        return Until([&] { return status.has_value(); });
    };
    ASSERT_TRUE(read());
    EXPECT_EQ(status->next_free_game, 0);
    EXPECT_EQ(status->entry_fee, 100);
    const std::string id = status->_id;
    int paid = -1;
    kick.BuyEntryForKickTacToe(true, id, [&](bool ok, bool) { paid = ok; });
    ASSERT_TRUE(Until([&] { return paid >= 0; }));
    EXPECT_EQ(paid, 1);
    std::vector<std::string> rewards;
    for (int n = 1; n <= 10; ++n) {
        UpdateKickTacToeBody body;
        body.attributes = {id, n % 3 != 0};
        kick.UpdateGameKicks(true, body, [&](bool ok, UpdateKickData data, bool) {
            rewards.push_back(ok ? data.type + " " + std::to_string(data.count) : "failed");
        });
        ASSERT_TRUE(Until([&] { return rewards.size() == static_cast<std::size_t>(n); }));
    }
    // Kicks 3, 6 and 9 are sent as misses, and each comes back with an empty type and count 0,
    // printed as " 0". The coin rewards are five times the kick number, so kick 4 gives 20.
    EXPECT_EQ(rewards, (std::vector<std::string>{"coins 5", "coins 10", " 0", "coins 20", "packs 1", " 0", "coins 35", "coins 40",
                                                 " 0", "vip 2"}));
    ASSERT_TRUE(read());
    EXPECT_TRUE(status->is_free_game);
    EXPECT_EQ(status->kicks.size(), 10u);
    // Seven goals leave seven rewards; the three misses add none.
    EXPECT_EQ(status->rewards.size(), 7u);
    EXPECT_GT(status->next_free_game, 0);
    RefuseNextClaim("kickTacToe");
    std::vector<int> outcomes;
    std::size_t packs = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        kick.ClaimKickTacToeRewards(true, id, [&](bool ok, MysteryBoxClaimData data, bool isTimeout) {
            outcomes.push_back(ok ? 1 : isTimeout ? 2 : 0);
            packs = data.pack.size();
        });
        ASSERT_TRUE(Until([&] { return outcomes.size() == static_cast<std::size_t>(attempt + 1); }));
    }
    EXPECT_EQ(outcomes, (std::vector<int>{0, 1}));
    // Each reply overwrites packs, so this is the second claim's value, matching the one pack from
    // kick 5.
    EXPECT_EQ(packs, 1u);
    ASSERT_TRUE(read());
    // A successful claim closes the round: the next status has a new id, no kicks and an unpaid
    // entry.
    EXPECT_NE(status->_id, id);
    EXPECT_TRUE(status->kicks.empty());
    EXPECT_FALSE(status->paid);
}

}  // namespace
}  // namespace game::testing
