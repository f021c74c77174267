/*
 * Builds the trade list screen, the trade details screen and single trade rows, and checks what
 * they ask of the trade service and what they show. A test sets a canned reply or parses a record,
 * creates the screen or row, runs simulated frames through Seconds and then reads texts, active
 * flags, rectangles and the request log. The server clock is pinned at TRADE_SCREEN_NOW and expiry
 * times are counted from it, so countdown texts can be compared exactly.
 */
#include "market/MarketScreenFixture.h"

#include "src/core/GameServices.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/TradeStatusList.h"
#include "src/market/trade/AllTradesView.h"
#include "src/market/trade/TradeMatchDetailsViewController.h"
#include "src/market/trade/TradeMatchTradeCell.h"
#include "src/market/trade/TradeTemplates.h"
#include "src/market/trade/TradeViewController.h"

#include "engine/device/AppLifecycle.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Page repeats this number as text and several test bodies hold expiries worked out from it, such
// as 1700000930 for 930 seconds later, so a change here has to be carried into those literals.
constexpr std::int32_t TRADE_SCREEN_NOW = 1700000000;

// The trade screens with the server clock at TRADE_SCREEN_NOW.
struct TradeScreenTest : MarketScreenTest {
    TradeScreenTest() {
        api.SetLocalClock([] { return 1000.0; });
        api.SetCurrentTimestamp(TRADE_SCREEN_NOW);
    }

    // Runs whole frames at 60 a second and drops a fraction of a frame: 29.5 gives 1770 steps, 0.1
    // gives 6, and less than a sixtieth gives none.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0f / 60.0f);
    }
    static std::string Page(const std::string& rows) {
        return R"({"status":200,"message":"","timestamp":"1700000000","data":[)" + rows + "]}";
    }
    static std::string Row(const std::string& id, const std::string& status, int secondsLeft) {
        return R"({"_id":")" + id + R"(","type":"open","status":")" + status + R"(","expires_at":)" +
               std::to_string(TRADE_SCREEN_NOW + secondsLeft) + R"(,"user_info":{"user_id":"u1","nick_name":"Rival"}})";
    }
};

// Three trades are answered and two kept: the closed one between them is dropped, which moves t3
// to index 1. The reply is shorter than the 30 rows asked for, and paging counts as over after it.
TEST_F(TradeScreenTest, TheAllTradesTabAsksItsFirstPageAndShowsTheRunningTrades) {
    http->SetHandler([](const engine::HttpRequest&) {
        return engine::FakeReply::Text(Page(Row("t1", "pending", 7200) + "," + Row("t2", "closed", 7200) + "," +
                                            Row("t3", "waiting", 7200)));
    });
    engine::GameObject* screen = engine::Resources::Instantiate(TradeViewController::TEMPLATE_PATH);
    ASSERT_TRUE(screen);
    auto* controller = screen->GetComponent<TradeViewController>();
    // Set before frames run, so that the first request in the log is already this tab's.
    controller->currentTab = 1;
    Seconds(2);
    ASSERT_FALSE(http->Requests().empty());
    EXPECT_EQ(http->Requests()[0].url, "http://trade.test/v5/trade?t=0&l=30&type=all");
    auto* list = screen->FindChild("Tabs/AllTradesPanel/AllTradesView")->GetComponent<AllTradesView>();
    ASSERT_EQ(list->Model().Trades().size(), 2u);
    EXPECT_EQ(list->Model().Trades()[1]._id, "t3");
    EXPECT_TRUE(list->Model().IsPagingOver());
    EXPECT_FALSE(screen->FindChild("Tabs/AllTradesPanel/AllTradesView/NoTrades")->activeSelf());
}

TEST_F(TradeScreenTest, TheFilterPanelsStatusRowsChooseWhatTheViewersListShows) {
    http->SetHandler([](const engine::HttpRequest&) { return engine::FakeReply::Text(Page("")); });
    EXPECT_EQ(Offered<TradeStatusList>(), nullptr);
    engine::GameObject* screen = engine::Resources::Instantiate(TradeViewController::TEMPLATE_PATH);
    ASSERT_TRUE(screen);
    screen->GetComponent<TradeViewController>()->currentTab = 2;
    Seconds(2);
    auto* list = screen->FindChild("Tabs/TradeMyActivityTabs/AllTradesView")->GetComponent<AllTradesView>();
    TradeStatusList* rows = Offered<TradeStatusList>();
    // The cast turns the view into its TradeStatusList part, so the pointers are equal only if the
    // very object on screen is the one offered.
    ASSERT_EQ(rows, static_cast<TradeStatusList*>(list)) << "offered while the viewer's list is shown";
    // A refused status has no url; the loop goes on before it would be compared. Completed beside
    // COMPLETED shows that the match heeds case.
    const struct {
        const char* status;
        bool shown;
        const char* url;
    } cases[] = {
        {"COMPLETED", true, "http://trade.test/v5/myTrades?t=0&l=30"},
        {"REJECTED", true, "http://trade.test/v5/myTrades/rejected?t=0&l=30"},
        {"ACTIVE", true, "http://trade.test/v5/new_trade?t=0&l=30&type=alert"},
        {"Completed", false, nullptr},
        {"", false, nullptr},
    };
    for (const auto& c : cases) {
        // The log keeps the requests of earlier rounds, so a case is judged by its growth: one
        // more for an accepted status, none for a refused one.
        const std::size_t before = http->Requests().size();
        EXPECT_EQ(rows->ShowTradesOfStatus(c.status), c.shown) << c.status;
        Seconds(0.1f);
        if (!c.shown) {
            EXPECT_EQ(http->Requests().size(), before) << c.status;
            continue;
        }
        ASSERT_EQ(http->Requests().size(), before + 1) << c.status;
        EXPECT_EQ(http->Requests().back().url, c.url);
    }
    screen->GetComponent<TradeViewController>()->SelectTab(1);
    Seconds(1);
    EXPECT_EQ(Offered<TradeStatusList>(), nullptr) << "withdrawn with the tab";
}

// Traced: 930 seconds are left when the row is bound and the timer shows one less, 929 or
// 00:15:29. After 29.5 seconds, 29 whole ticks have brought it to 900, 00:15:00, and the trade is
// still listed. The next tick goes below a quarter hour; the trade leaves the model and the
// timer's parent is hidden.
TEST_F(TradeScreenTest, ARowLeavesItsListAtTheLastQuarterHour) {
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    auto& list = holder.AddComponent<AllTradesView>();
    engine::TemplateBuilder b;
    engine::GameObject& rowObject = BuildTradeRow(b, holder);
    auto* row = rowObject.GetComponent<TradeMatchTradeCell>();
    TradeResponse trade = ParseRecord<TradeResponse>(
        R"({"_id":"t1","type":"direct","status":"pending","expires_at":1700000930,"user_info":{"user_id":"u1","nick_name":"Rival"}})");
    list.SetData({trade});
    // The row is bound by hand here. It needs the key of its entry as well as the list, because
    // the removal checked below has to reach the right entry of the model.
    row->listKey = list.Model().KeyAt(0);
    row->SetData(list.Model().Trades()[0], &list, false);
    EXPECT_EQ(row->mTradeTimer->text(), "00:15:29");
    EXPECT_EQ(row->mTradeType->text(), "DIRECT TRADE FROM");
    EXPECT_EQ(row->mPlayerName->text(), "RIVAL");
    Seconds(29.5f);
    EXPECT_EQ(row->mTradeTimer->text(), "00:15:00");
    EXPECT_EQ(list.Model().Trades().size(), 1u);
    Seconds(1);
    EXPECT_TRUE(list.Model().Trades().empty()) << "the row left 30 s after it was bound";
    EXPECT_FALSE(row->mTradeTimer->gameObject().parent()->activeSelf());
}

// 7200 seconds are left at first, and three whole ticks take 01:59:59 to 01:59:56. With the server
// clock an hour on, 3600 remain, so the row has to show 00:59:59; counting on from its old value
// would give about 01:59:55.
TEST_F(TradeScreenTest, AResumedRowCountsAgainFromTheServerClock) {
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    engine::TemplateBuilder b;
    auto* row = BuildTradeRow(b, holder).GetComponent<TradeMatchTradeCell>();
    row->SetData(ParseRecord<TradeResponse>(R"({"_id":"t1","type":"open","status":"pending","expires_at":1700007200})"),
                 nullptr, true);
    EXPECT_EQ(row->mTradeTimer->text(), "01:59:59");
    Seconds(3.5f);
    EXPECT_EQ(row->mTradeTimer->text(), "01:59:56");
    engine::AppLifecycle::Instance().SetPaused(true);
    api.SetCurrentTimestamp(TRADE_SCREEN_NOW + 3600);  // the app slept for an hour
    engine::AppLifecycle::Instance().SetPaused(false);
    Seconds(1.2f);
    EXPECT_EQ(row->mTradeTimer->text(), "00:59:59");
}


TEST_F(TradeScreenTest, TheOfferRowsStandOneUnderTheOtherAtTheirOwnHeight) {
    engine::GameObject* screen = engine::Resources::Instantiate(TradeMatchDetailsViewController::TEMPLATE_PATH);
    ASSERT_TRUE(screen);
    screen->GetComponent<TradeMatchDetailsViewController>()->Initialize(ParseRecord<TradeResponse>(
        R"({"_id":"t1","type":"open","status":"pending","expires_at":1700007200,"user_info":{"user_id":"me"},"bids_count":2,
            "bids":[{"_id":"b1","status":"pending","user_info":{"user_id":"u1","nick_name":"One"}},
                    {"_id":"b2","status":"pending","user_info":{"user_id":"u2","nick_name":"Two"}}]})"));
    Seconds(0.5f);
    engine::GameObject* list = screen->FindChild("TradeRunningPanel/Offers/OffersContent");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->children().size(), 2u);
    const engine::Rect first = list->children()[0]->transform().WorldRect();
    const engine::Rect second = list->children()[1]->transform().WorldRect();
    EXPECT_FLOAT_EQ(first.height, 110);  // not stretched to fill the list
    EXPECT_FLOAT_EQ(second.height, 110);
    // The rows have to lie a row height apart, with half a unit of tolerance; the absolute value
    // leaves open which way y grows.
    EXPECT_GT(std::abs(second.y - first.y), 110 - 0.5f) << "the rows overlap";
}

// The first case meets both conditions, a waiting status and the viewer as owner; each of the
// others breaks one of them.
TEST_F(TradeScreenTest, TheOwnerOfAnOpenTradeWaitingForAnAnswerGetsTheAcceptPanelOnAnOffer) {
    const struct {
        const char* status;
        const char* owner;
        bool panel;
    } cases[] = {{"waiting", "me", true}, {"pending", "me", false}, {"waiting", "u9", false}, {"successful", "me", false}};
    for (const auto& c : cases) {
        engine::GameObject* screen = engine::Resources::Instantiate(TradeMatchDetailsViewController::TEMPLATE_PATH);
        ASSERT_TRUE(screen);
        auto* details = screen->GetComponent<TradeMatchDetailsViewController>();
        details->Initialize(ParseRecord<TradeResponse>(std::string(R"({"_id":"t1","type":"open","status":")") + c.status +
                                                       R"(","expires_at":1700007200,"user_info":{"user_id":")" + c.owner +
                                                       R"("},"bids_count":1,"bids":[{"_id":"b1","status":"pending",)"
                                                       R"("user_info":{"user_id":"u1","nick_name":"One"},"proposed_cards":[{"card_id":"c1"}]}]})"));
        Seconds(0.2f);
        // Without an offer row nothing is selected and the panel check runs on the screen as it
        // stands, so a missing row would fail the case that expects the panel.
        auto* row = screen->FindChild("TradeRunningPanel/Offers/OffersContent/OfferCell");
        if (row) details->OnSelectCell(*row->GetComponent<OfferCell>(), true);
        Seconds(0.2f);
        EXPECT_EQ(screen->FindChild("AcceptPanel")->activeSelf(), c.panel) << c.status << " " << c.owner;
        if (c.panel) {  // the offer's one card keeps a card's shape beside the panel
            engine::GameObject* cards = screen->FindChild("TradeRunningPanel/Offers/OfferCards");
            ASSERT_EQ(cards->children().size(), 1u);
            const engine::Rect card = cards->children()[0]->transform().WorldRect();
            EXPECT_LT(card.width, card.height);
        }
        engine::Destroy(*screen);
        Seconds(0.1f);
    }
}

}  // namespace
}  // namespace game::testing
