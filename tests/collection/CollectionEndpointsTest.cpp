/*
 * Checks what the collection and card operations send and how they treat replies, with a fake HTTP
 * client in place of a server. Requests can be inspected as soon as an operation returns, while
 * callbacks are checked only after Frames has run. A table covers verb, address and body of the
 * operations. The later tests cover the filter body, the clock, alerts and callback results.
 * AnswerAll gives one reply to whatever is asked, and Script ties a reply to one verb and exact
 * URL.
 */
#include "CollectionFixture.h"

#include "src/model/CardBackDetail.h"
#include "src/model/CollectionCounters.h"
#include "src/model/CollectionLists.h"
#include "src/model/FilterBody.h"
#include "src/core/cards/CardsAPI.h"
#include "src/collection/CollectionAPI.h"
#include "src/core/mediacache/CollectionTreeAPI.h"

#include <functional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::HttpMethod;

// What one operation must send: url is the whole address with its query, and body is the exact
// text, empty for requests that carry none.
struct Expected {
    HttpMethod method;
    std::string url;
    std::string body;
};

class CollectionEndpointsTest : public CollectionTest {};

TEST_F(CollectionEndpointsTest, EveryOperationSendsItsVerbAddressAndBody) {
    // The cases below all pass a null callback, so handling this reply must also work when nobody
    // listens.
    AnswerAll(R"({"status":200,"message":"ok","data":[]})");
    CardBody cardBody;
    // Only keyword and groups are filled. The expected JSON still lists the unset keys, with empty
    // arrays and zeros.
    cardBody.attributes.keyword = "ann";
    cardBody.attributes.groups = {"g1"};
    Unlockbody unlock;
    unlock.attributes.groups = {"g1", "g2"};
    unlock.attributes.coll_id = {"c1"};
    FilterBody filter;
    // Ids and keywords must be percent-encoded: "c/1" becomes c%2F1 and so stays one path segment,
    // and "a b&c" becomes a%20b%26c and so stays one query value. Empty query values keep their
    // key, as in "t=". The lambdas hold the bodies above by reference, so those locals must
    // outlive this table.
    const std::vector<std::pair<std::function<void()>, Expected>> cases = {
        {[&] { CollectionTreeAPI(&api).GetAlbums("", "100", 0, nullptr); },
         {HttpMethod::Get, "http://stage.test/v3/latestAlbums?t=&l=100&filter=0", ""}},
        {[&] { CollectionAPI(&api).GetAllCollectionForAlbumId("a 1", "", "100", nullptr); },
         {HttpMethod::Get, "http://stage.test/v2/albums/a%201/collections?t=&l=100", ""}},
        {[&] { CollectionTreeAPI(&api).GetAllCollectionAndGroupForAlbumId("all", nullptr); },
         {HttpMethod::Get, "http://stage.test/v5/getAllCollections?album_id=all&dynamic=1", ""}},
        {[&] { CollectionAPI(&api).GetCollectionGroupForCollectionId("c/1", "", "100", nullptr); },
         {HttpMethod::Get, "http://stage.test/v2/collections/c%2F1?t=&l=100", ""}},
        {[&] { CardsAPI(&api).GetCollectionAndSubCollectionCounter(nullptr); },
         {HttpMethod::Get, "http://shop.test/v5/user/collection/sub/stats", ""}},
        {[&] { CollectionAPI(&api).GetAllUserCardsWithMeta(cardBody, true, "0", "2", nullptr); },
         {HttpMethod::Post, "http://stage.test/v3/fetchCardMetas?t=0&l=60&p=2",
          R"({"attributes":{"keyword":"ann","teams":[],"collections":[],"groups":["g1"],"positions":[],)"
          R"("sortBy":0,"sortOrder":0,"usr_crds_cnt":0}})"}},
        {[&] { CardsAPI(&api).ComplettionOfSubColelction(true, R"({"attributes":{"coll_id":"c1","group_id":"g1"}})", nullptr); },
         {HttpMethod::Put, "http://stage.test/v3/update-group-completion",
          R"({"attributes":{"coll_id":"c1","group_id":"g1"}})"}},
        {[&] { CardsAPI(&api).UpdateSubCollectionLockStatus(true, unlock, nullptr); },
         {HttpMethod::Put, "http://stage.test/v3/updateGroups",
          R"({"attributes":{"groups":["g1","g2"],"coll_id":["c1"]}})"}},
        {[&] { CollectionAPI(&api).ClaimSubCollectionCompletionReward("g1", "r&2", nullptr); },
         {HttpMethod::Get, "http://stage.test/group/g1/rule/r%262/claim", ""}},
        {[&] { CollectionAPI(&api).WishlistUserCard(true, "m1", nullptr); }, {HttpMethod::Post, "http://shop.test/user/wishlist/m1", ""}},
        {[&] { CollectionAPI(&api).RemoveWishlistUserCard("w1", nullptr); }, {HttpMethod::Delete, "http://shop.test/user/wishlist/w1", ""}},
        {[&] { CollectionAPI(&api).GetAllWishlistCard(3, nullptr); }, {HttpMethod::Get, "http://shop.test/user/wishlist?t=&l=60&p=3", ""}},
        {[&] { CollectionAPI(&api).GetUserCardsFromMeta(R"({"attributes":{"card_meta_id":"m1"}})", 0, 4, nullptr); },
         {HttpMethod::Post, "http://shop.test/v7/user/cards?p=0&l=4", R"({"attributes":{"card_meta_id":"m1"}})"}},
        {[&] { CollectionAPI(&api).AddKeepSafeUserCard("c1", nullptr); },
         {HttpMethod::Put, "http://shop.test/user-inventory/keepsafe/cards/c1", ""}},
        {[&] { CollectionAPI(&api).RemoveKeepSafeUserCard("c1", nullptr); },
         {HttpMethod::Delete, "http://shop.test/user-inventory/keepsafe/cards/c1", ""}},
        {[&] { CollectionAPI(&api).AddShowcaseUserCard("c2", nullptr); },
         {HttpMethod::Put, "http://shop.test/user-inventory/showcase/cards/c2", ""}},
        {[&] { CollectionAPI(&api).RemoveShowcaseUserCard("c2", nullptr); },
         {HttpMethod::Delete, "http://shop.test/user-inventory/showcase/cards/c2", ""}},
        {[&] { CardsAPI(&api).GetAllShowcaseCards(1, "a b&c", nullptr); },
         {HttpMethod::Get, "http://shop.test/user-inventory/showcase/cards?p=1&l=60&keyword=a%20b%26c", ""}},
        {[&] { CardsAPI(&api).GetAllKeepsafeCards(2, "", nullptr); },
         {HttpMethod::Get, "http://shop.test/user-inventory/keepsafe/cards?p=2&l=60&keyword=", ""}},
        {[&] { CardsAPI(&api).GetCardBackDetail("m1", nullptr); },
         {HttpMethod::Get, "http://back.test/api/cardback/details?cardId=m1", ""}},
        {[&] { CardsAPI(&api).GetUserShowcaseKeepsafeCount(nullptr); },
         {HttpMethod::Get, "http://inventory.test/user-inventory/showcase-keepsafe-count", ""}},
    };
    for (const auto& [send, expected] : cases) {
        // Counting from the current total proves that a case sends exactly one request, however
        // many came before.
        const std::size_t before = http->Requests().size();
        send();
        // This must stop the test, because without a new request Last() would describe an earlier
        // case.
        ASSERT_EQ(http->Requests().size(), before + 1) << expected.url;
        const engine::HttpRequest& request = Last();
        EXPECT_EQ(request.method, expected.method) << expected.url;
        EXPECT_EQ(request.url, expected.url);
        EXPECT_EQ(Body(request), expected.body) << expected.url;
        // Only the presence of the signature is checked, not its value. The URL in the message
        // names the failing case, as the loop has no other label.
        EXPECT_NE(engine::FindHeader(request.headers, "signature"), nullptr) << expected.url;
        // Lets this case's reply be handled before the next case sends its request.
        Frames();
    }
}

TEST_F(CollectionEndpointsTest, CardListsChangeTheCallersBodyAsTheServerExpects) {
    AnswerAll(R"({"status":200,"message":"ok","data":[{"card_id":"c1"}]})");
    // The numbers 4, 4, 1 become level, sortBy and sortOrder, as the expected body shows.
    FilterBody metas = CollectionAPI::GetFilterBody({}, {}, "c1", {}, {}, 4, 4, 1, {}, false);
    metas.attributes.keyword = "sam";
    std::vector<std::string> echoed;
    CollectionAPI(&api).GetAllUserCardMetas(metas, 2, 60, [&](bool ok, std::string keyword, std::vector<Card> cards, bool) {
        // Packs success, keyword and card count into one text, so a single comparison covers all
        // three and the number of calls.
        echoed.push_back(std::to_string(ok) + keyword + std::to_string(cards.size()));
    });
    EXPECT_EQ(Last().url, "http://meta.test/v4/user/cardMetas?p=2&l=60");
    // The caller's own object is examined after the call: filterBy is 1, and the collection "c1"
    // also stands as the one entry of collectionIds. The body sent must show the same values.
    EXPECT_EQ(metas.attributes.filterBy, 1);
    EXPECT_EQ(metas.attributes.collectionIds, std::vector<std::string>{"c1"});
    // The whole text is compared, so a renamed, missing or reordered key fails here. is_L_N is
    // true although the last argument of GetFilterBody was false, because the lock list is empty.
    EXPECT_EQ(Body(Last()),
              R"({"attributes":{"level":4,"keyword":"sam","albumNames":[],"teams":[],"collections":"c1",)"
              R"("collectionIds":["c1"],"groups":[],"positions":[],"sortBy":4,"sortOrder":1,"is_featured":false,)"
              R"("is_L_N":true,"filter_card_type":0,"usr_crds_cnt":0,"lock_type":[],"src_typ":"","filterBy":1,)"
              R"("safe_cards":true}})");

    FilterBody own;
    own.attributes.sortBy = 2;
    CollectionAPI(&api).GetAllUserCards(own, true, "3", nullptr);
    EXPECT_EQ(Last().url, "http://shop.test/v6/user/cards?p=3&l=60");
    // The plain card list leaves filterBy at 0, unlike the metas call above, so the two calls
    // cannot share one way of preparing the body.
    EXPECT_EQ(own.attributes.filterBy, 0);
    Frames();
    // "1sam1" reads as success, keyword "sam" and one card. The reply holds no keyword, so the
    // callback gets the one from the request.
    EXPECT_EQ(echoed, std::vector<std::string>{"1sam1"});
}

TEST_F(CollectionEndpointsTest, TheFilterBodyMarksLockListsAndKeepsEveryKey) {
    const FilterBody locked =
        CollectionAPI::GetFilterBody({"7"}, {"2024"}, "", {"g1"}, {"QB"}, 3, 1, 2, {"bid", "trade"}, false);
    // A lock list with entries turns is_L_N off. Here "bid" and "trade" give false.
    EXPECT_FALSE(locked.attributes.is_L_N);
    // Shows where each positional argument lands: 3, 1, 2 become level, sortBy and sortOrder, and
    // empty values keep their keys. Several arguments share a type, so the compiler would not
    // notice a swap.
    EXPECT_EQ(ToJsonText(locked),
              R"({"attributes":{"level":3,"keyword":"","albumNames":["2024"],"teams":["7"],"collections":"",)"
              R"("collectionIds":[],"groups":["g1"],"positions":["QB"],"sortBy":1,"sortOrder":2,"is_featured":false,)"
              R"("is_L_N":false,"filter_card_type":0,"usr_crds_cnt":0,"lock_type":["bid","trade"],"src_typ":"",)"
              R"("filterBy":0,"safe_cards":true}})");
    // With an empty lock list and true as the last argument, is_L_N is true as well.
    EXPECT_TRUE(CollectionAPI::GetFilterBody({}, {}, "", {}, {}, 0, 0, 1, {}, true).attributes.is_L_N);
}

TEST_F(CollectionEndpointsTest, RepliesReachTheCallbacksWithTheirDepartures) {
    // The timestamp is sent as text and is far from 0, so the check after the vault write would
    // notice if the clock had taken it.
    http->Script(HttpMethod::Put, "http://shop.test/user-inventory/keepsafe/cards/c1",
                 engine::FakeReply::Text(R"({"status":200,"timestamp":"1800000000"})"));
    // These two failures are carried by the status inside the JSON body. They differ in status so
    // that the clock and the alerts can be compared between them.
    http->Script(HttpMethod::Get, "http://back.test/api/cardback/details?cardId=m500",
                 engine::FakeReply::Text(R"({"status":500,"message":"down","timestamp":1750000000})"));
    http->Script(HttpMethod::Get, "http://back.test/api/cardback/details?cardId=m401",
                 engine::FakeReply::Text(R"({"status":401,"message":"again","timestamp":0})"));
    // An empty text is no JSON, so the callbacks must report failure without a body to read.
    http->Script(HttpMethod::Get, "http://inventory.test/user-inventory/showcase-keepsafe-count", engine::FakeReply::Text(""));
    http->Script(HttpMethod::Post, "http://shop.test/user/wishlist/m1", engine::FakeReply::Text(""));

    // Collects one entry per callback over the whole test, so the final comparison checks results,
    // order and that none ran twice.
    std::vector<std::string> seen;
    CollectionAPI(&api).AddKeepSafeUserCard("c1", [&](bool ok) { seen.push_back(ok ? "vault ok" : "vault failed"); });
    Frames();
    EXPECT_EQ(api.currentTimestamp, 0);  // a vault write leaves the clock as it was

    CardsAPI(&api).GetCardBackDetail("m500", [&](bool ok, std::optional<CardBackDetail> detail) {
        // A failure must bring neither ok nor a detail. Either one alone would record "back ok".
        seen.push_back(ok || detail ? "back ok" : "back failed");
    });
    Frames();
    // The clock moves to the reply's timestamp even though the call failed with 500, and that
    // status raises no alert.
    EXPECT_EQ(api.currentTimestamp, 1750000000);
    EXPECT_TRUE(alerts.empty());
    CardsAPI(&api).GetCardBackDetail("m401", [&](bool ok, std::optional<CardBackDetail>) { seen.push_back(ok ? "401 ok" : "401 failed"); });
    Frames();
    // Status 401 does raise an alert, built from the reply's message: "again" becomes "Warning:
    // again".
    EXPECT_EQ(alerts, std::vector<std::string>{"Warning: again"});

    CardsAPI(&api).GetUserShowcaseKeepsafeCount([&](bool ok, std::optional<ShowCaseKeepSafeData> data) {
        seen.push_back(ok || data ? "count ok" : "count failed");
    });
    // Sent before the count request has been answered, so both are pending when Frames runs.
    CollectionAPI(&api).WishlistUserCard(true, "m1", [&](bool ok) { seen.push_back(ok ? "wish ok" : "wish failed"); });
    Frames();
    // The wish is reported before the count although it was sent second. A change in how either
    // reply is delivered can break this order.
    EXPECT_EQ(seen, (std::vector<std::string>{"vault ok", "back failed", "401 failed", "wish failed", "count failed"}));
    EXPECT_EQ(alerts.size(), 1u);  // the 401; empty replies raise none
}

TEST_F(CollectionEndpointsTest, AnEmptyShowcaseAndTheCountersComeBackWhole) {
    // The script matches the full address, so the empty keyword must still be sent as "keyword=".
    http->Script(HttpMethod::Get, "http://shop.test/user-inventory/showcase/cards?p=1&l=60&keyword=",
                 engine::FakeReply::Text(R"({"status":200,"message":"ok","data":[]})"));
    http->Script(HttpMethod::Get, "http://shop.test/v5/user/collection/sub/stats",
                 engine::FakeReply::Text(R"({"status":200,"timestamp":1,"ts":2,"data":{"collection_counters":)"
                                         R"([{"_id":"x","cnt":3,"collection_id":"c1"}],"group_counters":)"
                                         R"([{"_id":"gc","cnt":2,"group_id":"g1","rule_ids":["r1"]}]}})"));
    std::vector<std::string> seen;
    CardsAPI(&api).GetAllShowcaseCards(1, "", [&](bool ok, std::vector<Card> cards, bool isTimeout) {
        // The expected "100" means ok, no cards and no timeout: an empty showcase is a success,
        // not an error.
        seen.push_back(std::to_string(ok) + std::to_string(cards.size()) + std::to_string(isTimeout));
    });
    CardsAPI(&api).GetCollectionAndSubCollectionCounter(
        [&](bool ok, std::vector<CollectionCounter> collections, std::vector<GroupCounter> groups) {
            // A failed assertion returns from this lambda only. Nothing is then pushed, so the
            // comparison at the end fails as well.
            ASSERT_TRUE(ok);
            ASSERT_EQ(groups.size(), 1u);
            // Joins one field of each level, "x", "g1" and "r1", into "xg1r1", which shows that
            // nested objects and the rule list were read.
            seen.push_back(collections[0]._id + groups[0].group_id + groups[0].rule_ids[0]);
        });
    Frames();
    EXPECT_EQ(seen, (std::vector<std::string>{"100", "xg1r1"}));
}

}  // namespace
}  // namespace game::testing
