/*
 * Checks the order of the back key's rows without real pop-ups: a case registers fake entries for
 * chosen rows, sets up sub-screens, onboarding, a dialog or the spinner, presses once and names
 * what happened. The entries write their labels into a shared list, and a replaced top bar sets a
 * flag, so the outcome can be read after the press. One further case covers several entries in the
 * same row and the end of their subscriptions. The scene has to be open before the top bar,
 * sub-screens and dialog are added to it.
 */
#include "tests/core/routing/BackKeyFixture.h"

#include "src/core/navigation/TopPanel.h"
#include "src/core/routing/BackKey.h"
#include "src/core/services/Spinner.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// An entry a case registers: it acts (records its label), blocks, or does not apply now.
enum class Kind { Acts, Blocks, Idle };

struct Fake {
    BackRow row;
    // Decides which of the three registrations is made. A blocking entry has no action, so its
    // label stays empty and is not used.
    Kind kind;
    std::string label;
};

struct Case {
    std::string name;
    SceneType scene;
    std::vector<Fake> entries;  // registered in this order
    // The defaults describe a quiet scene: no sub-screens, onboarding done, no dialog, no spinner.
    // A case changes the ones it is about.
    int subScreens = 0;
    bool onboarded = true;
    bool dialog = false;
    bool spinner = false;
    std::string expected;  // a label, or "quit", "dialog closed", "sub-screen popped", "top bar", "nothing"
};

// Has to live in the namespace of Case for GoogleTest to find it, and makes failures show the
// case's name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BackKeyTableTest : public BackKeyTest, public ::testing::WithParamInterface<Case> {
protected:
    // Turns a fake into a live entry and keeps its subscription. The label is copied into the
    // callback, so the callback does not depend on the fake it came from.
    void Register(const Fake& fake) {
        switch (fake.kind) {
            case Kind::Acts:
                _held.push_back(BackKey::Register(fake.row, [this, label = fake.label] { acted.push_back(label); }));
                break;
            // Records nothing, so a press held here shows up as "nothing", provided that no later
            // row acts.
            case Kind::Blocks: _held.push_back(BackKey::Block(fake.row, [] { return true; })); break;
            case Kind::Idle:
                // The second function says that the entry does not apply now. The action still
                // records its label, so an entry run in spite of that would be noticed.
                _held.push_back(BackKey::Register(
                    fake.row, [this, label = fake.label] { acted.push_back(label); }, [] { return false; }));
                break;
        }
    }
    // What the press did, as a user would see it.
    std::string Outcome(int subScreensBefore, bool dialogBefore) {
        // The fakes are asked first because their labels are the most exact evidence. More than
        // one label gets a text that matches no expected value, so a press that runs two entries
        // fails.
        if (!acted.empty()) return acted.size() == 1 ? acted.front() : "several acted";
        if (topBarPressed) return "top bar";
        if (QuitAsked()) return "quit";
        // A dialog counts as closed only if one was up before the press; otherwise its absence
        // says nothing.
        if (dialogBefore && !ShowingAlert()) return "dialog closed";
        // Compared with the count before the press, so with one sub-screen open, a count of 0
        // afterwards reads as a pop.
        if (ui().GetSubViewCount() < subScreensBefore) return "sub-screen popped";
        return "nothing";
    }

    std::vector<std::string> acted;
    bool topBarPressed = false;

private:
    // Kept for the whole test, because an entry whose subscription is released no longer acts.
    std::vector<engine::Subscription> _held;
};

TEST_P(BackKeyTableTest, OnePressDoesWhatTheFirstMatchingRowSays) {
    const Case& c = GetParam();
    ASSERT_TRUE(Open(c.scene));
    auto& topBar = Place<TopPanel>("TopPanel");
    // The placed bar becomes the one the UI manager uses, and its handler only sets a flag. A back
    // key passed on to the bar is thus seen as "top bar" without any navigation.
    ui().SetNavigationalTopPanel(&topBar);
    topBar.buttonPressed = [this](bool) { topBarPressed = true; };
    for (int i = 0; i < c.subScreens; ++i) OpenSubScreen();
    user().on_boarding_v2 = c.onboarded ? 1 : 0;
    if (c.dialog) {
        alerts().CreateAlert("DIALOG", "text", AlertType::Information, {}, [](bool) {});
        // The alert needs frames to come up; the check after it makes sure that the press really
        // meets a dialog.
        harness.StepFrames(2);
        ASSERT_TRUE(ShowingAlert());
    }
    // Started after the last check that can end the test early, so the Stop at the end is reached
    // and the shared spinner does not hold the key in later tests.
    if (c.spinner) Spinner::Current().Start(engine::GameObject::Create("SpinnerParent"));
    for (const Fake& fake : c.entries) Register(fake);

    Press();
    harness.StepFrames(1);
    EXPECT_EQ(Outcome(c.subScreens, c.dialog), c.expected);
    if (c.spinner) Spinner::Current().Stop();
}

TEST_F(BackKeyTest, EntriesOfOneRowActInTheirOrderAndAReleasedOneNoLonger) {
    ASSERT_TRUE(Open(SceneType::HomeScene));
    std::vector<std::string> acted;
    // Both entries sit in the same row. The first press runs only "first"; once that is released,
    // the second press runs "second"; with both gone, the third finds the row empty and asks to
    // quit. Release and assigning an empty subscription thus end an entry alike.
    engine::Subscription first = BackKey::Register(BackRow::ChangePassword, [&] { acted.push_back("first"); });
    engine::Subscription second = BackKey::Register(BackRow::ChangePassword, [&] { acted.push_back("second"); });
    Press();
    first.Release();
    Press();
    second = engine::Subscription();
    Press();
    EXPECT_EQ(acted, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(QuitAsked());
}

using R = BackRow;
// Short names keep the rows of the table below readable.
constexpr Kind ACTS = Kind::Acts;
constexpr Kind BLOCKS = Kind::Blocks;
constexpr Kind IDLE = Kind::Idle;
constexpr SceneType HOME_SCENE = SceneType::HomeScene;

// After the entries come the sub-screen count, then onboarded, dialog and spinner, then the
// outcome. Cases about precedence register the later row first: LogInBeforeLevelInfo adds "level",
// then "login", and expects "login", so registration order cannot pass for table order. Rows can
// also depend on the scene and its sub-screens: SpinwheelRewardsPopUp acts on Home with 1
// sub-screen, but with 0 the press goes on to "quit". In OnboardingHoldsTheLaterRows a dialog is
// up as well, and "nothing" means that it stays. The names must be unique and made of letters,
// digits or underscores, as GoogleTest builds test names from them.
INSTANTIATE_TEST_SUITE_P(
    Rows, BackKeyTableTest,
    ::testing::Values(
        Case{"LogInBeforeLevelInfo", HOME_SCENE, {{R::LevelInfoPopUp, ACTS, "level"}, {R::LoginScreen, ACTS, "login"}}, 0, true,
             false, false, "login"},
        Case{"LevelInfoBeforeLaterPopUps", HOME_SCENE, {{R::ChangePassword, ACTS, "password"}, {R::LevelInfoPopUp, ACTS, "level"}},
             0, true, false, false, "level"},
        Case{"CoinsPopUpOffTheStore", HOME_SCENE, {{R::FumblePopUp, ACTS, "fumble"}, {R::CoinsPopUp, ACTS, "coins"}}, 0, true,
             false, false, "coins"},
        Case{"CoinsPopUpStaysOnTheStore", SceneType::StoreScene, {{R::CoinsPopUp, ACTS, "coins"}}, 0, true, false, false,
             "quit"},
        Case{"PackListOffStoreAndPackWars", HOME_SCENE, {{R::PackListPopUp, ACTS, "packs"}}, 0, true, false, false, "packs"},
        Case{"PackListStaysOnPackWars", SceneType::PackwarScene, {{R::PackListPopUp, ACTS, "packs"}}, 0, true, false,
             false, "quit"},
        Case{"CoinsPopUpClosesOnPackWars", SceneType::PackwarScene,
             {{R::PackListPopUp, ACTS, "packs"}, {R::CoinsPopUp, ACTS, "coins"}}, 0, true, false, false, "coins"},
        Case{"FumbleBeforeTheLanding", HOME_SCENE, {{R::LandingScreen, ACTS, "landing"}, {R::FumblePopUp, ACTS, "fumble"}}, 0,
             true, false, false, "fumble"},
        Case{"LandingEvenDuringOnboarding", HOME_SCENE, {{R::LandingScreen, ACTS, "landing"}}, 0, false, false, false,
             "landing"},
        Case{"OnboardingHoldsTheLaterRows", HOME_SCENE, {{R::TotalRewardPopUp, ACTS, "total"}}, 0, false, true, false,
             "nothing"},
        Case{"TradeTutorialHolds", HOME_SCENE, {{R::TotalRewardPopUp, ACTS, "total"}, {R::TradeTutorial, BLOCKS, ""}}, 0, true,
             false, false, "nothing"},
        Case{"PackwarTutorialHolds", HOME_SCENE, {{R::TotalRewardPopUp, ACTS, "total"}, {R::PackwarTutorial, BLOCKS, ""}}, 0,
             true, false, false, "nothing"},
        Case{"ABlockerThatDoesNotBlockLetsThePressOn", HOME_SCENE,
             {{R::PackwarTutorial, IDLE, "tutorial"}, {R::TotalRewardPopUp, ACTS, "total"}}, 0, true, false, false,
             "total"},
        Case{"TotalRewardBeforeTheDialog", HOME_SCENE, {{R::TotalRewardPopUp, ACTS, "total"}}, 0, true, true, false, "total"},
        Case{"TheDialogBeforeLaterPopUps", HOME_SCENE, {{R::ChangePassword, ACTS, "password"}}, 0, true, true, false,
             "dialog closed"},
        Case{"TheSpinnerHolds", HOME_SCENE, {{R::ChangePassword, ACTS, "password"}}, 0, true, false, true, "nothing"},
        Case{"AnAnimationHolds", HOME_SCENE, {{R::ChangePassword, ACTS, "password"}, {R::BoxOpening, BLOCKS, ""}}, 0, true,
             false, false, "nothing"},
        Case{"TheCardAndPopUpRowsInTableOrder", HOME_SCENE,
             {{R::LeaderBoardPopUp, ACTS, "leaderboard"},
              {R::TradeMatchConfirmation, ACTS, "match"},
              {R::TradeConfirmPopUp, ACTS, "trade"},
              {R::AvatarPicker, ACTS, "avatar"},
              {R::FreeCoverPopUp, ACTS, "cover"},
              {R::ChangePassword, ACTS, "password"},
              {R::DuplicateCards, ACTS, "duplicates"},
              {R::FullCard, ACTS, "card"}},
             0, true, false, false, "card"},
        Case{"TheLeaderBoardLastOfThem", HOME_SCENE, {{R::LeaderBoardPopUp, ACTS, "leaderboard"}}, 0, true, false, false,
             "leaderboard"},
        Case{"NothingWithoutAMainScreen", SceneType::LoginScene, {{R::ContestRewardPopUp, ACTS, "reward"}}, 0, true,
             false, false, "nothing"},
        Case{"ContestPopUpsInTheirOrder", SceneType::ContestScene,
             {{R::ContestGamesPopUp, ACTS, "games"}, {R::ContestInfoPopUp, ACTS, "info"},
              {R::ContestRewardPopUp, ACTS, "reward"}},
             0, true, false, false, "reward"},
        Case{"ContestPopUpsOnlyOnTheContest", HOME_SCENE, {{R::ContestRewardPopUp, ACTS, "reward"}}, 0, true, false, false,
             "quit"},
        Case{"ContestSubScreenAsTheTopBar", SceneType::ContestScene, {{R::SpinwheelRewardsPopUp, ACTS, "spin"}}, 1, true,
             false, false, "top bar"},
        Case{"ContestWithoutSubScreenAsks", SceneType::ContestScene, {{R::CardHunter, ACTS, "hunter"}}, 0, true, false,
             false, "quit"},
        Case{"SpinRewardsFirstOnHome", HOME_SCENE,
             {{R::SpinWheel, BLOCKS, ""}, {R::SpinwheelPackRewards, ACTS, "pack rewards"},
              {R::SpinwheelRewardsPopUp, ACTS, "rewards"}},
             1, true, false, false, "rewards"},
        Case{"PackRewardsBeforeTheWheel", HOME_SCENE, {{R::SpinWheel, BLOCKS, ""}, {R::SpinwheelPackRewards, ACTS, "pack rewards"}},
             1, true, false, false, "pack rewards"},
        Case{"TheSpinningWheelHolds", HOME_SCENE, {{R::SpinWheel, BLOCKS, ""}}, 1, true, false, false, "nothing"},
        Case{"SpinRewardsNeedASubScreen", HOME_SCENE, {{R::SpinwheelRewardsPopUp, ACTS, "rewards"}}, 0, true, false, false,
             "quit"},
        Case{"HomeSubScreenAsTheTopBar", HOME_SCENE, {}, 1, true, false, false, "top bar"},
        Case{"OtherSubScreensPopBeforeCardHunter", SceneType::CardHunterWorld, {{R::CardHunter, ACTS, "hunter"}}, 1, true,
             false, false, "sub-screen popped"},
        Case{"CardHunterStepsBack", SceneType::CardHunterWorld, {{R::CardHunter, ACTS, "hunter"}}, 0, true, false, false,
             "hunter"},
        Case{"CardHunterOnItsMapAsks", SceneType::CardHunterWorld, {{R::CardHunter, IDLE, "hunter"}}, 0, true, false,
             false, "quit"},
        Case{"CardHunterOnlyOnItsScreen", SceneType::ContestScene, {{R::CardHunter, ACTS, "hunter"}}, 0, true, false, false,
             "quit"},
        Case{"OtherwiseAsks", SceneType::ContestScene, {}, 0, true, false, false, "quit"}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace game::testing
