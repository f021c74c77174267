#include "core/chrome/ChromeFixture.h"

#include "src/home/spin/SpinWheelPanel.h"
#include "src/packwars/PackWarsTutorial.h"
#include "src/packwars/PackwarsViewController.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr char LEFT[] = "TopCanvas/TopPanel/TopPanelinfo/LeftButton";
constexpr char RIGHT[] = "TopCanvas/TopPanel/TopPanelinfo/RightButton";

// The pack-war main screen, reporting ready when it starts.
class ReadyPackwars : public PackwarsViewController {
protected:
    // The base class starts first, so the screen is set up by the time it reports ready.
    void Start() override {
        PackwarsViewController::Start();
        if (SceneHandler) SceneHandler->OnSceneLoaded();
    }
};

class TopPanelButtonsTest : public ChromeTest {
protected:
    TopPanelButtonsTest() {
        UseReadyScreens({"SettingsPanel", "MultiContestPanel", "SocialPanel"});
        // Gives the home screen the answer shared by ordinary views: go back if a sub-screen is
        // open, otherwise open the settings, and do neither while busy.
        UseAnsweringScreen("HomePanel", [](AnsweringView& view) { view.left = BaseView::BackOrSettingsUnlessBusy; });
        UseAnsweringScreen("MiniGamesPanel", [](AnsweringView& view) {
            view.left = [](int) { return TopBarLeft::AskThenSettings("WARNING", "ARE YOU SURE YOU WANT TO EXIT THE GAME ?"); };
            view.drawerShut = true;
        });
        RegisterSubScreen("First");
        // The pack-war screen with its tutorial, its landing panel and its battle panel.
        engine::Resources::ReplaceTemplate("Prefabs/Views/PackWarViewPanel", [](engine::TemplateBuilder& b) -> engine::GameObject& {
            auto& root = b.Panel("PackWarViewPanel", engine::Stretch());
            auto& packwars = root.AddComponent<ReadyPackwars>();
            packwars.tutorial = &root.AddComponent<PackWarsTutorial>();
            // The order counts: the battle panel is index 1, which the pack battle test switches
            // off and on.
            packwars.tabViews = {&b.Panel(root, "Landing", engine::Stretch()), &b.Panel(root, "Battle", engine::Stretch())};
            return root;
        });
        // With 1 the tutorial does not hold the player. The pack battle test sets 0 for a moment
        // to make it pending.
        user().is_pack_battle = 1;
    }
    // A failed ASSERT returns from this helper alone, not from the test that called it. The
    // callback is set after the switch because the bar is looked up anew for the scene just
    // reached.
    void Visit(SceneType scene) {
        ASSERT_TRUE(SwitchAndWait(scene));
        bar = Bar();
        ASSERT_NE(bar, nullptr);
        bar->buttonPressed = [this](bool opened) { pressed.push_back(opened); };
    }
    engine::GameObject* OpenSubScreen() { return ui().CreateSubScreen("Prefabs/Test/First", 0, true); }
    // Returns false at once when no switch was asked for, so a press that did nothing cannot pass
    // as a finished one. Otherwise it steps until the switch data is cleared and the transition
    // scene is gone, with a limit of 10.
    [[nodiscard]] bool SwitchFinished() {
        if (!scenes().Data) return false;
        return harness.StepUntil([&] { return !scenes().Data && !TransitionSceneLoaded(); }, 10);
    }
    float DrawerX() const { return bar->transNotificationsAndNews->transform().localPosition().x; }

    TopPanel* bar = nullptr;
    // One entry for each reported press: the left button reports false, and the right button
    // reports true when it opens the drawer.
    std::vector<bool> pressed;
};

TEST_F(TopPanelButtonsTest, OnHomeTheLeftButtonGoesBackThenOpensTheSettings) {
    Visit(SceneType::HomeScene);
    // With a sub-screen open the left button shows the back arrow. The first tap closes that
    // screen without a scene change and brings the settings icon back, and the second tap leaves
    // for the settings.
    OpenSubScreen();
    EXPECT_EQ(bar->leftButtonImage->sprite(), bar->backSprite);
    ASSERT_TRUE(harness.Tap(LEFT));
    EXPECT_EQ(ui().GetSubViewCount(), 0);
    EXPECT_EQ(bar->leftButtonImage->sprite(), bar->settingsSprite);
    EXPECT_EQ(pressed, (std::vector<bool>{false}));
    EXPECT_FALSE(scenes().Data);

    ASSERT_TRUE(harness.Tap(LEFT));
    EXPECT_EQ(Menu()->selectedTab, 11);
    ASSERT_TRUE(SwitchFinished());
    EXPECT_EQ(Scene(), SceneType::SettingsScene);
}

TEST_F(TopPanelButtonsTest, WhileTheSpinWheelSpinsTheLeftButtonOnlyReportsThePress) {
    Visit(SceneType::HomeScene);
    // The wheel is attached below the current view's object. The sub-screen opened next would
    // normally be closed by the tap, so a count still at 1 shows that the spinning wheel held it
    // back.
    engine::GameObject::Create("SpinWheel", &ui().CurrentView()->gameObject()).AddComponent<SpinWheelPanel>().isSpinning = true;
    OpenSubScreen();
    ASSERT_TRUE(harness.Tap(LEFT));
    EXPECT_EQ(ui().GetSubViewCount(), 1);
    EXPECT_EQ(pressed, (std::vector<bool>{false}));
    EXPECT_FALSE(scenes().Data);
}

TEST_F(TopPanelButtonsTest, LeavingTheMiniGamesAsksBeforeTheSettings) {
    Visit(SceneType::MiniGamesScene);
    ASSERT_TRUE(harness.Tap(LEFT));
    const auto alert = ShowingAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text, "ARE YOU SURE YOU WANT TO EXIT THE GAME ?");
    // The alert alone must not start the switch; that happens after "YES".
    EXPECT_FALSE(scenes().Data);
    ASSERT_TRUE(harness.Tap("YES"));
    ASSERT_TRUE(SwitchFinished());
    EXPECT_EQ(Scene(), SceneType::SettingsScene);
}

TEST_F(TopPanelButtonsTest, TheRightButtonSlidesTheDrawerInAndOut) {
    Visit(SceneType::HomeScene);
    ASSERT_FLOAT_EQ(DrawerX(), TopPanel::DRAWER_CLOSED_X);
    ASSERT_TRUE(harness.Tap(RIGHT));
    // The flag, the dimmed background and the report change within the tap, while the drawer needs
    // the 0.3 s stepped below to reach its place.
    EXPECT_TRUE(bar->isNotificationShowing);
    EXPECT_TRUE(bar->blackBgObject->activeSelf());
    EXPECT_EQ(pressed, (std::vector<bool>{true}));
    harness.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(DrawerX(), TopPanel::DRAWER_OPEN_X);

    harness.TapAt({60, 960});  // the dimmed strip left of the drawer
    EXPECT_FALSE(bar->isNotificationShowing);
    EXPECT_FALSE(bar->blackBgObject->activeSelf());
    harness.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(DrawerX(), TopPanel::DRAWER_CLOSED_X);

    // No frame runs between the two presses, so the second one has to go by the flag and not by
    // where the drawer is.
    bar->RightButtonAction();
    bar->RightButtonAction();
    EXPECT_FALSE(bar->isNotificationShowing) << "a second press closes it";
}

TEST_F(TopPanelButtonsTest, OnGameScreensTheRightButtonDoesNothing) {
    Visit(SceneType::MiniGamesScene);
    ASSERT_TRUE(harness.Tap(RIGHT));
    harness.StepSeconds(0.3);
    EXPECT_FALSE(bar->isNotificationShowing);
    EXPECT_FLOAT_EQ(DrawerX(), TopPanel::DRAWER_CLOSED_X);
    // The press is not even reported here, unlike the left button's press during a spin.
    EXPECT_TRUE(pressed.empty());
}

TEST_F(TopPanelButtonsTest, DuringAPackBattleTheCoinsAskBeforeQuitting) {
    Visit(SceneType::PackwarScene);
    // The result is true when nothing stands in the way of leaving. The steps below add the
    // conditions one by one: a sub-screen, then a visible battle panel, then the pending tutorial,
    // which alone refuses without an alert.
    EXPECT_TRUE(bar->IsQuittingPacBattle()) << "no sub-screen: no battle";
    OpenSubScreen();
    PackwarsViewController::instance->tabViews[1]->SetActive(false);
    EXPECT_TRUE(bar->IsQuittingPacBattle()) << "the battle panel is not shown";
    PackwarsViewController::instance->tabViews[1]->SetActive(true);
    user().is_pack_battle = 0;
    EXPECT_FALSE(bar->IsQuittingPacBattle());
    EXPECT_EQ(AlertTitle(), "") << "the pending tutorial holds it without asking";
    user().is_pack_battle = 1;

    ASSERT_TRUE(harness.Tap("TopCanvas/TopPanel/TopPanelinfo/Coin_group/CoinsButton"));
    const auto alert = ShowingAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text, "SYSTEM WILL CONTINUE ON BEHALF OF YOU, DO YOU STILL WANT TO QUIT?");
    // Agreeing closes the battle's sub-screen, so none is left open.
    ASSERT_TRUE(harness.Tap("YES"));
    EXPECT_EQ(ui().GetSubViewCount(), 0);
}

}  // namespace
}  // namespace game::testing
