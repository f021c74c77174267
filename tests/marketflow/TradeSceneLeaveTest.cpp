/*
 * Counts the trade list requests a fake http handler receives while the trade scene is entered,
 * covered by the details sub-screen and left. The constructor answers trade URLs with an empty
 * list, and the tests compare TradeListRequests() before and after a step: leaving must add none,
 * closing the details must add at least one. Scene and screen changes take frames, so time is
 * stepped on the harness before a result is checked.
 */
#include "marketflow/TradeHubFixture.h"

#include "src/core/navigation/UIManager.h"
#include "src/market/trade/TradeMatchDetailsViewController.h"
#include "src/market/trade/TradeViewController.h"

#include <string>

namespace game::testing {
namespace {

// The trade scene entered on a tab and left for the home scene.
class TradeSceneLeaveTest : public TradeHubTest {
protected:
    TradeSceneLeaveTest() {
        http->SetHandler([](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            // Only trade URLs get the empty list; for other URLs this handler gives no reply of
            // its own.
            if (request.url.find("trade.test") == std::string::npos) return std::nullopt;
            return engine::FakeReply::Text(Envelope("[]"));
        });
    }
    int TradeListRequests() const {
        int count = 0;
        for (const auto& url : RequestedUrls()) {
            // The question mark keeps deeper paths out of the count: trade.test/v5/trade/t1 does
            // not match, trade.test/v5/trade?page=1 does.
            const bool list = url.find("trade.test/v5/new_trade?") != std::string::npos ||
                              url.find("trade.test/v5/trade?") != std::string::npos ||
                              url.find("trade.test/v5/myTrades") != std::string::npos;
            count += list ? 1 : 0;
        }
        return count;
    }
    bool OnTradeScreen() {
        for (int i = 0; i < 200; ++i) {
            // The screen id alone is not enough: the scene data must be gone as well. The wait is
            // bounded at 200 steps of 0.05, so 10 simulated seconds.
            if (UIManager::Instance()->GetCurrentScreenID() == ScreenId::Trade && !scenes().Data) return true;
            harness.StepSeconds(0.05);
        }
        return false;
    }
};

TEST_F(TradeSceneLeaveTest, LeavingTheSceneAsksNoListAgain) {
    // On each list tab, with and without the trade details over it.
    for (int tab : {1, 2}) {
        for (bool details : {false, true}) {
            // The count covers the whole test, so each round measures from its own starting value.
            const int entered = TradeListRequests();
            scenes().SwitchScene(SceneType::TradeScene, KeyValueTable{{SceneController::LOAD_TAB, std::any(tab)}});
            ASSERT_TRUE(OnTradeScreen()) << tab;
            harness.StepSeconds(2);
            ASSERT_EQ(TradeListRequests(), entered + 1) << "tab " << tab << " asked its first page once";
            if (details) {
                ASSERT_TRUE(UIManager::Instance()->CreateSubScreen(TradeMatchDetailsViewController::TEMPLATE_PATH, 0, true));
                harness.StepSeconds(0.5);
            }
            // Taken after the details are up, so that a request made while opening them is not
            // blamed on leaving.
            const int before = TradeListRequests();
            scenes().SwitchScene(SceneType::HomeScene);
            harness.StepSeconds(3);
            EXPECT_EQ(UIManager::Instance()->GetCurrentScreenID(), ScreenId::Home);
            EXPECT_EQ(TradeListRequests(), before) << "tab " << tab << (details ? " under the details" : "");
        }
    }
}

TEST_F(TradeSceneLeaveTest, ClosingTheDetailsShowsTheTabAgainWithItsFirstPage) {
    scenes().SwitchScene(SceneType::TradeScene, KeyValueTable{{SceneController::LOAD_TAB, std::any(2)}});
    ASSERT_TRUE(OnTradeScreen());
    harness.StepSeconds(2);
    auto* screen = engine::GameObject::FindObjectOfType<TradeViewController>();
    ASSERT_TRUE(screen);
    engine::GameObject* tab = screen->tabViews[2].get();
    ASSERT_TRUE(UIManager::Instance()->CreateSubScreen(TradeMatchDetailsViewController::TEMPLATE_PATH, 0, true));
    harness.StepSeconds(0.5);
    EXPECT_FALSE(tab->activeSelf());
    const int before = TradeListRequests();
    UIManager::Instance()->DismissAllSubviews({});
    harness.StepSeconds(2);
    EXPECT_TRUE(tab->activeSelf());
    // Closing must ask again at least once; the exact number is left open.
    EXPECT_GT(TradeListRequests(), before);
}

}  // namespace
}  // namespace game::testing
