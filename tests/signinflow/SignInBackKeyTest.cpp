/*
 * Presses the back key once in each of several states of the login scene and compares what is up
 * before and after. A table row holds the step that reaches a state and the two expected
 * summaries. The test opens the scene, attaches the routing, marks the game as launched, runs the
 * row's step and reads the summary on both sides of the press.
 */
#include "tests/signinflow/SignInPanelFixture.h"

#include "src/core/navigation/ShowingAlert.h"
#include "src/core/routing/RoutingSetup.h"
#include "src/signin/selection/SelectionPanel.h"

#include "engine/core/Application.h"

#include <functional>
#include <string>

namespace game::testing {
namespace {

// The login scene's states a new user reaches, and what the screen shows before and after one
// press of the back key.
class SignInBackKeyTest;

// The function takes the test object by reference, so the forward declaration above is enough.
struct State {
    std::string name;
    std::function<void(SignInBackKeyTest&)> reach;
    std::string before;
    std::string after;
};

void PrintTo(const State& s, std::ostream* os) { *os << s.name; }

class SignInBackKeyTest : public SignInPanelTest, public ::testing::WithParamInterface<State> {
public:
    // Public, because the table's lambdas call it from outside the class.
    void TapTarget(const std::string& target) { Tap(target); }
    void Dialog() { alerts().CreateAlert("WARNING", "text", AlertType::Information, {}, [](bool) {}); }

    // What is up, top-most last.
    std::string OnScreen() const {
        // Parts are added in a fixed order and joined by commas, so each state gives one string,
        // such as "landing, quit question".
        std::string seen;
        const auto add = [&seen](bool shown, const char* what) {
            if (!shown) return;
            if (!seen.empty()) seen += ", ";
            seen += what;
        };
        add(harness.IsActive(LANDING_PANEL), "landing");
        add(engine::GameObject::FindObjectOfType<SelectionPanel>() != nullptr, "team picker");
        add(Login() != nullptr, "log-in panel");
        if (const auto shown = ShowingAlert()) add(true, shown->title == "QUIT GAME" ? "quit question" : "dialog");
        return seen.empty() ? "nothing" : seen;
    }
};

TEST_P(SignInBackKeyTest, OnePressDoesTheTablesOneThing) {
    const State& s = GetParam();
    // The quit flag is static, so it is cleared before and after each row.
    engine::Application::ResetQuit();
    OpenLoginScene();
    AttachRouting(*hub);
    hub->SetGameLaunched(true);
    s.reach(*this);
    Frames(3);
    // ASSERT: a press from the wrong state would prove nothing.
    ASSERT_EQ(OnScreen(), s.before);
    harness.Back();
    Frames(3);
    EXPECT_EQ(OnScreen(), s.after);
    // Even on the landing view one press only asks; it never quits.
    EXPECT_FALSE(engine::Application::QuitRequested());
    engine::Application::ResetQuit();
}

INSTANTIATE_TEST_SUITE_P(
    LoginScene, SignInBackKeyTest,
    ::testing::Values(
        State{"TheLandingAsksToQuit", [](SignInBackKeyTest&) {}, "landing", "landing, quit question"},
        State{"TheLogInPanelGoesBackToTheLanding", [](SignInBackKeyTest& t) { t.TapTarget("EXISTING USER"); },
              "log-in panel", "landing"},
        State{"ADialogOverTheLogInPanelClosesFirst",
              [](SignInBackKeyTest& t) {
                  t.TapTarget("EXISTING USER");
                  t.Dialog();
              },
              "log-in panel, dialog", "log-in panel"},
        // Onboarding is unfinished: only a log-in panel or the landing view would act.
        State{"TheTeamPickerHoldsTheKey", [](SignInBackKeyTest& t) { t.TapTarget("NEW USER"); }, "team picker",
              "team picker"}),
    [](const ::testing::TestParamInfo<State>& info) { return info.param.name; });

}  // namespace
}  // namespace game::testing
