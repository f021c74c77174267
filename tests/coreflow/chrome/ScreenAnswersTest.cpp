/*
 * Asks the real screen components directly what they answer when the bottom menu, the top bar's
 * left button or the drawer concerns them. No scene, menu or alert is driven here; the tests
 * compare the returned answer, title and text. Some answers are fixed for a screen, while the
 * mystery box's depend on its currentState.
 */
#include "core/navigation/NavigationFixture.h"

#include "src/cardhunter/CardHunterController.h"
#include "src/contest/hub/MultiContestManager.h"
#include "src/home/quests/QuestMainView.h"
#include "src/market/auction/AuctionViewController.h"
#include "src/minigames/kicktactoe/MiniGamesPanel.h"
#include "src/minigames/mysterybox/MysteryBoxView.h"
#include "src/packwars/PackwarsViewController.h"

#include <functional>
#include <string>

namespace game::testing {
namespace {

// What each module's main screen answers the chrome, as the real screen component does. The
// screens sit on inactive objects: only their answers are asked.
class ScreenAnswersTest : public NavigationTest {
public:
    // Builds a new object for each call, so one screen's state cannot affect another's answers.
    // The reference stays usable as long as the scene keeps the object.
    template <typename View>
    View& Screen() {
        auto& object = engine::GameObject::Create("Screen");
        // Switched off before the component is added, so that the screen does not start up and
        // look for data or panels that are not there.
        object.SetActive(false);
        return object.AddComponent<View>();
    }
};

TEST_F(ScreenAnswersTest, ModulesAskBeforeTheBottomMenuLeavesThem) {
    struct Case {
        const char* module;
        // A function instead of a ready screen, so each screen is built only when its row runs. It
        // returns BaseView, so the row calls the same interface as the chrome does.
        std::function<BaseView&(ScreenAnswersTest&)> screen;
        const char* title;
        const char* text;
    };
    // Five rows share one sentence with the module's name on a second line, as in QUEST or PACK
    // BATTLE; the mini-games have a sentence of their own without a name.
    const Case cases[] = {
        {"quest", [](ScreenAnswersTest& t) -> BaseView& { return t.Screen<QuestMainView>(); }, "ALERT",
         "ARE YOU SURE YOU WANT TO EXIT\nQUEST ?"},
        {"pack wars", [](ScreenAnswersTest& t) -> BaseView& { return t.Screen<PackwarsViewController>(); }, "ALERT",
         "ARE YOU SURE YOU WANT TO EXIT\nPACK BATTLE ?"},
        {"card hunter", [](ScreenAnswersTest& t) -> BaseView& { return t.Screen<CardHunterController>(); }, "ALERT",
         "ARE YOU SURE YOU WANT TO EXIT\nCARD HUNTER ?"},
        {"contest", [](ScreenAnswersTest& t) -> BaseView& { return t.Screen<MultiContestManager>(); }, "ALERT",
         "ARE YOU SURE YOU WANT TO EXIT\nCONTEST ?"},
        {"auction", [](ScreenAnswersTest& t) -> BaseView& { return t.Screen<AuctionViewController>(); }, "ALERT",
         "ARE YOU SURE YOU WANT TO EXIT\nAUCTION ?"},
        {"mini-games", [](ScreenAnswersTest& t) -> BaseView& { return t.Screen<MiniGamesPanel>(); }, "ALERT",
         "ARE YOU SURE YOU WANT TO EXIT THE GAME ?"},
    };
    for (const Case& c : cases) {
        const MenuLeave leave = c.screen(*this).LeaveForMenu(0);
        // The module name goes into each failure message because the rows share these lines and no
        // trace is set.
        EXPECT_EQ(leave.answer, MenuLeave::Answer::Ask) << c.module;
        EXPECT_EQ(leave.title, c.title) << c.module;
        EXPECT_EQ(leave.text, c.text) << c.module;
        EXPECT_FALSE(leave.evenToSelectedTab) << c.module << ": YES on the selected tab stays";
    }
}

TEST_F(ScreenAnswersTest, TheMysteryBoxWarnsOnlyWhileAGameIsUnderWay) {
    MysteryBoxView& box = Screen<MysteryBoxView>();
    // The state is set directly and both answers are read from it at the time of the call, so the
    // same view can be asked again after the state changes below.
    box.currentState = MysteryBoxState::LandingPage;
    EXPECT_EQ(box.LeaveForMenu(0).answer, MenuLeave::Answer::Switch);
    EXPECT_EQ(box.LeftButtonAnswer(0).answer, TopBarLeft::Answer::Settings);

    box.currentState = MysteryBoxState::Game;
    // One text serves both ways out; the bottom menu and the left button are each compared with
    // it.
    const std::string warning =
        "ARE YOU SURE YOU WANT TO EXIT?\n<color=#FFC300FF>REWARDS GET BETTER AT EVERY YARD</color>";
    const MenuLeave leave = box.LeaveForMenu(0);
    EXPECT_EQ(leave.answer, MenuLeave::Answer::Ask);
    EXPECT_EQ(leave.title, "WARNING");
    EXPECT_EQ(leave.text, warning);
    // Unlike the modules above, YES leads on even when the tapped tab is the selected one, so a
    // running game can be left for its own landing tab.
    EXPECT_TRUE(leave.evenToSelectedTab);
    const TopBarLeft left = box.LeftButtonAnswer(0);
    // The left button leads to the settings in both states; a game under way only puts the
    // question before it.
    EXPECT_EQ(left.answer, TopBarLeft::Answer::AskThenSettings);
    EXPECT_EQ(left.title, "WARNING");
    EXPECT_EQ(left.text, warning);
}

TEST_F(ScreenAnswersTest, GameScreensKeepTheDrawerShutAndTheMiniGamesAskBeforeTheSettings) {
    EXPECT_TRUE(Screen<MysteryBoxView>().KeepsDrawerShut());
    EXPECT_TRUE(Screen<PackwarsViewController>().KeepsDrawerShut());
    MiniGamesPanel& games = Screen<MiniGamesPanel>();
    EXPECT_TRUE(games.KeepsDrawerShut());
    const TopBarLeft left = games.LeftButtonAnswer(0);
    EXPECT_EQ(left.answer, TopBarLeft::Answer::AskThenSettings);
    // The title differs by the way out: the same sentence is headed ALERT when the bottom menu
    // asks and WARNING here.
    EXPECT_EQ(left.title, "WARNING");
    EXPECT_EQ(left.text, "ARE YOU SURE YOU WANT TO EXIT THE GAME ?");
    // The counterexample: a screen that asks before the menu leaves it does not thereby keep the
    // drawer shut, so the two answers are independent.
    EXPECT_FALSE(Screen<QuestMainView>().KeepsDrawerShut());
}

}  // namespace
}  // namespace game::testing
