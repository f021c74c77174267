/*
 * Covers the requests for another user's cards: the address of each list, the filter sent with the
 * full card list, and what a refused wish list does. Requests are recorded as soon as a call is
 * made, so addresses are checked before Frames() runs, while callbacks, alerts and the clock are
 * checked after it.
 */
#include "social/SocialEndpointFixture.h"

#include "src/model/Card.h"
#include "src/model/FilterBody.h"
#include "src/social/profile/FriendCardsAPI.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::HttpMethod;

// Another user's cards, with the shop's address the album uses too.
struct FriendCardsEndpointsTest : SocialEndpointTest {
    // The base constructor has already installed its addresses, so this copies the current
    // configuration and changes one field; starting from a blank one would lose the others.
    FriendCardsEndpointsTest() {
        AppConfig config = *AppConfig::Instance();
        config.remoteConfigURLForPurchaseWithCoin = "http://shop.test";
        AppConfig::SetInstance(config);
    }
    // Body of the latest request; a request without a body reads as empty text.
    std::string LastBody() const {
        const auto& request = http->Requests().back();
        return request.body ? std::string(request.body->begin(), request.body->end()) : "";
    }
};

TEST_F(FriendCardsEndpointsTest, EachListAsksItsAddressWithTheUserEncoded) {
    AnswerAll(R"({"status":200,"message":"ok","data":[]})");
    const struct {
        std::function<void()> send;
        const char* url;
    } cases[] = {
        {[&] { FriendCardsAPI(&api).GetFriendAllWishlistCards("u 7", "5", nullptr); },
         "http://shop.test/wishlist/u%207?t=5&l=60"},
        {[&] { FriendCardsAPI(&api).GetOtherUserShowcaseCards("u9", nullptr); },
         "http://shop.test/user-inventory/showcase/user/u9/cards"},
    };
    // The user id is encoded as a path segment, so "u 7" becomes u%207, and the cursor "5" goes
    // out as t=5 with a page size of 60. Frames() closes each round so that one call is finished
    // before the next starts.
    for (const auto& c : cases) {
        c.send();
        ASSERT_FALSE(http->Requests().empty()) << c.url;
        EXPECT_EQ(http->Requests().back().method, HttpMethod::Get) << c.url;
        EXPECT_EQ(http->Requests().back().url, c.url);
        EXPECT_NE(engine::FindHeader(http->Requests().back().headers, "signature"), nullptr) << c.url;
        Frames();
    }
}

TEST_F(FriendCardsEndpointsTest, AllCardsAskWithoutTheVaultAndEchoTheKeyword) {
    AnswerAll(R"({"status":200,"message":"ok","data":[{"card_id":"c1"}]})");
    FilterBody friends;
    // The reply carries no keyword, so the "k" the callback receives has to come from the filter
    // that was sent.
    friends.attributes.keyword = "k";
    std::vector<std::string> friendKeywords;
    FriendCardsAPI(&api).GetFriendAllCards(true, friends, "f1", "0", [&](bool, std::vector<Card>, std::string keyword, bool) {
        friendKeywords.push_back(keyword);
    });
    EXPECT_EQ(http->Requests().back().url, "http://shop.test/v6/user/cards?u_id=f1&p=0&l=60");
    // Checked on both sides: the caller's own filter reads false after the call, and so does the
    // JSON that went out.
    EXPECT_FALSE(friends.attributes.safe_cards);
    EXPECT_NE(LastBody().find(R"("safe_cards":false)"), std::string::npos);
    Frames();
    EXPECT_EQ(friendKeywords, std::vector<std::string>{"k"});
}

TEST_F(FriendCardsEndpointsTest, ARefusedWishListAlertsAndMovesTheClock) {
    // The script matches the whole address, so the empty cursor must still be sent as "t=".
    http->Script(HttpMethod::Get, "http://shop.test/wishlist/f1?t=&l=60",
                 engine::FakeReply::Text(R"({"status":500,"message":"no","timestamp":"1760000000","data":[]})"));
    std::vector<std::string> seen;
    // The timeout flag is added to the text so that a refusal reported as a timeout would fail the
    // comparison below.
    FriendCardsAPI(&api).GetFriendAllWishlistCards("f1", "", [&](bool ok, std::vector<Card>, bool isTimeout) {
        seen.push_back(std::string(ok ? "friend ok" : "friend failed") + (isTimeout ? " timeout" : ""));
    });
    Frames();
    // The timestamp arrives as quoted text and ends up as a number.
    EXPECT_EQ(api.currentTimestamp, 1760000000);  // the failure moved the clock too
    EXPECT_EQ(seen, std::vector<std::string>{"friend failed"});
    EXPECT_EQ(alerts, std::vector<std::string>{"Warning: no"});
}

}  // namespace
}  // namespace game::testing
