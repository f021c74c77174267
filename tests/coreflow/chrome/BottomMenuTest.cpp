#include "core/chrome/ChromeFixture.h"

#include "common/FakeOffers.h"
#include "src/core/chrome/TabBarAnimationHandler.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/minigames/mysterybox/MysteryBoxView.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>

namespace game::testing {
namespace {

// Path of the menu's buttons under the top canvas; TapTab appends the tab's object name, as in
// "Store" or "Collection".
constexpr char MENU[] = "TopCanvas/TopPanel/BottomMenu/";

// A mystery-box main screen that reports ready when it starts.
class ReadyMysteryBoxView : public MysteryBoxView {
protected:
    // The real Start runs first, then the handler is told that the screen has loaded. SceneHandler
    // is checked because the view may start without one.
    void Start() override {
        MysteryBoxView::Start();
        if (SceneHandler) SceneHandler->OnSceneLoaded();
    }
};

class BottomMenuTest : public ChromeTest {
protected:
    // Screen templates are replaced before a test switches scenes, since the main screen is built
    // from them on the way. The contest and album screens get a menu answer of their own; the
    // mystery box keeps the real view's answer.
    BottomMenuTest() {
        UseReadyScreens({"HomePanel", "StorePanel", "SocialPanel", "NewsFeedPanel", "TradeViewPanel"});
        UseAnsweringScreen("MultiContestPanel", [](AnsweringView& view) {
            view.menu = [](int) { return MenuLeave::AskToExit("CONTEST"); };
        });
        RegisterSubScreen("First");
        RegisterSubScreen("Second");
        // The album screen with a two-tab bar.
        engine::Resources::ReplaceTemplate("Prefabs/Views/AlbumPanel", [](engine::TemplateBuilder& b) -> engine::GameObject& {
            auto& root = b.Panel("AlbumPanel", engine::Stretch());
            // This answer makes a tap on the highlighted tab go back to the first tab of the bar
            // built below.
            root.AddComponent<AnsweringView>().menu = BaseView::BackToFirstStoreTab;
            auto& bar = root.AddComponent<TabBarAnimationHandler>();
            auto& group = root.AddComponent<engine::ToggleGroup>();
            for (int i = 0; i < 2; ++i) {
                auto& toggle = b.Toggle(root, "Tab" + std::to_string(i), "", engine::Centered(100, 100));
                toggle.SetGroup(&group);
                // The index is captured by value because i changes with the loop; bar is captured
                // by reference and lives on the same root as the toggles. The new on or off value
                // is ignored and only the index is passed on.
                toggle.onValueChanged.Add([&bar, i](bool) { bar.SelectTab(i); });
                bar.tabs.emplace_back(&toggle);
                bar.tabViews.emplace_back(&b.Panel(root, "View" + std::to_string(i), engine::Stretch()));
            }
            return root;
        });
        engine::Resources::ReplaceTemplate("Prefabs/Views/MysteryBoxPanel", [](engine::TemplateBuilder& b) -> engine::GameObject& {
            auto& root = b.Panel("MysteryBoxPanel", engine::Stretch());
            root.AddComponent<ReadyMysteryBoxView>();
            return root;
        });
        // Code that asks the StoreScreen feature for the main screen's bar now gets the album's
        // bar.
        FeatureRegistry::Current().Replace<StoreScreen>(tabs, "test");
    }

    // The tab bar of whichever main screen is up.
    struct AnyTabBar final : StoreScreen {
        // The bar is looked up at each call and not kept, because a scene switch replaces the main
        // screen and its bar.
        TabBarAnimationHandler* MainScreenTabBar() override {
            return engine::GameObject::FindObjectOfType<TabBarAnimationHandler>();
        }
        int StoreCurrentTab() const override { return -1; }
    } tabs;
    FakeStoreVisits visits;

    bool TapTab(const std::string& tab) { return harness.Tap(MENU + tab); }
    // Steps until a switch has finished; false when none started or it never ended.
    [[nodiscard]] bool SwitchFinished() {
        if (!scenes().Data) return false;
        return harness.StepUntil([&] { return !scenes().Data && !TransitionSceneLoaded(); }, 10);
    }
    engine::GameObject* OpenSubScreen(const char* name) {
        return ui().CreateSubScreen(std::string("Prefabs/Test/") + name, 0, true);
    }
};

TEST_F(BottomMenuTest, TheMenuFollowsTheLoadedSceneAndSwitchesToATappedTab) {
    ASSERT_TRUE(SwitchAndWait(SceneType::AlbumScene));
    // Menu() is called afresh for each check instead of being kept over the switch further down.
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->selectedTab, 2);
    EXPECT_TRUE(Menu()->menuActiveIcons[2]->enabled());
    EXPECT_FALSE(Menu()->menuActiveIcons[1]->enabled());
    EXPECT_EQ(Menu()->menuActiveIcons[2]->sprite()->name, "CollectionIcon") << "the regular icons without VIP";

    ASSERT_TRUE(TapTab("Store"));
    // The store visit is noted with the tap, before the switch has finished.
    EXPECT_EQ(visits.storeDriven, "StoreIcon");
    ASSERT_TRUE(SwitchFinished());
    EXPECT_EQ(Scene(), SceneType::StoreScene);
    // The highlight follows the scene that was loaded: the album is tab 2 and the store is tab 1.
    EXPECT_EQ(Menu()->selectedTab, 1);
    EXPECT_TRUE(Menu()->menuActiveIcons[1]->enabled());
}

TEST_F(BottomMenuTest, VIPIconsReplaceTheRegularOnes) {
    ASSERT_TRUE(SwitchAndWait(SceneType::HomeScene));
    Menu()->UpdateVIPView(true);
    // The VIP set is compared for each tab index; the way back to the regular set is checked on
    // tab 0.
    for (int i = 0; i < BottomMenuView::TAB_COUNT; ++i)
        EXPECT_EQ(Menu()->menuActiveIcons[i]->sprite(), Menu()->vipMenuIcons[i]) << i;
    Menu()->UpdateVIPView(false);
    EXPECT_EQ(Menu()->menuActiveIcons[0]->sprite(), Menu()->regMenuIcons[0]);
}

TEST_F(BottomMenuTest, TheHighlightedTabOnTheAlbumPopsTheSubScreenAndReturnsToTheFirstTab) {
    ASSERT_TRUE(SwitchAndWait(SceneType::AlbumScene));
    auto* bar = engine::GameObject::FindObjectOfType<TabBarAnimationHandler>();
    ASSERT_NE(bar, nullptr);
    // Two things have to be undone by the tap: the second tab is selected and a sub-screen lies on
    // top.
    bar->tabs[1]->SetIsOn(true);
    EXPECT_EQ(bar->currentTab, 1);
    ASSERT_NE(OpenSubScreen("First"), nullptr);

    // Collection is the tab of the scene already showing, so the tap resets that screen: the
    // sub-screen count drops to 0, the bar goes from tab 1 to 0 and its toggle follows.
    ASSERT_TRUE(TapTab("Collection"));
    EXPECT_EQ(ui().GetSubViewCount(), 0);
    EXPECT_EQ(bar->currentTab, 0);
    EXPECT_TRUE(bar->tabs[0]->isOn());
    EXPECT_FALSE(scenes().Data) << "no scene switch";
    EXPECT_EQ(Scene(), SceneType::AlbumScene);
}

TEST_F(BottomMenuTest, StoreFromHomePopsOneSubScreenThenSwitches) {
    ASSERT_TRUE(SwitchAndWait(SceneType::HomeScene));
    OpenSubScreen("First");
    OpenSubScreen("Second");
    ASSERT_EQ(ui().GetSubViewCount(), 2);

    // One tap is enough even with two sub-screens stacked; the second one does not hold up the
    // switch to the store.
    ASSERT_TRUE(TapTab("Store"));
    ASSERT_TRUE(SwitchFinished());
    EXPECT_EQ(Scene(), SceneType::StoreScene);
}

TEST_F(BottomMenuTest, LeavingTheContestScreenAsksFirst) {
    ASSERT_TRUE(SwitchAndWait(SceneType::ContestScene));
    // The contest screen's answer carries only the word CONTEST; the rest of the question and its
    // title are added by AskToExit.
    ASSERT_TRUE(TapTab("Home"));
    const auto alert = ShowingAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "ALERT");
    EXPECT_EQ(alert->text, "ARE YOU SURE YOU WANT TO EXIT\nCONTEST ?");
    EXPECT_EQ(alert->buttons, (std::vector<std::string>{"NO", "YES"}));
    EXPECT_FALSE(scenes().Data) << "nothing switches while it asks";

    ASSERT_TRUE(harness.Tap("NO"));
    // Several frames pass so that the alert can go and a switch started late by NO would be
    // noticed.
    harness.StepFrames(5);
    EXPECT_FALSE(ShowingAlert());
    EXPECT_FALSE(scenes().Data);
    EXPECT_EQ(Scene(), SceneType::ContestScene);

    // NO leaves the question in force: the same tap asks again, and only YES starts the switch.
    ASSERT_TRUE(TapTab("Home"));
    ASSERT_TRUE(harness.Tap("YES"));
    ASSERT_TRUE(SwitchFinished());
    EXPECT_EQ(Scene(), SceneType::HomeScene);
}

TEST_F(BottomMenuTest, TheMysteryBoxGameAsksBeforeLeavingAndItsLandingPageDoesNot) {
    ASSERT_TRUE(SwitchAndWait(SceneType::MysteryBoxScene));
    // The cast needs the view that is really up, so it comes after the switch; the state is then
    // set directly instead of playing a game.
    auto* box = dynamic_cast<MysteryBoxView*>(ui().CurrentView());
    ASSERT_NE(box, nullptr);
    box->currentState = MysteryBoxState::Game;
    ASSERT_TRUE(TapTab("News"));
    EXPECT_EQ(AlertTitle(), "WARNING");
    ASSERT_TRUE(harness.Tap("NO"));
    harness.StepFrames(2);
    EXPECT_FALSE(scenes().Data);

    box->currentState = MysteryBoxState::LandingPage;
    ASSERT_TRUE(TapTab("News"));
    // An empty title means that no alert is showing, so the landing page lets the tap switch
    // straight away.
    EXPECT_EQ(AlertTitle(), "");
    ASSERT_TRUE(SwitchFinished());
    EXPECT_EQ(Scene(), SceneType::NewsFeedScene);
}

TEST_F(BottomMenuTest, GuestsAndUnfinishedOnboardingDoNotReachTheScenes) {
    ASSERT_TRUE(SwitchAndWait(SceneType::HomeScene));
    // user() refers to the hub's live data, so the change counts from the next tap without signing
    // in again.
    user().source = "Guest";
    ASSERT_TRUE(TapTab("Social"));
    EXPECT_EQ(AlertTitle(), "WARNING") << "the registration prompt";
    EXPECT_FALSE(scenes().Data);
    // Takes the prompt away without running its callbacks, so neither of its choices affects the
    // second half, which expects no alert.
    UIManager::Instance()->alertViewController()->RemoveAlertWithoutCallBack();
    harness.StepFrames(2);

    user().source = "Email";
    // Unfinished onboarding is refused silently, unlike a guest: the tap itself succeeds, but
    // there is neither a switch nor an alert.
    user().on_boarding_v2 = 0;
    for (const char* tab : {"Store", "Social"}) {
        ASSERT_TRUE(TapTab(tab));
        EXPECT_FALSE(scenes().Data) << tab;
        EXPECT_EQ(AlertTitle(), "") << tab;
    }
}

}  // namespace
}  // namespace game::testing
