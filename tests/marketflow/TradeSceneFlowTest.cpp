/*
 * Enters the trade scene on a chosen tab and watches the list requests it sends while details are
 * opened and closed, a filter is applied or the scene is left. Requests pile up in one log over a
 * test, so the checks compare it before and after an action. OnTradeScreen has to succeed before
 * the screen is used, and simulated seconds have to pass before the log is read, since switches
 * and requests take frames.
 */
#include "marketflow/TradeHubFixture.h"

#include "src/collection/filter/CommonFilterAndSort.h"
#include "src/collection/filter/CommonFilterItem.h"
#include "src/core/navigation/UIManager.h"
#include "src/market/trade/TradeMatchDetailsViewController.h"
#include "src/market/trade/TradeViewController.h"

#include "engine/ui/Button.h"

#include <string>

namespace game::testing {
namespace {

// The trade scene entered on a tab, its lists, and leaving it for the home scene.
class TradeSceneFlowTest : public TradeHubTest {
protected:
    TradeSceneFlowTest() {
        http->SetHandler([](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            if (request.url.find("trade.test") == std::string::npos) return std::nullopt;
            return engine::FakeReply::Text(Envelope("[]"));
        });
    }
    // Counts over the whole log, so callers take differences. The question mark in two of the
    // patterns keeps requests for a single trade, such as v5/trade/t1?type=alert, out of the
    // count; myTrades goes without one so that myTrades/rejected is counted too.
    int TradeListRequests() const {
        int count = 0;
        for (const auto& url : RequestedUrls()) {
            const bool list = url.find("trade.test/v5/new_trade?") != std::string::npos ||
                              url.find("trade.test/v5/trade?") != std::string::npos ||
                              url.find("trade.test/v5/myTrades") != std::string::npos;
            count += list ? 1 : 0;
        }
        return count;
    }
    // Waits up to 200 steps of 0.05, ten simulated seconds. The screen id alone is not enough: the
    // table passed to SwitchScene must be gone from Data as well.
    bool OnTradeScreen() {
        for (int i = 0; i < 200; ++i) {
            if (UIManager::Instance()->GetCurrentScreenID() == ScreenId::Trade && !scenes().Data) return true;
            harness.StepSeconds(0.05);
        }
        return false;
    }
};

TEST_F(TradeSceneFlowTest, LeavingTheSceneAsksNoListAgain) {
    // On each list tab, with and without the trade details over it.
    for (int tab : {1, 2}) {
        for (bool details : {false, true}) {
            const int entered = TradeListRequests();
            scenes().SwitchScene(SceneType::TradeScene, KeyValueTable{{SceneController::LOAD_TAB, std::any(tab)}});
            ASSERT_TRUE(OnTradeScreen()) << tab;
            harness.StepSeconds(2);
            ASSERT_EQ(TradeListRequests(), entered + 1) << "tab " << tab << " asked its first page once";
            if (details) {
                ASSERT_TRUE(UIManager::Instance()->CreateSubScreen(TradeMatchDetailsViewController::TEMPLATE_PATH, 0, true));
                harness.StepSeconds(0.5);
            }
            // Counted anew after the details opened, so that what follows is down to leaving. The
            // details make this the delicate case: closing them within the scene shows the tab
            // again and asks its first page, as the next test has it, and that must not happen on
            // the way out.
            const int before = TradeListRequests();
            scenes().SwitchScene(SceneType::HomeScene);
            harness.StepSeconds(3);
            EXPECT_EQ(UIManager::Instance()->GetCurrentScreenID(), ScreenId::Home);
            EXPECT_EQ(TradeListRequests(), before) << "tab " << tab << (details ? " under the details" : "");
        }
    }
}

TEST_F(TradeSceneFlowTest, ClosingTheDetailsShowsTheTabAgainWithItsFirstPage) {
    scenes().SwitchScene(SceneType::TradeScene, KeyValueTable{{SceneController::LOAD_TAB, std::any(2)}});
    ASSERT_TRUE(OnTradeScreen());
    harness.StepSeconds(2);
    auto* screen = engine::GameObject::FindObjectOfType<TradeViewController>();
    ASSERT_TRUE(screen);
    // Held before the details open, so that the same tab can be seen to go off beneath them and
    // come back.
    engine::GameObject* tab = screen->tabViews[2].get();
    ASSERT_TRUE(UIManager::Instance()->CreateSubScreen(TradeMatchDetailsViewController::TEMPLATE_PATH, 0, true));
    harness.StepSeconds(0.5);
    EXPECT_FALSE(tab->activeSelf());
    const int before = TradeListRequests();
    UIManager::Instance()->DismissAllSubviews({});
    harness.StepSeconds(2);
    EXPECT_TRUE(tab->activeSelf());
    EXPECT_GT(TradeListRequests(), before);
}

TEST_F(TradeSceneFlowTest, TheFilterPanelsStatusRowsChooseTheMyActivityList) {
    scenes().SwitchScene(SceneType::TradeScene, KeyValueTable{{SceneController::LOAD_TAB, std::any(2)}});
    ASSERT_TRUE(OnTradeScreen());
    harness.StepSeconds(2);
    auto* screen = engine::GameObject::FindObjectOfType<TradeViewController>();
    ASSERT_TRUE(screen);
    CommonFilterAndSort* panel = nullptr;
    for (auto* candidate : engine::GameObject::FindObjectsOfType<CommonFilterAndSort>())
        if (candidate->gameObject().activeInHierarchy() && candidate->tradeStatusPanel) panel = candidate;
    ASSERT_TRUE(panel) << "the my-activity list's panel";
    const struct {
        const char* row;
        const char* status;
        const char* url;
    } cases[] = {{"CompletedRow", "COMPLETED", "http://trade.test/v5/myTrades?t=0&l=30"},
                 {"RejectedRow", "REJECTED", "http://trade.test/v5/myTrades/rejected?t=0&l=30"},
                 {"ActiveRow", "ACTIVE", "http://trade.test/v5/new_trade?t=0&l=30&type=alert"}};
    for (const auto& c : cases) {
        // MoveFilter toggles the panel, so a round must begin with it closed; the end of the round
        // closes it if applying did not.
        panel->MoveFilter();
        harness.StepSeconds(0.5);
        ASSERT_TRUE(panel->isShowing) << c.row;
        CommonFilterItem* row = nullptr;
        for (const auto& item : panel->mytradeStatusObjects)
            if (item && item->gameObject().name() == c.row) row = item.get();
        ASSERT_TRUE(row && row->gameObject().activeInHierarchy()) << c.row;
        row->button->onClick.Raise();
        // Counted after the row was clicked and before APPLY, so urls[before] is the first request
        // that applying sends; further ones are allowed.
        const std::size_t before = RequestedUrls().size();
        panel->applyButton->onClick.Raise();
        harness.StepSeconds(1.5);
        const std::vector<std::string> urls = RequestedUrls();
        ASSERT_GT(urls.size(), before) << c.row;
        EXPECT_EQ(urls[before], c.url) << c.row;
        EXPECT_EQ(panel->myTradeStatus, c.status);
        if (panel->isShowing) panel->MoveFilter();
        harness.StepSeconds(0.5);
    }
}

}  // namespace
}  // namespace game::testing
