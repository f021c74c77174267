/*
 * Opens the trade composer from the hub and checks when its filter panel shows the note that a
 * collection and a sub-collection must be chosen. Composer opens it with or without a partner and
 * turns to the side asked for; ShownPanel then finds the panel in view, which has to be looked up
 * after the turn because it depends on the side.
 */
#include "marketflow/TradeHubFixture.h"

#include "src/collection/filter/CommonFilterAndSort.h"
#include "src/core/navigation/UIManager.h"
#include "src/market/compose/TradeCreateViewController.h"
#include "src/market/trade/TradeComposerHandOver.h"

#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace game::testing {
namespace {

class TradeComposerFilterFlowTest : public TradeHubTest {
protected:
    TradeComposerFilterFlowTest() {
        http->SetHandler([](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            if (request.url.find("trade.test") == std::string::npos) return std::nullopt;
            return engine::FakeReply::Text(Envelope("[]"));
        });
    }
    // The composer shown, on the side asked for.
    TradeCreateViewController* Composer(const std::optional<BidUserDetails>& partner, bool wantSide) {
        // A partner makes the trade direct and none makes it open. The composer starts on the give
        // side, so only the want side needs a click; null tells the caller that nothing opened.
        if (!OpenNewTradeComposer(partner, partner ? ETradeType::direct : ETradeType::open)) return nullptr;
        harness.StepSeconds(1);
        auto* composer = engine::GameObject::FindObjectOfType<TradeCreateViewController>();
        if (!composer) return nullptr;
        if (wantSide) composer->OnRightPanelClickAction(true);
        harness.StepSeconds(0.5);
        return composer;
    }
    // The filter panel the user sees: the shown picker's.
    static CommonFilterAndSort* ShownPanel(const TradeCreateViewController& composer) {
        CommonFilterAndSort* shown = nullptr;
        for (auto* panel : engine::GameObject::FindObjectsOfType<CommonFilterAndSort>()) {
            // Several panels can exist at once, so the right one has to hang directly under this
            // composer and be active through its parents as well.
            const bool mine = panel->gameObject().parent() == &composer.gameObject();
            if (mine && panel->gameObject().activeInHierarchy()) shown = panel;
        }
        return shown;
    }
};

// Only an open trade's want list needs a collection and a sub-collection; its panel says so
// before APPLY, as the trade-match panel does. The give list and a partner's list need neither.
TEST_F(TradeComposerFilterFlowTest, TheOpenTradesWantPanelSaysItNeedsACollectionAndASet) {
    // The first case shows the note; the second changes the side and the third the kind of trade,
    // and either change alone removes it.
    const struct {
        const char* name;
        bool direct;
        bool wantSide;
        bool noted;
    } cases[] = {{"open, want", false, true, true}, {"open, give", false, false, false}, {"direct, want", true, true, false}};
    for (const auto& c : cases) {
        std::optional<BidUserDetails> partner;
        if (c.direct) partner = BidUserDetails("u2", "Bo", "");
        TradeCreateViewController* composer = Composer(partner, c.wantSide);
        ASSERT_TRUE(composer) << c.name;
        CommonFilterAndSort* panel = ShownPanel(*composer);
        ASSERT_TRUE(panel && panel->selectionNote) << c.name;
        EXPECT_EQ(panel->selectionNote->gameObject().activeSelf(), c.noted) << c.name;
        if (c.noted) {
            EXPECT_EQ(panel->selectionNote->text(), "IT'S MANDATORY TO SELECT THE COLLECTION & SUB-COLLECTION COMBINATION.");
            panel->ResetFilter();
            EXPECT_TRUE(panel->selectionNote->gameObject().activeSelf()) << "a reset chooses nothing";
        }
        // The next round looks the composer up by type, so this one has to be gone before then.
        UIManager::Instance()->DismissAllSubviews({});
        harness.StepSeconds(1);
    }
}

}  // namespace
}  // namespace game::testing
