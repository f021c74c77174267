/*
 * Opens the store scene against prepared server replies and checks which tab is on, how the brand,
 * box and coin lists are ordered, and what appears when a list fails or is empty. The fixture sets
 * the brand address before the hub is initialized, a test picks the brand and coin replies, and
 * OpenStore then switches the scene and waits for it. A deep link travels in the scene's table and
 * decides which entry is moved to the front and highlighted.
 */
#include "core/hub/HubFixture.h"

#include "src/core/routing/Others.h"
#include "src/store/brands/BrandItem.h"
#include "src/store/coins/StoreCoinsItem.h"
#include "src/store/coins/StoreCoinsScrollView.h"
#include "src/store/brands/StoreListPanels.h"
#include "src/store/screen/StoreView.h"
#include "src/core/services/PopUps.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Both addresses are compared whole, so a changed parameter, or even another order of parameters,
// no longer gets the prepared reply.
constexpr char BRANDS_URL[] = "http://test/store-brand/latestBrands?t=0&l=100&dynamic=1";
constexpr char COINS_URL[] = "http://test/catalogue/v2/coinBundle";

// The brands come in the order 3, 1, 2, so a list that merely kept the reply's order would be
// noticed. The VIP ids differ in number, one for packs and two for boxes, because the VIP tab
// chooses between them.
const std::string BRANDS = R"({"status":200,"message":"","timestamp":1700000000,"data":{"brands":[)"
                           R"({"_id":"b3","brand_name":"THREE","brand_order":3},)"
                           R"({"_id":"b1","brand_name":"ONE","brand_order":1},)"
                           R"({"_id":"b2","brand_name":"TWO","brand_order":2}],)"
                           R"("pack_brand_ids":["b1","b2","b3"],"box_brand_ids":["b1","b2","b3"],)"
                           R"("vip_pack_brand_ids":["b1"],"vip_box_brand_ids":["b2","b3"]}})";
const std::string COINS = R"({"status":200,"message":"","timestamp":"1700000000","data":[)"
                          R"({"_id":"c1","bundle_name":"Stack","no_of_coins":500,"price":0.99},)"
                          R"({"_id":"c5","bundle_name":"Chest","no_of_coins":3000,"price":4.99}]})";
// The box x1 stands second, so a link to it has a visible effect when it moves to the front.
const std::string BOXES = R"({"status":200,"message":"","timestamp":1700000000,"data":[)"
                          R"({"_id":"x2","box_name":"Small"},{"_id":"x1","box_name":"Big"}]})";

class StoreViewTest : public HubTest {
protected:
    StoreViewTest() {
        AppConfig config = Config();
        // The changed configuration must be in place before Initialize, so that what is set up
        // there already finds the brand address.
        config.remoteConfigURLForStoreBrand = "http://test/store-brand";
        AppConfig::SetInstance(config);
        Initialize();
    }
    void Answer(const std::string& brands, const std::string& coins) {
        // The replies are captured by value because the handler is still called long after the
        // arguments of Answer are gone.
        http->SetHandler([brands, coins](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            if (request.url == BRANDS_URL) return engine::FakeReply::Text(brands);
            if (request.url == COINS_URL) return engine::FakeReply::Text(coins);
            // Only a part is compared here, since the brand id and the VIP flag in a box request
            // vary from one cell to another.
            if (request.url.find("/v2/box?") != std::string::npos) return engine::FakeReply::Text(BOXES);
            return std::nullopt;
        });
    }
    // Opens the store with the deep link's hand-over; true once it reported itself ready.
    [[nodiscard]] bool OpenStore(std::optional<Others> link = std::nullopt, int tab = 0) {
        KeyValueTable table{{SceneController::LOAD_TAB, tab}};
        // Without a link the table has no DATA entry at all, while the tab is passed either way.
        if (link) table.emplace(SceneController::DATA, *link);
        scenes().SwitchScene(SceneType::StoreScene, table);
        // The scene's data is cleared once the store is ready, so waiting for the StoreView alone
        // would let a test read lists that are not filled yet.
        return harness.StepUntil([&] { return !scenes().Data && Store(); }, 15);
    }
    // Null while no store is open. The tests follow the pointer only after OpenStore has returned
    // true.
    StoreView* Store() const { return engine::GameObject::FindObjectOfType<StoreView>(); }
    static std::vector<std::string> Ids(const std::vector<BrandDetail>& brands) {
        std::vector<std::string> ids;
        for (const auto& brand : brands) ids.push_back(brand._id);
        return ids;
    }
    // Collects all tabs that are on, so a comparison with a single index also proves that the
    // others are off.
    std::vector<int> TabsOn() const {
        std::vector<int> on;
        for (std::size_t i = 0; i < Store()->allTabs.size(); ++i)
            if (Store()->allTabs[i]->isOn()) on.push_back(static_cast<int>(i));
        return on;
    }
};

// The packs follow brand_order and not the order of the reply. The VIP tab shows b2 and b3, since
// two box brands outnumber the one pack brand.
TEST_F(StoreViewTest, WithoutALinkTheStoreOpensOnPacksWithTheBrandsInTheirOrder) {
    Answer(BRANDS, COINS);
    ASSERT_TRUE(OpenStore());
    StoreView& store = *Store();
    EXPECT_EQ(TabsOn(), std::vector<int>{0});
    EXPECT_EQ(Ids(store.packsTableView->items), (std::vector<std::string>{"b1", "b2", "b3"}));
    EXPECT_EQ(Ids(store.vipTableView->items), (std::vector<std::string>{"b2", "b3"}));  // more VIP box brands
    EXPECT_TRUE(store.packsTableView->gameObject().activeInHierarchy());
    EXPECT_EQ(store.coinsTableView->bundles.size(), 2u);
}

TEST_F(StoreViewTest, ABoxesLinkFeaturesItsBrandOpensItsTabAndHighlightsItsBox) {
    Answer(BRANDS, COINS);
    Others link;
    link.t = "store_boxes";
    link.bId = "b2";
    link.pId = "x1";
    ASSERT_TRUE(OpenStore(link, 1));
    StoreView& store = *Store();
    EXPECT_EQ(TabsOn(), std::vector<int>{1});
    EXPECT_EQ(store.drivenFrom, "Deeplink");
    // Only the linked brand moves: b2 goes to the front, and b1 and b3 keep their order behind it.
    EXPECT_EQ(Ids(store.boxesTableView->items), (std::vector<std::string>{"b2", "b1", "b3"}));
    EXPECT_TRUE(store.boxesTableView->items.front().isHighlight);
    EXPECT_TRUE(store.boxesTableView->gameObject().activeInHierarchy());
    EXPECT_FALSE(store.packsTableView->gameObject().activeInHierarchy());

    // The last brand cell asked for its boxes and put the linked one first.
    ASSERT_TRUE(harness.StepUntil([&] { return store._packsList->GetComponentInChildren<StoreBoxScrollView>() != nullptr; }, 2));
    bool asked = false;
    // The brand is b3 because it ends the list b2, b1, b3. The flag has to be written as False
    // with a capital letter, as the address is compared whole.
    for (const auto& url : RequestedUrls()) asked = asked || url == "http://test/catalogue/v2/box?t=0&brandId=b3&l=100&vip=False";
    EXPECT_TRUE(asked);
    auto* boxes = store._packsList->GetComponentInChildren<StoreBoxScrollView>();
    ASSERT_FALSE(boxes->items.empty());
    EXPECT_EQ(boxes->items.front()._id, "x1");
    EXPECT_TRUE(boxes->items.front().isHighlight);
}

// c5 is second in the reply and must come first in the list. The brand lists arrive in this test
// too, and they must leave tab 2 on.
TEST_F(StoreViewTest, ACoinsLinkFeaturesItsBundleAndTheBrandsDoNotChooseTheTab) {
    Answer(BRANDS, COINS);
    Others link;
    link.t = "store_coins";
    link.pId = "c5";
    ASSERT_TRUE(OpenStore(link, 2));
    StoreView& store = *Store();
    EXPECT_EQ(TabsOn(), std::vector<int>{2});
    ASSERT_EQ(store.coinsTableView->bundles.size(), 2u);
    EXPECT_EQ(store.coinsTableView->bundles.front()._id, "c5");
    EXPECT_TRUE(store.coinsTableView->bundles.front().isHighlight);
    EXPECT_TRUE(store.coinsTableView->gameObject().activeInHierarchy());
    EXPECT_FALSE(store.wipText->gameObject().activeSelf());
}

// An empty body leads to the standard alert alone, while a reply with status 500 first shows a
// warning of its own, which makes two. The coin list is answered properly in both rounds.
TEST_F(StoreViewTest, FailedListsStillOpenTheStoreWithTheStandardAlert) {
    for (const std::string& reply : {std::string(), std::string(R"({"status":500,"message":"Down","timestamp":"1"})")}) {
        Answer(reply, COINS);
        ASSERT_TRUE(OpenStore()) << reply;
        std::vector<std::string> titles;
        // Alerts are shown one at a time, so each is noted and removed to let the next appear. The
        // loop ends when none comes within the wait.
        while (harness.StepUntil([&] { return alerts().CurrentAlertView() != nullptr; }, 1)) {
            titles.push_back(alerts().CurrentAlertView()->ShownTitle());
            alerts().RemoveAlertWithoutCallBack();
        }
        EXPECT_EQ(titles.back(), "INFORMATION") << reply;
        EXPECT_EQ(titles.size(), reply.empty() ? 1u : 2u) << reply;  // the refusal's own warning first
        EXPECT_TRUE(Store()->packsTableView->items.empty());
        // The old store has to be gone before the next round, or Store() could find it and the
        // wait in OpenStore would mean nothing.
        scenes().SwitchScene(SceneType::HomeScene);
        ASSERT_TRUE(harness.StepUntil([&] { return !scenes().Data && !Store(); }, 15));
    }
}

TEST_F(StoreViewTest, AnEmptyCoinListSaysSoAsWrittenAndTheVipTabOffersCoinsOnce) {
    Answer(BRANDS, R"({"status":200,"message":"","timestamp":"1700000000","data":[]})");
    ASSERT_TRUE(OpenStore());
    StoreView& store = *Store();
    store.allTabs[2]->SetIsOn(true);
    harness.StepFrames(2);
    EXPECT_EQ(TabsOn(), std::vector<int>{2});
    EXPECT_TRUE(store.wipText->gameObject().activeSelf());
    EXPECT_EQ(store.wipText->text(), "Coins\nare not available");

    engine::GameObject* popUps = PopUps::Current().Parent();
    ASSERT_NE(popUps, nullptr);
    // Counts the panels by name among the direct children of the pop-up parent, so other pop-ups
    // do not disturb the result.
    auto coinPopUps = [&] {
        int count = 0;
        for (const auto& child : popUps->children()) count += child->name() == "CoinsPopUpPanel" ? 1 : 0;
        return count;
    };
    store.allTabs[3]->SetIsOn(true);
    harness.StepFrames(2);
    // Tab 3 is already on, so another tab has to go on in between for it to be chosen a second
    // time. The offer must not be added again.
    store.allTabs[0]->SetIsOn(true);
    store.allTabs[3]->SetIsOn(true);
    harness.StepFrames(2);
    EXPECT_EQ(coinPopUps(), 1);
}

}  // namespace
}  // namespace game::testing
