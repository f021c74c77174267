/*
 * Follows advert coins through the HTTP endpoints: a guest logs in, is credited two balances, sees
 * them in the user record and claims them as ordinary coins. The token from the login ties these
 * calls to one account. A second test makes the claim and the credit with an unknown token.
 */
#include "DevServerFixture.h"

#include "devserver/Endpoints.h"

#include <nlohmann/json.hpp>

#include <string>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

// The advert balances of an account: credited, read with the user record, claimed once.
class AdvertBalanceTest : public ProjectDataTest {
protected:
    // Parsing without exceptions turns a malformed reply into a non-object, so a failed login
    // gives an empty token, which the test asserts against.
    std::string LogInAsGuest() const {
        const ordered_json login = {{"loginType", "guest"}, {"guestId", "ads-guest"}};
        auto reply = ordered_json::parse(Request("POST", "/auth/login", {}, login.dump()).body, nullptr, false);
        return reply.is_object() ? reply["data"].value("token", "") : "";
    }
    // Returns the parsed body without the HTTP status, so the tests read the status field inside
    // the body.
    ordered_json Call(const std::string& method, const std::string& target, const std::string& token,
                      const std::string& body = "") const {
        return ordered_json::parse(Request(method, target, {{"Authorization", "Bearer " + token}}, body).body, nullptr, false);
    }
};

TEST_F(AdvertBalanceTest, ABalanceIsReadWithTheRecordAndClaimedAsCoinsOnce) {
    const std::string token = LogInAsGuest();
    ASSERT_FALSE(token.empty());
    Call("POST", "/rewards/advert-earned", token, R"({"offer_wall_coins":30,"video_ad_coins":20})");
    const ordered_json user = Call("GET", "/user-service/v4/user", token)["data"];
    // The two balances sit at different levels of the record: this one under score, the other at
    // the top.
    EXPECT_EQ(user["score"]["offer_wall_coins"], 30);
    EXPECT_EQ(user["video_ad_coins"], 20);

    const ordered_json first = Call("GET", "/rewards/video-ad-claim", token);
    EXPECT_EQ(first["status"], 200);
    // The starting 500 plus the credited 30 and 20.
    EXPECT_EQ(first["data"]["score"]["coins"], 550);
    EXPECT_EQ(first["data"]["score"]["offer_wall_coins"], 0);
    // A repeated claim (a RELOAD after a lost reply) finds nothing more.
    const ordered_json again = Call("GET", "/rewards/video-ad-claim", token);
    EXPECT_EQ(again["data"]["score"]["coins"], 550);
    const ordered_json after = Call("GET", "/user-service/v4/user", token)["data"];
    EXPECT_EQ(after["score"]["coins"], 550);
    EXPECT_EQ(after["video_ad_coins"], 0);
}

TEST_F(AdvertBalanceTest, WithoutASessionTheClaimIsTheSampleAndCreditsAreRefused) {
    // An unknown token still gets an answer here, with fixed sample coins, whereas the credit is
    // refused.
    EXPECT_EQ(Call("GET", "/rewards/video-ad-claim", "unknown")["data"]["score"]["coins"], 1250);
    EXPECT_EQ(Call("POST", "/rewards/advert-earned", "unknown", "{}")["status"], 401);
}

}  // namespace
}  // namespace devserver::testing
