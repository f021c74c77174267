/*
 * Tests deal cells in the store: their countdown, their turning over and the way to a purchase.
 * The fixture starts a hub, hangs a panel on a bare object and builds each cell with the few parts
 * the tests read. Deals get an expiry measured from the API clock, and stepping the harness runs
 * them down. A spent deal reaches back from its cell to the panel, which drops it and shows its
 * empty message.
 */
#include "core/hub/HubFixture.h"

#include "src/core/navigation/ShowingAlert.h"
#include "src/store/deals/StoreDealItem.h"
#include "src/store/deals/StoreDealsScrollView.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// The last part is the deal's id, so the purchase test has to use a deal named d1 for its faked
// answer to match.
constexpr char STOCK_URL[] = "http://test/catalogue/getDealCnt/d1";

// Deal cells under a POWER UPS panel built by hand, on the virtual clock of a started hub.
class StoreDealItemTest : public HubTest {
protected:
    StoreDealItemTest() {
        // The hub must be initialised first, because the lines below reach into its data.
        Initialize();
        hub->Data()->userDataModel.emplace();
        // Marks the tour as finished; at 0 the buy button does nothing.
        hub->Data()->userDataModel->on_boarding_v2 = 1;
        auto& root = engine::GameObject::Create("PowerUps");
        panel = &root.AddComponent<StoreDealsScrollView>();
        panel->wipText = &engine::GameObject::Create("WipText", &root).AddComponent<engine::Text>();
    }
    StoreDealData Deal(const std::string& id, int secondsLeft) const {
        StoreDealData deal;
        deal._id = id;
        deal.nm = "Starter bundle";
        deal.price = 2.99;
        // The expiry is an absolute time, fixed when the deal is made, so steps run before the
        // cell is loaded also use it up.
        deal.expAt = hub->GetAPIHandler()->GetCurrentTimeStamp() + secondsLeft;
        return deal;
    }
    StoreDealItem& Cell(const StoreDealData& deal) {
        // The cell is created under the panel so that it belongs to the tab whose list it later
        // changes.
        auto& go = engine::GameObject::Create("StoreDealItem", &panel->gameObject());
        auto& cell = go.AddComponent<StoreDealItem>();
        cell.timerObject = &engine::GameObject::Create("Timer", &go);
        cell.dealTimerText = &engine::GameObject::Create("TimerText", &go).AddComponent<engine::Text>();
        cell.priceText = &engine::GameObject::Create("Price", &go).AddComponent<engine::Text>();
        cell.flipObject = &engine::GameObject::Create("Front", &go);
        cell.flipBackObject = &engine::GameObject::Create("Back", &go);
        // One frame runs after the parts are attached and before Load, which needs them to show
        // the price and the timer.
        Frames(1);
        cell.Load(deal, "Store");
        return cell;
    }
    // A hidden label reads as empty text, whatever string it still holds.
    std::string WipText() const { return panel->wipText->gameObject().activeSelf() ? panel->wipText->text() : ""; }

    StoreDealsScrollView* panel = nullptr;
};

TEST_F(StoreDealItemTest, AClockCountsDownEachSecondAndTheSpentDealLeavesTheTab) {
    panel->SetData({}, "Store");
    EXPECT_EQ(WipText(), "No Active Deals");
    const StoreDealData deal = Deal("d1", 3);
    panel->SetData({deal}, "Store");
    EXPECT_EQ(WipText(), "");
    StoreDealItem& cell = Cell(deal);
    // The first reading is taken before any step, so Load itself has to write 00:00:03.
    std::vector<std::string> shown = {cell.dealTimerText->text()};
    for (int i = 0; i < 2; ++i) {
        harness.StepSeconds(1);
        shown.push_back(cell.dealTimerText->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01"}));
    EXPECT_TRUE(cell.timerObject->activeSelf());
    EXPECT_EQ(cell.priceText->text(), "$ 2.99");
    // The third second brings the count to zero, which hides the timer and empties the panel's
    // list.
    harness.StepSeconds(1);
    EXPECT_FALSE(cell.timerObject->activeSelf());
    EXPECT_TRUE(panel->items.empty());
    EXPECT_EQ(WipText(), "No Active Deals");
}

TEST_F(StoreDealItemTest, DaysLeftShowWithoutTicking) {
    // Days are rounded up: 25 hours is just over one day and shows 2, while exactly 24 shows 1 in
    // the singular. Two seconds later the second deal is under a day, yet its text must stay.
    const std::pair<int, std::string> cases[] = {{25 * 3600, "2 Days"}, {24 * 3600, "1 Day"}};
    for (const auto& [left, text] : cases) {
        StoreDealItem& cell = Cell(Deal("d" + std::to_string(left), left));
        harness.StepSeconds(2);
        EXPECT_EQ(cell.dealTimerText->text(), text);
        EXPECT_TRUE(cell.timerObject->activeSelf());
    }
}

TEST_F(StoreDealItemTest, TurningASecondCellTurnsTheFirstBack) {
    StoreDealItem& first = Cell(Deal("a", 100));
    StoreDealItem& second = Cell(Deal("b", 100));
    first.FlipButtonAction();
    EXPECT_TRUE(first.isFlipped);
    EXPECT_TRUE(first.flipBackObject->activeSelf());
    // Turning the second cell has to reach the first as well; pressing the second again simply
    // turns it back.
    second.FlipButtonAction();
    EXPECT_FALSE(first.isFlipped);
    EXPECT_TRUE(first.flipObject->activeSelf());
    EXPECT_TRUE(second.isFlipped);
    second.FlipButtonAction();
    EXPECT_FALSE(second.isFlipped);
}

TEST_F(StoreDealItemTest, BuyConfirmsThenAnEmptyStockSaysSo) {
    StoreDealItem& cell = Cell(Deal("d1", 100));
    // The panel's own list request has no address here and says so: out of the way.
    Frames(5);
    // The loop is capped at five so that an alert which keeps returning can't hang the test.
    for (int i = 0; i < 5 && ShowingAlert(); ++i) {
        alerts().RemoveAlertWithoutCallBack();
        Frames();
    }
    hub->Data()->userDataModel->on_boarding_v2 = 0;
    cell.OnBuyButtonAction();
    Frames();
    EXPECT_FALSE(ShowingAlert());  // the tour is not over: nothing
    hub->Data()->userDataModel->on_boarding_v2 = 1;
    cell.OnBuyButtonAction();
    Frames();
    const auto confirm = ShowingAlert();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->buttons, (std::vector<std::string>{"CANCEL", "BUY"}));
    // Set before BUY is tapped, as the tap is what asks for the stock.
    Reply(engine::HttpMethod::Get, STOCK_URL, Envelope(R"({"_id":"d1","deal_avail_cnt":0})"));
    ASSERT_TRUE(harness.Tap("BUY"));
    harness.StepSeconds(1);
    EXPECT_EQ(CountRequests(STOCK_URL), 1);
    const auto shown = ShowingAlert();
    ASSERT_TRUE(shown);
    // The single OK button tells this alert apart from the confirmation with its two buttons.
    EXPECT_EQ(shown->buttons, std::vector<std::string>{"OK"});
    EXPECT_NE(shown->text.find("OUT OF STOCK"), std::string::npos) << shown->text;
}

}  // namespace
}  // namespace game::testing
