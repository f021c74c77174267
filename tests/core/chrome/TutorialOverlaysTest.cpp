/*
 * Exercises three pieces of tutorial interface against real preferences in a scratch folder: the
 * scrolling tips overlay, the stepwise social tutorial and the tips header cell. Closing a tips
 * overlay stores a "true" mark under the key of the tips that were shown and destroys the overlay.
 * The social tutorial keeps its step number in preferences, so a second instance continues where
 * the first one stopped. World steps between creation and checks let components start and
 * destroyed objects go.
 */
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/core/chrome/SocialTutorial.h"
#include "src/core/chrome/TutorialScreenScroll.h"
#include "src/ui/TipsHeaderCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/Preferences.h"
#include "engine/device/ScratchFolder.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/StandInAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// The one-time tip overlays and the step overlay, in a world of their own with fresh preferences.
class TutorialOverlaysTest : public ::testing::Test {
protected:
    // The folder and the world are already built when this body runs. The persistent path is set
    // here, before a test first touches the preferences.
    TutorialOverlaysTest() {
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        auto stand = std::make_unique<engine::StandInAnalytics>();
        // The raw pointer is taken before ownership moves to the service, so tests can still read
        // the recorded events.
        analytics = stand.get();
        engine::AnalyticsService::SetCurrent(std::move(stand));
    }
    // Both settings are global, so they are reset here to keep the next test from inheriting this
    // one's service or folder.
    ~TutorialOverlaysTest() override {
        engine::AnalyticsService::SetCurrent(nullptr);
        engine::DeviceFolders::SetPersistent("");
    }
    static engine::Preferences& Prefs() { return engine::Preferences::Instance(); }

    engine::testing::ScratchFolder folder;
    engine::World world;
    engine::StandInAnalytics* analytics = nullptr;
};

TEST_F(TutorialOverlaysTest, EachCloseMarksItsTipsAndRemovesTheOverlay) {
    struct Case {
        void (TutorialScreenScroll::*close)();
        bool cardHunterRuns;
        std::vector<std::string> marked;
    };
    // The first two rows call the same method and differ only in whether a card hunter is
    // registered: with one the tips are marked as seen, without one nothing is stored.
    const std::vector<Case> cases = {
        {&TutorialScreenScroll::OnTutorialDestroy, true, {"CardHunterTutorial"}},
        {&TutorialScreenScroll::OnTutorialDestroy, false, {}},  // shows again next time
        {&TutorialScreenScroll::OnContestTutorialDestroy, false, {"ContestTutorial"}},
        {&TutorialScreenScroll::OnTradeTutorialDestroy, false, {"TradeTutorial"}},
        {&TutorialScreenScroll::OnPackBattleTutorialDestroy, false, {"PackBattleStaticTutorial"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Marks from the previous row would otherwise show up in this row's list.
        Prefs().DeleteAll();
        // A new recorder per row, so the expected list is either a single false, meaning touches
        // were unblocked once, or empty.
        struct Touches final : CardHunterTouches {
            void BlockTouches(bool on) override { blocked.push_back(on); }
            std::vector<bool> blocked;
        } touches;
        if (cases[i].cardHunterRuns) FeatureRegistry::Current().Replace<CardHunterTouches>(touches, "test");
        const std::vector<bool>& blocked = touches.blocked;
        auto& overlay = engine::GameObject::Create("Tips").AddComponent<TutorialScreenScroll>();
        // The reference turns empty once the object is destroyed, which makes it usable after the
        // step where a plain pointer would dangle.
        const engine::Ref<engine::GameObject> go(&overlay.gameObject());
        (overlay.*cases[i].close)();
        world.Step(0.1f);
        EXPECT_FALSE(go);
        std::vector<std::string> marked;
        for (const char* key : {"CardHunterTutorial", "ContestTutorial", "TradeTutorial", "PackBattleStaticTutorial"})
            if (Prefs().GetString(key) == "true") marked.push_back(key);
        EXPECT_EQ(marked, cases[i].marked);
        EXPECT_EQ(blocked, cases[i].cardHunterRuns ? std::vector<bool>{false} : std::vector<bool>{});
        // The registry refers to a local of this loop body, so it has to be withdrawn before the
        // body ends. The call is also made in rows where nothing was offered.
        FeatureRegistry::Current().Withdraw<CardHunterTouches>(touches);
    }
    int swipeTips = 0;
    // Events are not cleared between rows, so this total covers all five; the two rows closing
    // through OnTutorialDestroy give 1 + 1 = 2.
    for (const auto& event : analytics->Events()) swipeTips += event.name == "CardHunterSwipeTips" ? 1 : 0;
    EXPECT_EQ(swipeTips, 2);  // whether or not card hunter runs
}

TEST_F(TutorialOverlaysTest, TheSocialTutorialShowsOneStepAtATimeAndNeverAfterItsLast) {
    // Builds a complete overlay and steps the world once, so the tutorial has read its stored step
    // before the caller looks at it.
    const auto make = [this] {
        auto& root = engine::GameObject::Create("SocialTutorial");
        auto& tutorial = root.AddComponent<SocialTutorial>();
        tutorial.mBlockerBg = &engine::GameObject::Create("Blocker", &root);
        for (const char* name : {"Step0", "Step1"}) tutorial.mSteps.emplace_back(&engine::GameObject::Create(name, &root));
        world.Step(0.1f);
        return &tutorial;
    };
    // Puts the whole visible state into one string: "blocker on off" means the blocker and the
    // first step are active and the second is not.
    const auto shown = [](const SocialTutorial& t) {
        std::string text = t.mBlockerBg->activeSelf() ? "blocker" : "free";
        for (const auto& step : t.mSteps) text += step->activeSelf() ? " on" : " off";
        return text;
    };
    SocialTutorial* first = make();
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs().GetInt("SocialTutorialStep", -1), 0);  // stored when missing
    EXPECT_EQ(shown(*first), "blocker on off");
    first->OnNextClicked();
    EXPECT_EQ(shown(*first), "blocker off on");
    EXPECT_EQ(Prefs().GetInt("SocialTutorialStep"), 1);
    first->OnNextClicked();
    EXPECT_EQ(shown(*first), "free off off");
    EXPECT_EQ(shown(*make()), "free off off");  // the next screen: done for good
}

TEST_F(TutorialOverlaysTest, TheTipsHeaderDropsItsBoxAndShowsTheTitleInUpperCase) {
    auto& root = engine::GameObject::Create("Header");
    // The cell lowers its y by 10 when it starts, from 100 to 90, and leaves x at 5.
    root.transform().SetAnchoredPosition({5, 100});
    auto& cell = root.AddComponent<TipsHeaderCell>();
    cell.middletTitleText = &engine::GameObject::Create("Title", &root).AddComponent<engine::Text>();
    world.Step(0.1f);
    EXPECT_EQ(root.transform().anchoredPosition().y, 90);
    EXPECT_EQ(root.transform().anchoredPosition().x, 5);
    cell.SetData("Trade tips");
    EXPECT_EQ(cell.middletTitleText->text(), "TRADE TIPS");
}

}  // namespace
}  // namespace game::testing
