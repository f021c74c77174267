/*
 * Checks one VIP store cell: its quantity stepper, the refusal of users without VIP, the purchase,
 * the flip and the countdown of an offer. The fixture builds the cell from its template, enables
 * VIP and starts with 600 coins; a test fills the cell with an item and calls its button actions
 * directly. A purchase goes from the buy button through an alert that has to be confirmed to a
 * POST, after which the coins are taken and the pack reveal or the box opens. What was sent is
 * read back from the recorded requests.
 */
#include "store/StorePurchaseFixture.h"

#include "src/core/navigation/SceneHandler.h"
#include "src/store/boxes/Box.h"
#include "src/store/cells/StoreCellTemplates.h"
#include "src/store/reveal/StorePackAnimationHandler.h"
#include "src/store/vip/StoreVIPItem.h"
#include "src/store/vip/VIPManager.h"
#include "src/core/services/Spinner.h"

#include "engine/resources/TemplateBuilder.h"

#include <string>

namespace game::testing {
namespace {

constexpr char STORE_VIP_ITEM_BUY_URL[] = "http://test/coins/v3/buy/with/coin";
constexpr char STORE_VIP_ITEM_OPEN_URL[] = "http://test/coins/v3/user/packs";
// The three pack_ids fit the three packs bought in the test. For a pack, pack_info is a single
// object.
const std::string STORE_VIP_ITEM_PURCHASE = R"({"status":200,"message":"OK","timestamp":1700000000,"data":{)"
                             R"("pack_info":{"_id":"p9","pack_name":"Gold"},"pack_ids":["o1","o2","o3"],)"
                             R"("achievement":{"xp":0,"coin":0}}})";
const std::string STORE_VIP_ITEM_CARDS = R"({"status":200,"message":"OK","timestamp":1700000000,"data":[)"
                          R"({"_id":"c1","card_name":"ONE","card_type":"base","card_limit":"99999"}]})";
// For a box, pack_info is an array with one entry per pack, and there is no pack_ids list.
const std::string BOX_BOUGHT = R"({"status":200,"message":"OK","timestamp":1700000000,"data":{)"
                               R"("pack_info":[{"_id":"o1"},{"_id":"o2"}]}})";

// The stock goes into total_count. The sold and used counts are left alone, so a test that wants
// fewer units available has to set them itself.
VIPData Item(int stock, double price, StoreItemType type = StoreItemType::Packs) {
    VIPData item;
    item._id = type == StoreItemType::Boxes ? "b3" : "p9";
    item.item_name = "Gold";
    item.type = type;
    item.price = price;
    item.price_type = "coins";
    item.total_count = stock;
    item.count = 5;
    item.description = "GOLD PACK OF FIVE";
    return item;
}

class StoreVIPItemTest : public StorePurchaseTest {
protected:
    StoreVIPItemTest() : StorePurchaseTest(600) {
        engine::TemplateBuilder b;
        cell = storeui::BuildVIPCell(b, CellParent("VipHolder")).GetComponent<StoreVIPItem>();
        // The manager is shared between tests, and one of them turns VIP off, so it is turned on
        // again for every test.
        VIPManager::Instance()->isUserVIPEnabled = true;
    }
    void Fill(const VIPData& item) { cell->SetData(item, "Store", hub->GetSceneHandler(), nullptr); }
    // Returns the body of the first matching request only, so a second purchase in the same test
    // would not be seen. An empty string is how the tests recognise that nothing was sent.
    std::string BodySent(const std::string& url) const {
        for (const auto& request : http->Requests())
            if (request.url == url && request.body) return std::string(request.body->begin(), request.body->end());
        return "";
    }
    int Coins() const { return hub->Data()->userDataModel->score.coins; }
    // A hidden popup counts as no notice, whatever text it still holds.
    std::string Notice() const { return cell->popup->activeSelf() ? cell->popupText->text() : ""; }
    // Confirms with the right button. The alert needs a few frames to appear, and the purchase is
    // not sent before it is confirmed.
    void Proceed() {
        cell->BuyButtonAction();
        Frames();
        ASSERT_NE(alerts().CurrentAlertView(), nullptr);
        alerts().CurrentAlertView()->RightButtonAction();
    }

    StoreVIPItem* cell = nullptr;
};

TEST_F(StoreVIPItemTest, TheStepperStopsAtTheCoinsTheStockOrTheLimitWithItsNotice) {
    struct Case {
        int stock, coins, presses;
        double price;
        const char* quantity;
        const char* notice;
    };
    // The quantity starts at 1. With 600 coins at 250 each, two presses reach 3, which costs 750;
    // the stepper stops on this first quantity that is too dear, and the coin notice wins although
    // the stock of 3 is reached as well. With 5000 coins the stock of 3 stops it, and with a stock
    // of 9 the limit of 5 does.
    const Case cases[] = {
        {3, 600, 2, 250, "3", "YOU DON'T HAVE ENOUGH COINS TO BUY THE PACKS"},
        {3, 5000, 3, 250, "3", "REQUIRED QUANTITY OF PACKS IS NOT AVAILABLE"},
        {9, 5000, 5, 250, "5", "MAXIMUM PURCHASE LIMIT IS 5 PACKS"},
        {9, 5000, 1, 0, "1", ""},  // a free item keeps one
    };
    for (const Case& c : cases) {
        hub->Data()->userDataModel->score.coins = c.coins;
        Fill(Item(c.stock, c.price));
        // Presses only while the button could be pressed by a user, so the number of presses is an
        // upper bound.
        for (int i = 0; i < c.presses; ++i)
            if (cell->plus->interactable()) cell->OnPlusAction();
        EXPECT_EQ(cell->quatityText->text(), c.quantity) << c.stock << " " << c.coins;
        EXPECT_EQ(Notice(), c.notice) << c.stock << " " << c.coins;
        EXPECT_FALSE(cell->plus->interactable()) << c.stock << " " << c.coins;
    }
    // The cell still holds the last case, whose price is 0. The description is cut after 12
    // characters, "GOLD PACK OF", and three dots are added.
    EXPECT_EQ(cell->priceText->text(), "FREE");
    EXPECT_EQ(cell->descriptionText->text(), "GOLD PACK OF...");
}

TEST_F(StoreVIPItemTest, AUserWithoutVIPIsTurnedAwayAndNothingIsSent) {
    VIPManager::Instance()->isUserVIPEnabled = false;
    Fill(Item(5, 100));
    cell->BuyButtonAction();
    Frames();
    ASSERT_NE(alerts().CurrentAlertView(), nullptr);
    EXPECT_EQ(alerts().CurrentAlertView()->ShownTitle(), "VIP PACK");
    // Even the right button, which confirms a normal purchase, must not send one here.
    alerts().CurrentAlertView()->RightButtonAction();
    Frames();
    EXPECT_EQ(BodySent(STORE_VIP_ITEM_BUY_URL), "");
}

TEST_F(StoreVIPItemTest, BuyingThreeRegularPacksSendsTheBodyTakesTheCoinsAndRevealsThem) {
    Reply(engine::HttpMethod::Post, STORE_VIP_ITEM_BUY_URL, STORE_VIP_ITEM_PURCHASE);
    Reply(engine::HttpMethod::Put, STORE_VIP_ITEM_OPEN_URL, STORE_VIP_ITEM_CARDS);
    hub->Data()->userDataModel->score.coins = 1000;
    // Of 10 units 4 are sold and 3 used, which leaves 10 - 4 - 3 = 3. Two presses raise the
    // quantity from 1 to 3, so this purchase takes all that is left and costs 3 * 250 = 750 coins.
    VIPData item = Item(10, 250);
    item.sold_count = 4;
    item.used_count = 3;
    Fill(item);
    EXPECT_TRUE(cell->canPurchase);
    cell->OnPlusAction();
    cell->OnPlusAction();
    Proceed();
    ASSERT_TRUE(harness.StepUntil([] { return engine::GameObject::FindObjectOfType<StorePackAnimationHandler>() != nullptr; }, 10));
    // The body is compared as text, so the order of its keys counts as well. A paid pack carries
    // is_dynamic, where the free box carries is_free.
    EXPECT_EQ(BodySent(STORE_VIP_ITEM_BUY_URL), R"({"attributes":{"item_id":"p9","type":"pack","quantity":3,"is_dynamic":0}})");
    EXPECT_EQ(Coins(), 1000 - 750);
    EXPECT_FALSE(Spinner::Current().IsRunning());
    EXPECT_FALSE(cell->canPurchase);  // every unit left was bought
}

// One unit at 250 is already too dear for 200 coins, yet the buy button stays visible. The refusal
// comes only after the confirmation and before any request.
TEST_F(StoreVIPItemTest, ACostAboveTheCoinsAtProceedSaysSoAndSendsNothing) {
    hub->Data()->userDataModel->score.coins = 200;
    Fill(Item(5, 250));
    EXPECT_TRUE(cell->buyButtonPanel->activeSelf());
    EXPECT_FALSE(cell->plus->interactable());
    Proceed();
    Frames();
    ASSERT_NE(alerts().CurrentAlertView(), nullptr);
    EXPECT_EQ(alerts().CurrentAlertView()->ShownTitle(), "INSUFFICIENT COINS");
    EXPECT_EQ(BodySent(STORE_VIP_ITEM_BUY_URL), "");
}

// A free item still has to be confirmed. No reply for opening packs is set up, since a box opens
// as its own object after the purchase and not as a pack reveal.
TEST_F(StoreVIPItemTest, AFreeBoxSendsIsFreeDeductsNothingAndOpensTheBox) {
    Reply(engine::HttpMethod::Post, STORE_VIP_ITEM_BUY_URL, BOX_BOUGHT);
    Fill(Item(5, 0, StoreItemType::Boxes));
    EXPECT_FALSE(cell->infoObject->activeSelf());
    Proceed();
    ASSERT_TRUE(harness.StepUntil([] { return engine::GameObject::FindObjectOfType<Box>() != nullptr; }, 10));
    EXPECT_EQ(BodySent(STORE_VIP_ITEM_BUY_URL), R"({"attributes":{"item_id":"b3","type":"box","quantity":1,"is_free":true}})");
    EXPECT_EQ(Coins(), 600);
}

// Both cells hang under the same list, each in a row of its own. The half second after each flip
// lets it finish, because the visible side changes during the turn.
TEST_F(StoreVIPItemTest, FlippingASecondPackTurnsTheFirstBack) {
    engine::TemplateBuilder b;
    auto& list = CellParent("VipList");
    auto& rowA = engine::GameObject::Create("RowA", &list);
    auto& rowB = engine::GameObject::Create("RowB", &list);
    auto* first = storeui::BuildVIPCell(b, rowA).GetComponent<StoreVIPItem>();
    auto* second = storeui::BuildVIPCell(b, rowB).GetComponent<StoreVIPItem>();
    first->SetData(Item(5, 10), "Store", hub->GetSceneHandler(), nullptr);
    second->SetData(Item(5, 10), "Store", hub->GetSceneHandler(), nullptr);
    Frames(2);
    first->FlipButtonAction();
    harness.StepSeconds(0.5);
    EXPECT_TRUE(first->flipBackObject->activeSelf());
    second->FlipButtonAction();
    harness.StepSeconds(0.5);
    EXPECT_FALSE(first->isFlipped);
    EXPECT_FALSE(first->flipBackObject->activeSelf());
    EXPECT_TRUE(second->flipBackObject->activeSelf());
}

TEST_F(StoreVIPItemTest, AnOfferCountsDownInDaysAndHours) {
    VIPData item = Item(5, 10);
    item.is_expires = true;
    // 30 hours are 1 day and 6 hours. The 5 extra seconds keep the frames stepped below from
    // pulling the rest under 30 hours, which would show 5 hours instead.
    item.expires_at = static_cast<int>(hub->GetAPIHandler()->GetCurrentTimeStamp()) + 30 * 3600 + 5;
    Fill(item);
    Frames(2);
    EXPECT_EQ(cell->timerText->text(), " 1 DAY 6 HOURS");
    EXPECT_TRUE(cell->timerText->gameObject().parent()->activeSelf());
}

}  // namespace
}  // namespace game::testing
