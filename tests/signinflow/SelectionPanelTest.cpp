/*
 * Picks a favourite team during onboarding and checks the form this sends, once for a guest and
 * once for an e-mail account. Each case bundles a stored token, the user record that answers it,
 * and the HTTP method and source expected in the form. The shared test writes the team list and
 * the token to disk, opens the login scene, taps a row and answers the confirmation dialog. A last
 * test opens the picker without a stored token and expects no request.
 */
#include "tests/signin/SignInFixture.h"

#include "src/core/navigation/ShowingAlert.h"
#include "src/core/services/Spinner.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <ostream>

namespace game::testing {
namespace {

using engine::HttpMethod;

// A row's label is the market and the name in capitals, and its id is sent as team_id. The third
// team has hideInOb set and must not be listed.
constexpr char TEAMS[] = R"({"zip_url":"","list":[
  {"id":1,"teamId":"NE","name":"Minutemen","market":"New England","hideInOb":false},
  {"id":2,"teamId":"GB","name":"Cheesemakers","market":"Green Bay","hideInOb":false},
  {"id":3,"teamId":"ALL","name":"Stars","market":"League","hideInOb":true}]})";

struct PickerCase {
    const char* name;
    TokenModel token;
    std::string user;
    // The method and source the form is expected to use: POST for the guest, PUT for the e-mail
    // account.
    HttpMethod method;
    const char* source;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const PickerCase& c, std::ostream* out) { *out << c.name; }

PickerCase GuestCase() {
    TokenModel guest;
    guest.token = "t";
    guest.guestId = "g-1";
    return {"guest", guest, R"({"on_boarding_v2":0})", HttpMethod::Post, "Guest"};
}

// The record has a nick name but no favourite team, which brings the scene to the picker.
PickerCase EmailCase() {
    TokenModel email;
    email.token = "t";
    email.isLoggedIn = true;
    email.isSignedUp = true;
    email.eLoginType = ELoginType::Email;
    return {"e-mail user", email, R"({"on_boarding_v2":1,"nick_name":"Nick"})", HttpMethod::Put, "Email"};
}

class PickerTest : public SignInTest, public ::testing::WithParamInterface<PickerCase> {};

TEST_P(PickerTest, TheChosenTeamIsConfirmedAndSentWithTheFirstOnboardingStep) {
    const PickerCase& c = GetParam();
    // The list, the token and the replies must be in place before the scene opens, because its
    // start reads them to choose and fill the panel.
    FileEncryptor::Write(Config().TeamsInfoPath(), TEAMS);
    StoreToken(c.token);
    Reply(HttpMethod::Get, USER_URL, Envelope(c.user));
    Reply(c.method, USER_FORM_URL, Envelope("{}"));
    ASSERT_TRUE(OpenLoginScene());
    harness.StepFrames(2);
    EXPECT_EQ(harness.TextOf("MainCanvas/SelectionPanel/HeadingText"), "CHOOSE YOUR FAVORITE TEAM");
    EXPECT_TRUE(harness.IsShowing("GREEN BAY CHEESEMAKERS"));
    EXPECT_FALSE(harness.IsShowing("LEAGUE STARS"));
    // Neither top-bar arrow is drawn or takes a tap here: the row's confirmation leads on.
    for (const char* side : {"LeftButton", "RightButton"}) {
        engine::GameObject* button = harness.TryFind(std::string("TopCanvas/TopPanel/TopPanelinfo/") + side);
        ASSERT_NE(button, nullptr) << side << "\n" << harness.Dump();
        SCOPED_TRACE(side);
        EXPECT_FALSE(harness.IsTappable(*button));
        for (auto* glyph : button->GetComponentsInChildren<engine::Text>()) EXPECT_FALSE(glyph->enabled()) << glyph->text();
        for (auto* image : button->GetComponentsInChildren<engine::Image>()) EXPECT_FALSE(image->enabled());
    }

    // CHANGE keeps the row chosen; a second row is chosen instead and confirmed.
    ASSERT_TRUE(harness.Tap("GREEN BAY CHEESEMAKERS"));
    auto alert = ShowingAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "FAVORITE TEAM");
    EXPECT_EQ(alert->text, "YOU SELECTED\n<color=#FFDB2BFF>GREEN BAY CHEESEMAKERS</color>");
    EXPECT_EQ(alert->buttons, (std::vector<std::string>{"CHANGE", "CONFIRM"}));
    ASSERT_TRUE(harness.Tap("CHANGE"));
    harness.StepFrames(2);
    // The tap on the row already stores the choice; CHANGE neither undoes it nor sends it.
    EXPECT_EQ(engine::Preferences::Instance().GetString("SelectedTeam"), "GREEN BAY CHEESEMAKERS");
    EXPECT_TRUE(RequestsTo(USER_FORM_URL).empty());
    ASSERT_TRUE(harness.Tap("NEW ENGLAND MINUTEMEN"));
    ASSERT_TRUE(harness.Tap("CONFIRM"));
    harness.StepFrames(3);

    const auto sent = RequestsTo(USER_FORM_URL);
    // Exactly one form: the row given up with CHANGE left no request behind.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, c.method);
    // Compared as text: the team's numeric id 1 and the step count go out as quoted strings.
    EXPECT_EQ(FormAttributes(sent[0]),
              std::string(R"({"fav_team":"NEW ENGLAND MINUTEMEN","team_id":"1","on_boarding_step_count_v2":"1","source":")") +
                  c.source + R"("})");
    EXPECT_TRUE(harness.StepUntil([this] { return scenes().CurrentScene == SceneType::HomeScene && !scenes().Data; }, 10));
    // The home screen raises the spinner for its own first requests; it goes once they have answered.
    EXPECT_TRUE(harness.StepUntil([this] { return !Spinner::Current().IsRunning(); }, 2));
}

// Test names may hold only letters, digits and underscores, so the case's own "e-mail user" cannot
// serve; the method tells the two cases apart.
INSTANTIATE_TEST_SUITE_P(Accounts, PickerTest, ::testing::Values(GuestCase(), EmailCase()),
                         [](const auto& info) { return std::string(info.param.method == HttpMethod::Post ? "Guest" : "Email"); });

TEST_F(SignInTest, WithoutAReadableTokenThePickerSendsNothing) {
    FileEncryptor::Write(Config().TeamsInfoPath(), TEAMS);
    ASSERT_TRUE(OpenLoginScene());
    // The true also finds an inactive landing view.
    auto* landing = engine::GameObject::FindObjectOfType<LaunchScreen>(true);
    ASSERT_NE(landing, nullptr);
    // The picker is created by a direct call, not by routing, so that it can be confirmed with no
    // token stored.
    landing->CreateSelectionPanel();
    harness.StepFrames(2);
    ASSERT_TRUE(harness.Tap("NEW ENGLAND MINUTEMEN"));
    ASSERT_TRUE(harness.Tap("CONFIRM"));
    harness.StepFrames(2);
    EXPECT_TRUE(RequestsTo(USER_FORM_URL).empty());
    EXPECT_FALSE(Spinner::Current().IsRunning());
}

}  // namespace
}  // namespace game::testing
