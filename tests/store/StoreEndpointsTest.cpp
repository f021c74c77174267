/*
 * Pins down what the store, pack and hub calls send and how they report what comes back. The
 * request tests run tables of calls and inspect the last request on the fake client, with no need
 * for a reply. The reply tests script an answer, make the calls and run the frames before they
 * look at results, alerts or the server clock. All calls of a test go through one handler, so the
 * clock carries over from one step to the next.
 */
#include "store/StoreEndpointFixture.h"

#include "src/model/DealRecords.h"
#include "src/model/PackRecords.h"
#include "src/model/BoxData.h"
#include "src/store/brands/BrandRecords.h"
#include "src/model/CoinsBundle.h"
#include "src/core/HubAPI.h"
#include "src/core/packs/PacksAPI.h"
#include "src/store/StoreAPI.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::HttpMethod;

// One row of the address table. The call is stored as a function of the handler, so the table can
// be built first and run in a loop, and the name marks the failing row.
struct Sent {
    std::string name;
    std::function<void(APIHandler&)> call;
    HttpMethod method;
    std::string url;
};

// A pack whose opening goes to the v4 address with a body of its own. The expected body in the
// next test spells out these values, so the two change together.
PackDetail DynamicPack() {
    PackDetail pack;
    pack.pack_type = "dynamic";
    pack.dynamic_no_of_cards = 5;
    pack.collection_ids = {"c1", "c2"};
    pack.pack_id = "p";
    return pack;
}

// Arguments are encoded one by one: "b&1" becomes b%261, the deal id "d/1" becomes d%2F1, and the
// blank and the colon of a time become %20 and %3A. The spelling of the VIP flag is part of each
// address: the pack list writes true and false, the box list True and False.
TEST_F(StoreEndpointTest, EachOperationAsksItsOwnUrlWithItsArgumentsEncoded) {
    PackCollectionBody body;
    body.attributes.coll_ids = {"c1"};
    // The chase rows differ in the four flags after the limit. With the second flag set the query
    // names the collection, and without it asks for type=contest. In the collection form a first
    // flag of false writes vip=false and true leaves the key out, while the contest row writes
    // vip=True. The last two flags, both set in the first chase row, bring in the onboarding and
    // dynamic types.
    const std::vector<Sent> cases = {
        {"banners", [](APIHandler& a) { HubAPI(&a).GetBannersData("ads", nullptr); }, HttpMethod::Get, "http://banners.test/b?type=ads"},
        {"home deal", [](APIHandler& a) { StoreAPI(&a).GetDealsData(nullptr); }, HttpMethod::Get, "http://deals.test/home"},
        {"owned packs", [](APIHandler& a) { StoreAPI(&a).GetUserPacks("2024-01-02 10:00", 20, nullptr); }, HttpMethod::Get,
         "http://shop.test/v2/user/packs?t=2024-01-02%2010%3A00&l=20"},
        {"brands", [](APIHandler& a) { StoreAPI(&a).GetAllBrands("0", "100", nullptr); }, HttpMethod::Get,
         "http://brand.test/latestBrands?t=0&l=100&dynamic=1"},
        {"packs", [body](APIHandler& a) { StoreAPI(&a).GetPacks(true, body, "0", "b&1", "100", "false", nullptr); }, HttpMethod::Post,
         "http://brand.test/v4/unLockedPacks?t=0&brandId=b%261&l=100&vip=false"},
        {"VIP packs", [body](APIHandler& a) { StoreAPI(&a).GetPacks(true, body, "0", "b1", "100", "true", nullptr); }, HttpMethod::Post,
         "http://brand.test/v4/unLockedPacks?t=0&brandId=b1&l=100&vip=true"},
        {"boxes", [](APIHandler& a) { StoreAPI(&a).GetBoxList("0", "b1", "100", false, nullptr); }, HttpMethod::Get,
         "http://stage.test/v2/box?t=0&brandId=b1&l=100&vip=False"},
        {"VIP boxes", [](APIHandler& a) { StoreAPI(&a).GetBoxList("0", "b1", "100", true, nullptr); }, HttpMethod::Get,
         "http://stage.test/v2/box?t=0&brandId=b1&l=100&vip=True"},
        {"coins", [](APIHandler& a) { StoreAPI(&a).GetStoreCoinsList(nullptr); }, HttpMethod::Get, "http://stage.test/v2/coinBundle"},
        {"dynamic purchase", [](APIHandler& a) { StoreAPI(&a).PurchaseDynamicPackWithCoins(true, {}, nullptr); }, HttpMethod::Post,
         "http://shop.test/v4/buy/with/coin"},
        {"pack purchase", [](APIHandler& a) { StoreAPI(&a).PurchasePackWithCoins(true, "{}", nullptr); }, HttpMethod::Post,
         "http://shop.test/v3/buy/with/coin"},
        {"box purchase", [](APIHandler& a) { StoreAPI(&a).PurchaseBoxWithCoins(true, "{}", nullptr); }, HttpMethod::Post,
         "http://shop.test/v3/buy/with/coin"},
        {"opening", [](APIHandler& a) { PacksAPI(&a).UpdatePackStatusForPackId(false, {"a"}, {}, nullptr); }, HttpMethod::Put,
         "http://shop.test/v3/user/packs"},
        {"dynamic opening", [](APIHandler& a) { PacksAPI(&a).UpdatePackStatusForPackId(false, {}, DynamicPack(), nullptr); },
         HttpMethod::Put, "http://shop.test/v4/user/packs"},
        {"chase packs", [body](APIHandler& a) { StoreAPI(&a).GetChaseCardPacks(true, body, "0", "c", "100", false, true, true, true, nullptr); },
         HttpMethod::Post, "http://brand.test/v4/unLockedPacks?t=0&col_id=c&l=100&vip=false&type=onboarding_pack&type=dynamic"},
        {"VIP chase packs", [body](APIHandler& a) { StoreAPI(&a).GetChaseCardPacks(true, body, "0", "c", "100", true, true, false, false, nullptr); },
         HttpMethod::Post, "http://brand.test/v4/unLockedPacks?t=0&col_id=c&l=100"},
        {"contest packs", [body](APIHandler& a) { StoreAPI(&a).GetChaseCardPacks(true, body, "0", "c", "100", true, false, false, false, nullptr); },
         HttpMethod::Post, "http://brand.test/v4/unLockedPacks?t=0&type=contest&l=100&vip=True"},
        {"store deals", [](APIHandler& a) { StoreAPI(&a).GetStoreDealsData(20, nullptr); }, HttpMethod::Get,
         "http://deals.test/store?deal_type=2&limit=20"},
        {"deal count", [](APIHandler& a) { StoreAPI(&a).GetDealAvailableCount("d/1", nullptr); }, HttpMethod::Get,
         "http://stage.test/getDealCnt/d%2F1"},
    };
    for (const Sent& c : cases) {
        // The request is recorded during the call itself, so it can be read without running any
        // frames.
        c.call(api);
        ASSERT_FALSE(http->Requests().empty()) << c.name;
        EXPECT_EQ(Last().url, c.url) << c.name;
        EXPECT_EQ(Last().method, c.method) << c.name;
    }
}

TEST_F(StoreEndpointTest, BodiesAreWrittenWithTheirKeysInOrder) {
    struct Case {
        std::string name;
        std::function<void(APIHandler&)> call;
        std::string body;
    };
    // The remaining count, com_per and both group lists are left unset to show that they are still
    // written, as 0 and as empty lists.
    DynamicPackData dynamic;
    dynamic.dynamic_no_of_cards = 3;
    dynamic.item_id = "i1";
    dynamic.type = "pack";
    dynamic.quantity = 2;
    dynamic.is_dynamic = 1;
    dynamic.collection_ids = {"c1"};
    PackDetail fotl = DynamicPack();
    // It has collection ids but no dynamic type, so its opening must use the list of pack ids and
    // leave the collection out.
    PackDetail regular;
    regular.collection_ids = {"ignored"};
    // An opening without ids writes null, not an empty list. The dynamic opening drops the owned
    // id "unused" and writes its card count as the text "5", whereas the dynamic purchase writes
    // the number 3. The is_fotl key appears in the row whose first argument is true. The text of a
    // pack purchase is passed on exactly as the caller gave it.
    const std::vector<Case> cases = {
        {"two owned packs", [regular](APIHandler& a) { PacksAPI(&a).UpdatePackStatusForPackId(false, {"a", "b"}, regular, nullptr); },
         R"({"attributes":{"pack_ids":["a","b"],"is_opened":1}})"},
        {"no owned packs", [](APIHandler& a) { PacksAPI(&a).UpdatePackStatusForPackId(false, {}, {}, nullptr); },
         R"({"attributes":{"pack_ids":null,"is_opened":1}})"},
        {"a dynamic pack for the fotl", [fotl](APIHandler& a) { PacksAPI(&a).UpdatePackStatusForPackId(true, {"unused"}, fotl, nullptr); },
         R"({"attributes":{"dynamic_no_of_cards":"5","collection_ids":["c1","c2"],"pack_id":"p","is_opened":1,"is_fotl":true}})"},
        {"a dynamic purchase", [dynamic](APIHandler& a) { StoreAPI(&a).PurchaseDynamicPackWithCoins(true, dynamic, nullptr); },
         R"({"dynamic_no_of_cards":3,"item_id":"i1","type":"pack","quantity":2,"remaining_count":0,"com_per":0,)"
         R"("is_dynamic":1,"unlockedGroups":[],"collection_ids":["c1"],"group_ids":[]})"},
        {"an unfilled pack query", [](APIHandler& a) { StoreAPI(&a).GetPacks(true, {}, "0", "b", "100", "false", nullptr); },
         R"({"attributes":{"coll_ids":[],"group_id":""}})"},
        {"the caller's purchase text", [](APIHandler& a) { StoreAPI(&a).PurchasePackWithCoins(true, R"({"attributes":{"q":1}})", nullptr); },
         R"({"attributes":{"q":1}})"},
    };
    for (const Case& c : cases) {
        c.call(api);
        // Bodies are compared as whole texts, so the order of keys and the difference between 5
        // and "5" both count.
        EXPECT_EQ(Body(Last()), c.body) << c.name;
    }
}

TEST_F(StoreEndpointTest, EmptyRepliesFailEachOperationItsOwnWay) {
    // An empty body stands for a reply with nothing to parse.
    AnswerAll("");
    std::vector<std::string> got;
    StoreAPI(&api).GetAllBrands("0", "100", [&](bool ok, int status, std::optional<BrandData> data) {
        got.push_back("brands " + std::to_string(ok) + " " + std::to_string(status) + " " + std::to_string(data.has_value()));
    });
    StoreAPI(&api).GetStoreCoinsList([&](bool ok, int status, std::vector<CoinsBundle> list) {
        got.push_back("coins " + std::to_string(ok) + " " + std::to_string(status) + " " + std::to_string(list.size()));
    });
    StoreAPI(&api).GetUserPacks("0", 100, [&](bool ok, std::vector<PackDetail> list, int count, bool isTimeout) {
        got.push_back("owned " + std::to_string(ok) + " " + std::to_string(list.size()) + " " + std::to_string(count) + " " +
                      std::to_string(isTimeout));
    });
    PacksAPI(&api).UpdatePackStatusForPackId(false, {"a"}, {}, [&](bool ok, std::vector<Card> cards) {
        got.push_back("opening " + std::to_string(ok) + " " + std::to_string(cards.size()));
    });
    Frames();
    // The brands report status 400 and no data, the coins status 0 and an empty list. The owned
    // packs report no packs, a count of 0 and a timeout, and the opening no cards. The callbacks
    // come in the order of the calls, and none of these failures raises an alert.
    EXPECT_EQ(got, (std::vector<std::string>{"brands 0 400 0", "coins 0 0 0", "owned 0 0 0 1", "opening 0 0"}));
    EXPECT_TRUE(alerts.empty());
}

TEST_F(StoreEndpointTest, ARefusedPackPurchaseWarnsAndARefusedBoxPurchaseHandsOnItsReply) {
    // One refusal serves both purchases. Its time stamp is a text instead of a number, and the
    // message must still be read.
    AnswerAll(R"({"status":400,"message":"Sold out","timestamp":"1700000000",)"
              R"("error_object":{"pack_count":5,"box_created_count":9,"box_sold_count":9}})");
    // The starting values are the opposite of what is expected: a callback that did not run would
    // leave the timeout empty and packReply true, and the checks below would fail.
    std::optional<bool> packTimeout;
    bool packReply = true;
    StoreAPI(&api).PurchasePackWithCoins(true, "{}", [&](bool ok, std::optional<PackPurchaseResponse> reply, bool isTimeout) {
        EXPECT_FALSE(ok);
        packReply = reply.has_value();
        packTimeout = isTimeout;
    });
    std::optional<BoxPurchaseResponse> boxReply;
    StoreAPI(&api).PurchaseBoxWithCoins(true, "{}", [&](bool ok, std::vector<PackDetail> packs, std::optional<BoxPurchaseResponse> reply, bool) {
        EXPECT_FALSE(ok);
        EXPECT_TRUE(packs.empty());
        boxReply = std::move(reply);
    });
    Frames();
    EXPECT_FALSE(packReply);
    EXPECT_EQ(packTimeout, false);
    // The box purchase fails as well but still hands over the reply, so its caller can read how
    // many boxes were created and sold. The pack purchase keeps the reply back and gives only the
    // flags.
    ASSERT_TRUE(boxReply);
    EXPECT_EQ(boxReply->message, "Sold out");
    EXPECT_EQ(boxReply->error_object.box_created_count, 9);
    EXPECT_EQ(boxReply->error_object.box_sold_count, 9);
    // One warning for each purchase, in the server's words.
    EXPECT_EQ(alerts, (std::vector<std::string>{"Warning: Sold out", "Warning: Sold out"}));
}

TEST_F(StoreEndpointTest, TheServerClockFollowsOnlyTheRepliesThatFeedIt) {
    // The deal list carries both kinds of stamp and is accepted, yet it must leave the clock
    // alone.
    AnswerAll(R"({"status":200,"message":"","timestamp":1800000000,"ts":1800000000000,"data":[]})");
    StoreAPI(&api).GetStoreDealsData(20, nullptr);
    Frames();
    EXPECT_NE(api.GetCurrentTimeStamp(), 1800000000);

    // The owned packs set the clock even when the status refuses the request, so the stamp counts
    // apart from success.
    AnswerAll(R"({"status":500,"message":"Busy","timestamp":1700000500,"data":[]})");
    StoreAPI(&api).GetUserPacks("0", 100, nullptr);
    Frames();
    EXPECT_EQ(api.GetCurrentTimeStamp(), 1700000500);

    // The clock has to keep the value of the step before, so these steps depend on their order.
    AnswerAll(R"({"status":200,"message":"","timestamp":0,"data":{"brands":[]}})");
    StoreAPI(&api).GetAllBrands("0", "100", nullptr);
    Frames();
    EXPECT_EQ(api.GetCurrentTimeStamp(), 1700000500);  // a zero time stamp is none
}

TEST_F(StoreEndpointTest, RepliesReachTheirCallbacksWithTheirPayloads) {
    // Picks the payload by a part of the address, so the three calls can be pending together and
    // each still gets its own data.
    http->SetHandler([](const engine::HttpRequest& request) {
        std::string data = "[]";
        if (request.url.find("latestBrands") != std::string::npos)
            data = R"({"brands":[{"_id":"b1","brand_name":"ONE","coll_ids":["c"]}],"pack_brand_ids":["b1"]})";
        // The text closes the list itself and adds a second key. Once spliced in, "count":7 stands
        // beside "data" in the reply and not inside it.
        if (request.url.find("user/packs") != std::string::npos) data = R"([{"pack_id":"o1"}],"count":7)";
        if (request.url.find("getDealCnt") != std::string::npos) data = R"({"_id":"d","deal_avail_cnt":4})";
        return engine::FakeReply::Text(R"({"status":200,"message":"","timestamp":1700000000,"data":)" + data + "}");
    });
    std::optional<BrandData> brands;
    StoreAPI(&api).GetAllBrands("0", "100", [&](bool ok, int status, std::optional<BrandData> data) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(status, 200);
        brands = std::move(data);
    });
    // Starts at -1, a count the replies do not contain, so a callback that did not run cannot pass
    // for an answer.
    int owned = -1;
    StoreAPI(&api).GetUserPacks("0", 100, [&](bool ok, std::vector<PackDetail> packs, int count, bool) {
        EXPECT_TRUE(ok);
        ASSERT_EQ(packs.size(), 1u);
        EXPECT_EQ(packs[0].pack_id, "o1");
        owned = count;
    });
    int available = -1;
    StoreAPI(&api).GetDealAvailableCount("d", [&](bool ok, int count) {
        EXPECT_TRUE(ok);
        available = count;
    });
    Frames();
    ASSERT_TRUE(brands);
    ASSERT_EQ(brands->brands.size(), 1u);
    EXPECT_EQ(brands->brands[0].coll_ids, std::vector<std::string>{"c"});
    EXPECT_EQ(brands->pack_brand_ids, std::vector<std::string>{"b1"});
    EXPECT_EQ(owned, 7);
    EXPECT_EQ(available, 4);
}

// A deal id of "", "." or ".." is refused at once, exactly once, and nothing is sent.
TEST_F(StoreEndpointTest, ADealIdThatNamesNoSegmentIsRefusedBeforeAnyRequest) {
    // A request that did go out would bring back a count of 3 and the answer "13", not the "00" of
    // a refusal.
    AnswerAll(R"({"status":200,"data":{"deal_avail_cnt":3}})");
    // The id forms the last segment of the path. An empty one leaves no segment, and URL rules
    // resolve the dots away, so "/getDealCnt/.." would end up at "/".
    for (const char* id : {"", ".", ".."}) {
        std::vector<std::string> answers;
        StoreAPI(&api).GetDealAvailableCount(id, [&](bool ok, int left) {
            answers.push_back(std::to_string(ok) + std::to_string(left));
        });
        // Run before the check so that a second, late answer would show up in the list as well.
        Frames();
        EXPECT_EQ(answers, std::vector<std::string>{"00"}) << '"' << id << '"';
    }
    EXPECT_TRUE(http->Requests().empty());
}

}  // namespace
}  // namespace game::testing
