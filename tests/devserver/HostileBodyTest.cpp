/*
 * Sends request bodies that are nested too deeply or hold values of the wrong type, and expects a
 * 400 reply with the account's coins untouched. The tests sign in first where a session is needed,
 * send raw JSON text through Call, then read the balance back. The RequestChecks tests call the
 * underlying number and text helpers directly, covering overflow and range limits that are awkward
 * to reach over HTTP.
 */
#include "SignedInFixture.h"

#include "devserver/http/RequestChecks.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

// Builds arrays within arrays as text: Nested(2) gives [[1]]. Writing the text directly avoids
// building a deep JSON value in the test itself.
std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

class HostileBodyTest : public SignedInTest {};

// A body nested 200,000 deep once overflowed the stack while it was copied: it is refused with
// 400, with and without a session, and the server goes on serving.
TEST_F(HostileBodyTest, ADeepBodyIsRefusedAndTheServerCarriesOn) {
    const std::string token = SignIn("deep");
    const std::string deep = Nested(200'000);
    // The last case is only 300 deep, and the next test reads a body with 200 levels inside an
    // object, so together they place the limit between the two. The cases without a session show
    // that the refusal does not depend on signing in.
    const struct {
        const char* method;
        const char* target;
        std::string body;
        bool signedIn;
    } cases[] = {
        {"POST", "/chat/flag", R"({"channel_name":)" + deep + "}", false},
        {"POST", "/auth/login", R"({"loginType":"guest","guestId":)" + deep + "}", false},
        {"POST", "/mysterybox-service/game/claim", R"({"attributes":{"rewards":)" + deep + "}}", true},
        {"POST", "/trade-service/v5/trade", R"({"attributes":{"offered_cards":)" + deep + "}}", true},
        {"POST", "/contest-service/team", "{\"contest_id\":" + Nested(300) + "}", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const JsonReply reply = Call(c.method, c.target, c.signedIn ? token : "", c.body);
        EXPECT_EQ(reply.status, 400);
        // The JSON body must repeat the HTTP status.
        EXPECT_EQ(reply.body.value("status", 0), 400);
    }
    EXPECT_EQ(Call("GET", "/time-stamp", "").status, 200);
    // A new account holds 500 coins, so any other balance means a refused request had an effect.
    EXPECT_EQ(Coins(token), 500);
}

// Nesting within the parser's limit still reads: the limit refuses only what is deeper.
TEST_F(HostileBodyTest, NestingWithinTheLimitIsRead) {
    const JsonReply reply = Call("POST", "/chat/flag", "", R"({"channel_name":"c1","extra":)" + Nested(200) + "}");
    // Only a parse refusal or a server error counts as failure here; whatever else the endpoint
    // makes of the unknown extra field is accepted.
    EXPECT_NE(reply.status, 400) << reply.body.dump();
    EXPECT_NE(reply.status, 500);
}

// A value of the wrong kind is the sender's fault: 400 naming the value, never 500.
TEST_F(HostileBodyTest, AValueOfTheWrongTypeIsAnsweredWith400AndAMessage) {
    const std::string token = SignIn("types");
    // Digits in quotes are not taken as a number, and 1e20 is refused because it exceeds 64 bits.
    // A null in the named column asks only for a message that is not empty.
    const struct {
        const char* method;
        const char* target;
        const char* body;
        const char* named;  // the message names this, when given
    } cases[] = {
        {"POST", "/auction-service/create",
         R"({"attributes":{"auctioned_cards":[{"card_id":"m1-copy1"}],"b_price":"100","sn_price":300}})", "b_price"},
        {"POST", "/auction-service/auctions/a1/bid", R"({"attributes":{"bid_coins":"lots"}})", "bid_coins"},
        {"POST", "/auction-service/auctions/a1/bid", R"({"attributes":{"bid_coins":1e20}})", "bid_coins"},
        {"POST", "/auction-service/auctions/a1/buyNow", R"({"attributes":{"buy_now_price":[1]}})", "buy_now_price"},
        {"POST", "/cardhunter/purchase-cover", R"({"attributes":{"item_id":"combo-sleeves","quantity":"2"}})", "quantity"},
        {"POST", "/contest-service/team", R"({"contest_id":5,"season_id":"s-2024"})", "contest_id"},
        {"POST", "/mysterybox-service/game", R"({"attributes":{"isFreeGame":"yes"}})", "isFreeGame"},
        {"POST", "/packwars/create-battle", R"({"attributes":{"uoid":7,"bot":1}})", "uoid"},
        {"POST", "/trade-service/v5/trade", R"({"attributes":{"trade_type":"open","offered_cards":["m1-copy1"],"preferred_cards":["m2"],"trade_message":4}})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + c.body);
        const JsonReply reply = Call(c.method, c.target, token, std::string(c.body));
        EXPECT_EQ(reply.status, 400);
        const std::string message = reply.body.value("message", "");
        EXPECT_FALSE(message.empty());
        if (c.named) EXPECT_NE(message.find(c.named), std::string::npos) << message;
    }
    EXPECT_EQ(Coins(token), 500) << "nothing was spent";
}

// AddWhole changes the counter in place and returns whether it did; a sum outside 64 bits leaves
// the old value. The edge is exact: MAX - 5 plus 5 is stored as MAX, while MAX plus 1 is refused.
TEST(RequestChecksTest, SumsThatWouldOverflowAreRefused) {
    constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
    const struct {
        ordered_json start;
        std::int64_t delta;
        bool added;
        std::int64_t after;
    } cases[] = {
        {500, 2'000'000, true, 2'000'500},
        {3'000'000'000LL, 3'000'000'000LL, true, 6'000'000'000LL},
        {MAX, 1, false, MAX},
        {MAX - 5, 5, true, MAX},
        {MIN, -1, false, MIN},
        {5, -7, true, -2},
        {"text", 7, true, 7},  // no whole number counts as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.dump() + " + " + std::to_string(c.delta));
        // The cases are const, so the addition works on a copy.
        ordered_json counter = c.start;
        EXPECT_EQ(AddWhole(counter, c.delta), c.added);
        EXPECT_EQ(counter.get<std::int64_t>(), c.after);
    }
}

// A missing key and a null both give the fallback, but a value that is present with the wrong type
// throws BadValue rather than falling back. The value 18,446,744,073,709,551,615 is an integer,
// yet too large for a signed 64-bit one.
TEST(RequestChecksTest, WholeNumbersAreCheckedForTypeAndRange) {
    const ordered_json object = {{"n", 42}, {"big", 9'000'000'000LL}, {"text", "42"}, {"real", 1.5}, {"huge", 18'446'744'073'709'551'615ULL},
                                 {"none", nullptr}};
    EXPECT_EQ(WholeAt(object, "n", 0), 42);
    EXPECT_EQ(WholeAt(object, "big", 0), 9'000'000'000LL);
    EXPECT_EQ(WholeAt(object, "missing", 7), 7);
    EXPECT_EQ(WholeAt(object, "none", 7), 7);
    for (const char* key : {"text", "real", "huge"}) EXPECT_THROW(WholeAt(object, key, 0), BadValue) << key;
    // The optional bounds are inclusive: 42 passes with an upper bound of 42 and throws with 41.
    EXPECT_EQ(WholeAt(object, "n", 0, 0, 42), 42);
    EXPECT_THROW(WholeAt(object, "n", 0, 0, 41), BadValue);
    EXPECT_THROW(TextValue(object, "n"), BadValue);
    EXPECT_EQ(TextValue(object, "text"), "42");
}

}  // namespace
}  // namespace devserver::testing
