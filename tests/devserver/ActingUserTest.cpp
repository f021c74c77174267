/*
 * Checks over HTTP that the dev server takes the acting user from the session token and not from
 * ids in the request. The first test sends a list of actions without a token, the second plays a
 * battle with two players and an outsider, and the third has two users enter the same contest. The
 * tests depend on the order of sign-ins, because the user ids they write out, dev-user-1 and
 * onwards, follow that order.
 */
#include "SignedInFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

class ActingUserTest : public SignedInTest {};

// Every action is taken for the user whose session it carries; without one it is refused.
TEST_F(ActingUserTest, AnActionWithoutASessionIsRefused) {
    // The first row doubles as the set-up call below, so create-battle has to stay first.
    const struct {
        const char* method;
        const char* target;
        const char* body;
    } cases[] = {
        {"POST", "/packwars/create-battle", R"({"attributes":{"uoid":"dev-user-1","utid":"dev-user-2","pmid":"pm-rookie"}})"},
        {"GET", "/packwars/battle-cards/battle-1", ""},
        {"PUT", "/packwars/exchange-cards/battle-1", R"({"attributes":{"wid":"dev-user-1","round":1}})"},
        {"GET", "/packwars/summary/battle-1", ""},
        {"PUT", "/contest-service/season/s-2024/reserve", ""},
        {"PUT", "/contest-service/season/s-2024/coin-payment", ""},
        {"DELETE", "/contest-service/season/s-2024/unreserve", ""},
        {"POST", "/contest-service/team", R"({"contest_id":"free-week"})"},
        {"PUT", "/contest-service/team", R"({"contest_id":"free-week","team_id":"team-1"})"},
        {"GET", "/cardhunter/lock/venue-park/card", ""},
        {"POST", "/cardhunter/venue/venue-park/card/hunt-card-venue-park-1/capture", ""},
        {"POST", "/mysterybox-service/game", R"({"attributes":{"isFreeGame":1}})"},
        {"POST", "/mysterybox-service/game/claim", R"({"attributes":{"game_id":"mystery-game-1","yard":0,"rewards":[]}})"},
    };
    // A battle of two users exists, so that a refusal is for the missing session alone.
    const std::string one = SignIn("one");
    // The token is not needed; the sign-in makes the dev-user-2 whom the first row names as
    // opponent.
    SignIn("two");
    // The same request succeeds with a token, which shows that its 401 in the loop comes from the
    // missing token and not from its body.
    ASSERT_EQ(Call("POST", cases[0].target, one, std::string(cases[0].body)).status, 200);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.target);
        const JsonReply reply = Call(c.method, c.target, "", std::string(c.body));
        EXPECT_EQ(reply.status, 401);
        // The status is repeated in the reply body; the fallback 0 makes a body without it fail.
        EXPECT_EQ(reply.body.value("status", 0), 401);
    }
    EXPECT_EQ(Call("GET", "/packwars/battle-cards/battle-1", "dev-token-999").status, 401) << "a token never issued";
}

// A battle is made by its first player, read and played only by its two players, and once its
// fifth round is in, later rounds change neither its rounds nor its winner.
TEST_F(ActingUserTest, ABattleIsItsTwoPlayersAndEndsWithItsFifthRound) {
    // The three sign-ins become dev-user-1, dev-user-2 and dev-user-3 in this order, and the
    // literal ids below rely on it.
    const std::string one = SignIn("one");
    const std::string two = SignIn("two");
    const std::string stranger = SignIn("three");
    const auto create = [&](const std::string& token, const char* uoid, const char* utid) {
        return Call("POST", "/packwars/create-battle", token,
                    ordered_json{{"attributes", {{"uoid", uoid}, {"utid", utid}, {"pmid", "pm-rookie"}}}});
    };
    EXPECT_EQ(create(stranger, "dev-user-1", "dev-user-2").status, 403) << "a battle for two other users";
    EXPECT_EQ(create(one, "dev-user-1", "dev-user-1").status, 400) << "against oneself";
    const JsonReply created = create(one, "dev-user-1", "dev-user-2");
    ASSERT_EQ(created.status, 200);
    // The id comes from the reply, so the paths below do not depend on how the server numbers its
    // battles.
    const std::string id = created.body["data"]["battle_info"].value("_id", "");
    const std::string base = "/packwars/";
    EXPECT_EQ(Call("GET", base + "battle-cards/" + id, stranger).status, 403);
    EXPECT_EQ(Call("GET", base + "summary/" + id, stranger).status, 403);
    EXPECT_EQ(Call("GET", base + "battle-cards/" + id, two).status, 200) << "the other player";
    EXPECT_EQ(Call("GET", base + "battle-cards/nothing", one).status, 404);
    // Both players are always named correctly here, so a refusal can come only from the token, the
    // winner or the round.
    const auto post = [&](const std::string& token, const char* wid, int round) {
        return Call("PUT", base + "exchange-cards/" + id, token,
                    ordered_json{{"attributes", {{"uoid", "dev-user-1"}, {"utid", "dev-user-2"}, {"wid", wid}, {"round", round}}}});
    };
    // Neither refused post may count as a round: round 1 is still accepted afterwards, and five
    // rounds are stored at the end.
    EXPECT_EQ(post(stranger, "dev-user-1", 1).status, 403);
    EXPECT_EQ(post(one, "dev-user-3", 1).status, 400) << "a winner who does not play";
    // dev-user-1 takes rounds 1, 3 and 5, dev-user-2 takes round 2, and round 4 is a draw, so the
    // battle ends 3 to 1.
    const char* wids[] = {"dev-user-1", "dev-user-2", "dev-user-1", "DRAW", "dev-user-1"};
    // Odd rounds are posted by the first player and even ones by the second, which shows that
    // either may report a round.
    for (int round = 1; round <= 5; ++round) EXPECT_EQ(post(round % 2 ? one : two, wids[round - 1], round).status, 200) << round;
    for (const auto& token : {one, two}) EXPECT_EQ(post(token, "dev-user-2", 6).status, 400) << "after the end";
    ordered_json battle;
    // Copies the battle out inside the callback, so that the checks below work on a snapshot. The
    // stored state shows whether the refused sixth round left a trace.
    server->WithState([&](ordered_json& state) { battle = state["packwars"]["battles"][id]; });
    EXPECT_EQ(battle.value("status", ""), "ended");
    EXPECT_EQ(battle.value("winner", ""), "dev-user-1");
    EXPECT_EQ(battle["rounds"].size(), 5u);
}

// Each user's seat, payment, teams and joined contests are their own.
TEST_F(ActingUserTest, AContestEntryIsEachUsersOwn) {
    const std::string ann = SignIn("ann");
    const std::string bob = SignIn("bob");
    const std::string c = "/contest-service";
    ASSERT_EQ(Call("PUT", c + "/season/s-2024/reserve", ann).status, 200);
    // Bob must try this before he reserves a seat of his own, which he does in the last line of
    // the test.
    EXPECT_EQ(Call("PUT", c + "/season/s-2024/coin-payment", bob).status, 400) << "Ann's seat is not Bob's";
    EXPECT_EQ(Call("DELETE", c + "/season/s-2024/unreserve", bob).status, 400);
    const ordered_json slot = {{"card_id", "c"}, {"multiplier", 1}, {"captain", false}};
    ordered_json team = {{"contest_id", "free-week"}, {"season_id", "s-2024"}, {"quarter_back", slot},
                         {"kicker", slot}, {"tight_end", slot}, {"defense", slot}};
    // The slot was copied into the four positions, so this changes the quarter_back alone and the
    // team has exactly one captain.
    team["quarter_back"]["captain"] = true;
    ASSERT_EQ(Call("POST", c + "/team", ann, team).status, 200);
    // Reports a contest that is not listed as a failure; a bare false would let the check that Bob
    // has not joined pass for the wrong reason.
    const auto joined = [&](const std::string& token, const std::string& contest) {
        const JsonReply list = Call("GET", c + "/all-contests?season_meta_id=s-2024", token);
        for (const auto& row : list.body["data"]["contest_schedules"])
            if (row.value("contest_id", "") == contest) return row.value("joined", false);
        ADD_FAILURE() << contest << " not listed";
        return false;
    };
    EXPECT_TRUE(joined(ann, "free-week"));
    EXPECT_FALSE(joined(bob, "free-week"));
    EXPECT_TRUE(joined(bob, "live-derby")) << "the sample contests each user starts in";
    const auto teams = [&](const std::string& token) {
        return Call("GET", c + "/contest/free-week/teams", token).body["data"]["teams"].size();
    };
    EXPECT_EQ(teams(ann), 1u);
    EXPECT_EQ(teams(bob), 0u);
    // Bob's own seat is still free to take, and Ann's team is not Bob's to change.
    team["team_id"] = "team-3";
    EXPECT_EQ(Call("PUT", c + "/team", bob, team).status, 400);
    EXPECT_EQ(Call("PUT", c + "/season/s-2024/reserve", bob).status, 200);
}

}  // namespace
}  // namespace devserver::testing
