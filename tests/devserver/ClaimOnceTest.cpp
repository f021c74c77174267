/*
 * Checks that the dev server pays for mystery-box games and card captures once, to the right user
 * and within the dealt amounts. The tests obtain a game or a card over HTTP, try the claims that
 * must fail, then make the valid one and compare the user's coins, which start at 500. Doing the
 * refused claims first also shows that a refusal does not use up the game or the card. The last
 * test is apart from this and checks the range of venue coordinates.
 */
#include "SignedInFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

class ClaimOnceTest : public SignedInTest {
protected:
    // EXPECT is used because ASSERT works only in functions returning void; a caller can check for
    // the empty id instead.
    std::string NewMysteryGame(const std::string& token) {
        const JsonReply game = Call("POST", "/mysterybox-service/game", token, ordered_json{{"attributes", {{"isFreeGame", 1}}}});
        EXPECT_EQ(game.status, 200) << game.body.dump();
        return game.body["data"].value("_id", "");
    }
    // The user_id in the body is the same for all callers; whose game is claimed depends on the
    // token.
    JsonReply Claim(const std::string& token, const std::string& game, int yard, const ordered_json& rewards) {
        return Call("POST", "/mysterybox-service/game/claim", token,
                    ordered_json{{"attributes", {{"game_id", game}, {"user_id", "dev-user"}, {"yard", yard}, {"rewards", rewards}}}});
    }
    // Builds a reward list, such as [{"typ":"coins","cnt":35}]. It hides the fixture's Coins,
    // which reads a balance, so the tests must write SignedInTest::Coins for that one.
    static ordered_json Coins(std::int64_t count) { return ordered_json::array({{{"typ", "coins"}, {"cnt", count}}}); }
};

// A mystery-box claim pays only what the drive up to its yard dealt (yards 50 and 49 deal at
// most 20 and 15 coins), only for the user's game in play, and only once.
TEST_F(ClaimOnceTest, AMysteryBoxClaimIsPaidOnceWithTheDealtRewards) {
    const std::string token = SignIn("claimer");
    const std::string game = NewMysteryGame(token);
    ASSERT_FALSE(game.empty());
    // The row with 36 coins asks for one more than yards 50 and 49 can deal together, 20 + 15 =
    // 35. The two rows with status 404 name no game of this user; the others name the real game
    // and fail on the yard or the rewards.
    const struct {
        const char* why;
        std::string game;
        int yard;
        ordered_json rewards;
        int status;
    } refused[] = {
        {"two million coins", game, 0, Coins(2'000'000), 400},
        {"the largest int", game, 0, Coins(2'147'483'647), 400},
        {"more than two yards deal", game, 49, Coins(36), 400},
        {"a kind never dealt", game, 49, ordered_json::array({{{"typ", "gold"}, {"cnt", 1}}}), 400},
        {"a negative count", game, 49, Coins(-5), 400},
        {"a yard off the field", game, 51, Coins(1), 400},
        {"another game", "mystery-game-7", 49, Coins(1), 404},
        {"no game id", "", 49, Coins(1), 404},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Claim(token, c.game, c.yard, c.rewards).status, c.status);
    }
    EXPECT_EQ(SignedInTest::Coins(token), 500) << "nothing was paid";
    // Exactly the limit of 35 is accepted, taking the coins from 500 to 535, and the eight
    // refusals above have not closed the game.
    ASSERT_EQ(Claim(token, game, 49, Coins(35)).status, 200);
    EXPECT_EQ(SignedInTest::Coins(token), 535);
    EXPECT_EQ(Claim(token, game, 49, Coins(35)).status, 404) << "a replayed claim";
    EXPECT_EQ(SignedInTest::Coins(token), 535);
    // Another user's claim of this game pays nothing either.
    const std::string other = SignIn("other");
    EXPECT_EQ(Claim(other, game, 49, Coins(35)).status, 404);
}

// Coins are 64-bit, and a payment that would carry them past the largest is refused, leaving the
// game or the card still to claim.
TEST_F(ClaimOnceTest, APaymentThatWouldOverflowTheCoinsIsRefused) {
    // Leaves room for 5 more coins, so both the 35 of the game and the 50 of the capture would
    // overflow.
    constexpr std::int64_t NEAR_MAX = std::numeric_limits<std::int64_t>::max() - 5;
    const std::string token = SignIn("rich");
    const std::string game = NewMysteryGame(token);
    // The card and the game are obtained once and used for both attempts, which shows that the
    // refused payments left them open.
    const std::string card = Call("GET", "/cardhunter/lock/venue-park/card", token).body["data"].value("card_id", "");
    SetCoins(token, NEAR_MAX);
    EXPECT_EQ(Claim(token, game, 49, Coins(35)).status, 400);
    EXPECT_EQ(Call("POST", "/cardhunter/venue/venue-park/card/" + card + "/capture", token).status, 400);
    EXPECT_EQ(SignedInTest::Coins(token), NEAR_MAX);
    // Already above the 32-bit maximum of 2,147,483,647, so a narrower sum anywhere on the way
    // would show. The payments of 35 and 50 then give 3,000,000,085.
    SetCoins(token, 3'000'000'000);
    EXPECT_EQ(Claim(token, game, 49, Coins(35)).status, 200);
    EXPECT_EQ(Call("POST", "/cardhunter/venue/venue-park/card/" + card + "/capture", token).status, 200);
    EXPECT_EQ(SignedInTest::Coins(token), 3'000'000'085);
}

// A quit after a fumble loses the game's winnings: the game can no longer be claimed.
TEST_F(ClaimOnceTest, AQuitGameIsNotClaimed) {
    const std::string token = SignIn("quitter");
    const std::string game = NewMysteryGame(token);
    ASSERT_EQ(Call("PUT", "/mysterybox-service/game", token,
                   ordered_json{{"attributes", {{"game_id", game}, {"re_entry", 0}, {"is_free", 0}}}}).status, 200);
    // Ten coins are within what yard 49 allows, so the 404 is due to the quit and not to the
    // amount.
    EXPECT_EQ(Claim(token, game, 49, Coins(10)).status, 404);
    EXPECT_EQ(SignedInTest::Coins(token), 500);
}

// A capture pays only for a card that the venue issued to the user, and only once.
TEST_F(ClaimOnceTest, ACaptureIsPaidForACardIssuedAtThatVenueOnce) {
    const std::string hunter = SignIn("hunter");
    const std::string other = SignIn("other");
    const JsonReply locked = Call("GET", "/cardhunter/lock/venue-park/card", hunter);
    ASSERT_EQ(locked.status, 200);
    const std::string card = locked.body["data"].value("card_id", "");
    ASSERT_FALSE(card.empty());
    const auto capture = [&](const std::string& token, const std::string& venue, const std::string& id) {
        return Call("POST", "/cardhunter/venue/" + venue + "/card/" + id + "/capture", token).status;
    };
    // The three refusals come before the valid capture, while the card is still open; afterwards a
    // 404 would prove nothing about venue or user.
    EXPECT_EQ(capture(hunter, "venue-diner", card), 404) << "issued at another venue";
    EXPECT_EQ(capture(hunter, "venue-park", "hunt-card-venue-park"), 404) << "never issued";
    EXPECT_EQ(capture(other, "venue-park", card), 404) << "issued to another user";
    EXPECT_EQ(SignedInTest::Coins(hunter), 500);
    EXPECT_EQ(capture(hunter, "venue-park", card), 200);
    EXPECT_EQ(SignedInTest::Coins(hunter), 550) << "the first capture's bonus";
    EXPECT_EQ(capture(hunter, "venue-park", card), 404) << "a replayed capture";
    EXPECT_EQ(SignedInTest::Coins(hunter), 550);
    // A new lock issues a new card.
    const std::string next = Call("GET", "/cardhunter/lock/venue-park/card", hunter).body["data"].value("card_id", "");
    EXPECT_NE(next, card);
    EXPECT_EQ(capture(hunter, "venue-park", next), 200);
}

// A venue's position is on the globe: latitude -90..90, longitude -180..180.
TEST_F(ClaimOnceTest, AVenuePositionOffTheGlobeIsRefused) {
    // The coordinates are kept as text because they go straight into the path. The limits
    // themselves are accepted, 90.001 is just outside, and 1e300 is a valid number far out of
    // range.
    const struct {
        const char* lat;
        const char* lon;
        int status;
    } cases[] = {
        {"90", "180", 200},  {"-90", "-180", 200}, {"-33.87", "151.21", 200}, {"90.001", "0", 400},
        {"-91", "0", 400},   {"0", "180.5", 400},  {"0", "-181", 400},        {"1e300", "0", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lat) + "," + c.lon);
        for (const char* list : {"venues", "instant-cards"}) {
            const JsonReply reply = Call("GET", std::string("/cardhunter/") + list + "/" + c.lat + "/" + c.lon, "");
            EXPECT_EQ(reply.body.value("status", 0), c.status) << list;
        }
    }
}

}  // namespace
}  // namespace devserver::testing
