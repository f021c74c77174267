/*
 * Brings the real screens of a scene into a state through the top bar, the UI manager or a
 * template, then compares a one-line summary of what is up before and after a single press of the
 * back key. The rows at the end supply the scene, the steps and both summaries, and one
 * parameterized test runs them. Since the summary lists all the layers it knows, a press that
 * closes two of them fails as surely as one that closes none.
 */
#include "tests/core/routing/BackKeyFixture.h"

#include "src/core/navigation/TopPanel.h"
#include "src/core/seams/AvatarPicker.h"
#include "src/home/profile/ProfilePicSelectionController.h"
#include "src/store/coins/StoreCoinsScrollView.h"
#include "src/core/services/PopUps.h"

#include <functional>
#include <string>

namespace game::testing {
namespace {

// A state a user reaches through the real screens of a content scene, and what the screen shows before and after
// one press of the back key.
struct State {
    std::string name;
    SceneType scene;
    std::function<void()> reach;
    std::string before;
    std::string after;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of State;
// failures then print the row's name.
void PrintTo(const State& s, std::ostream* os) { *os << s.name; }

TopPanel* Bar() { return engine::GameObject::FindObjectOfType<TopPanel>(); }

template <typename T>
bool Exists() {
    return engine::GameObject::FindObjectOfType<T>(true) != nullptr;
}

// What is up, top-most last: the pop-ups and panels a user sees, then the dialog's title.
std::string OnScreen() {
    // The order is fixed by the add calls below, not measured from the scene, so expected strings
    // must follow it: a drawer with a dialog over it reads "drawer, dialog".
    std::string seen;
    const auto add = [&seen](bool shown, const char* what) {
        if (!shown) return;
        if (!seen.empty()) seen += ", ";
        seen += what;
    };
    const TopPanel* bar = Bar();
    add(bar && bar->isNotificationShowing, "drawer");
    add(Exists<StoreCoinsPopUpBackKey>(), "coins pop-up");
    add(Exists<ProfilePicSelectionController>(), "avatar picker");
    add(UIManager::Instance()->GetSubViewCount() > 0, "sub-screen");
    if (const auto shown = ShowingAlert()) add(true, shown->title == "QUIT GAME" ? "quit question" : "dialog");
    return seen.empty() ? "nothing" : seen;
}

void Dialog() {
    UIManager::Instance()->alertViewController()->CreateAlert("WARNING", "text", AlertType::Information, {},
                                                               [](bool) {});
}

class BackKeyScreensTest : public BackKeyTest, public ::testing::WithParamInterface<State> {};

TEST_P(BackKeyScreensTest, OnePressDoesTheTablesOneThing) {
    const State& s = GetParam();
    ASSERT_TRUE(Open(s.scene));
    harness.StepFrames(3);
    s.reach();
    harness.StepFrames(3);
    // Stops here if the setup did not reach its state, since the result of the press would then
    // prove nothing.
    ASSERT_EQ(OnScreen(), s.before);
    Press();
    harness.StepFrames(2);
    EXPECT_EQ(OnScreen(), s.after);
    // The quit question may be up by now, but asking must not yet quit.
    EXPECT_FALSE(engine::Application::QuitRequested());
}

constexpr SceneType HOME = SceneType::HomeScene;

INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyScreensTest,
    ::testing::Values(
        State{"TheOpenDrawerCloses", HOME, [] { Bar()->RightButtonAction(); }, "drawer",
              "nothing"},
        State{"ADialogOverTheDrawerGoesFirst", HOME,
              [] {
                  // The drawer opens first and the dialog lands over it; the one press must take
                  // the dialog and leave the drawer.
                  Bar()->RightButtonAction();
                  Dialog();
              },
              "drawer, dialog", "drawer"},
        State{"TheCoinsPopUpClosesBeforeItsListHasCome", HOME, [] { Bar()->OnStoreLoad(); },
              "coins pop-up", "nothing"},
        State{"TheAvatarPickerCancels", HOME,
              [] {
                  engine::Resources::Instantiate(AvatarPicker::TEMPLATE_PATH, PopUps::Current().Parent());
              },
              "avatar picker", "nothing"},
        State{"TheCoinsPopUpStaysOnTheStore", SceneType::StoreScene, [] { Bar()->OnStoreLoad(); }, "coins pop-up",
              "coins pop-up, quit question"},
        State{"TheDrawerClosesBeforeASubScreenPops", SceneType::ContestScene,
              [] {
                  UIManager::Instance()->CreateSubScreen(SUB_SCREEN, 0, false);
                  Bar()->RightButtonAction();
              },
              "drawer, sub-screen", "sub-screen"}),
    [](const ::testing::TestParamInfo<State>& info) { return info.param.name; });

}  // namespace
}  // namespace game::testing
