/*
 * Plays out what the back key does from scene to scene. A test opens a scene, places pop-ups or
 * sub-screens directly in it and then calls Press(), expecting one press to have one effect.
 * Whatever lies on top takes the press first, sub-screens come next, and the question whether to
 * quit appears when nothing is left to close. Objects a press should destroy are watched through
 * Ref, which turns false when they are gone.
 */
#include "tests/core/routing/BackKeyFixture.h"

#include "src/cardhunter/CardHunterUiManager.h"
#include "src/contest/ContestGamesPopup.h"
#include "src/contest/ContestRewardPopup.h"
#include "src/contest/InfoPanelPopup.h"
#include "src/core/navigation/TopPanel.h"
#include "src/home/spin/SpinWheelPanel.h"
#include "src/home/spin/SpinwheelPackAndCardsRewards.h"
#include "src/home/spin/SpinwheelRewardsPopUp.h"
#include "src/signin/launch/LaunchScreen.h"
#include "src/signin/login/LoginScreen.h"

#include "engine/services/AnalyticsService.h"
#include "engine/services/StandInAnalytics.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// The key works as a toggle here: one press asks and the next takes the question away. Neither
// that nor CANCEL may request a quit, so the flag is checked after both before OK is tapped.
TEST_F(BackKeyTest, TheQuitConfirmationQuitsOnlyOnOk) {
    ASSERT_TRUE(Open(SceneType::HomeScene));
    Press();
    ASSERT_TRUE(QuitAsked());
    Press();  // a second press closes it
    EXPECT_FALSE(ShowingAlert());
    EXPECT_FALSE(engine::Application::QuitRequested());
    Press();
    ASSERT_TRUE(harness.Tap("CANCEL"));
    harness.StepFrames(1);
    EXPECT_FALSE(ShowingAlert());
    EXPECT_FALSE(engine::Application::QuitRequested());
    Press();
    ASSERT_TRUE(harness.Tap("OK"));
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(BackKeyTest, ASubScreenIsPoppedOnOrdinaryScreens) {
    ASSERT_TRUE(Open(SceneType::ContestScene));
    OpenSubScreen();
    OpenSubScreen();
    Press();
    EXPECT_EQ(ui().GetSubViewCount(), 1);
    Press();
    EXPECT_EQ(ui().GetSubViewCount(), 0);
    EXPECT_FALSE(ShowingAlert());
    Press();
    EXPECT_TRUE(QuitAsked());
}

// The presses close the reward pop-up, then the info pop-up, then the games pop-up, one at a time.
// The info pop-up must also run its closed callback exactly once, as it would when closed by hand.
TEST_F(BackKeyTest, ContestPopUpsCloseInOrderThenTheTopBarOrTheQuestion) {
    ASSERT_TRUE(Open(SceneType::ContestScene));
    engine::Ref<engine::GameObject> games(&Place<ContestGamesPopup>("GamesPopUp").gameObject());
    int infoClosed = 0;
    auto& infoPopUp = Place<InfoPanelPopup>("InfoPopUp");
    infoPopUp.onInfoPopupClosed = [&] { ++infoClosed; };
    engine::Ref<engine::GameObject> info(&infoPopUp.gameObject());
    engine::Ref<engine::GameObject> reward(&Place<ContestRewardPopup>("RewardPopUp").gameObject());
    Press();
    EXPECT_FALSE(reward);
    EXPECT_TRUE(info);
    Press();
    EXPECT_FALSE(info);
    EXPECT_EQ(infoClosed, 1);
    EXPECT_TRUE(games);
    Press();
    EXPECT_FALSE(games);

    auto& topBar = Place<TopPanel>("TopPanel");
    ui().SetNavigationalTopPanel(&topBar);
    OpenSubScreen();
    Press();  // as the top bar's left button: back one sub-screen here
    EXPECT_EQ(ui().GetSubViewCount(), 0);
    EXPECT_FALSE(ShowingAlert());
    Press();
    EXPECT_TRUE(QuitAsked());
}

// The sub-screen opened first stays in place while the spin wheel's panels take the presses. It is
// popped only by the last one, when nothing of the wheel claims the key.
TEST_F(BackKeyTest, HomeSubScreensWaitForTheSpinWheel) {
    ASSERT_TRUE(Open(SceneType::HomeScene));
    auto& topBar = Place<TopPanel>("TopPanel");
    ui().SetNavigationalTopPanel(&topBar);
    OpenSubScreen();

    bool rewardClosed = false;
    Place<SpinwheelRewardsPopUp>("SpinRewards").callback = [&] { rewardClosed = true; };
    Press();
    EXPECT_TRUE(rewardClosed);

    auto& packRewards = Place<SpinwheelPackAndCardsRewards>("SpinPackRewards");
    packRewards.mClaimButton = &engine::GameObject::Create("ClaimButton");
    packRewards.mClaimButton->SetActive(false);
    // In this state the press is swallowed without effect. After StartClaim the same press brings
    // up the claim button but does not close the panel.
    packRewards.mTrigger = "StartSelected";
    Press();
    EXPECT_FALSE(packRewards.mClaimButton->activeSelf());
    packRewards.mTrigger = "StartClaim";
    Press();
    EXPECT_TRUE(packRewards.mClaimButton->activeSelf());
    // The panel would go on taking the key, so it is destroyed, and a frame passes for that to
    // take effect before the wheel has its turn.
    engine::Destroy(packRewards.gameObject());
    harness.StepFrames(1);

    auto& wheel = Place<SpinWheelPanel>("SpinWheel");
    // While the wheel spins the press is used up, so the count stays at 1; once it stands still
    // the next press pops the sub-screen.
    wheel.isSpinning = true;
    Press();
    EXPECT_EQ(ui().GetSubViewCount(), 1);
    wheel.isSpinning = false;
    Press();
    EXPECT_EQ(ui().GetSubViewCount(), 0);
}

TEST_F(BackKeyTest, CardHunterStepsBackToItsMapThenAsksToQuit) {
    auto analytics = std::make_unique<engine::StandInAnalytics>();
    // Ownership moves to the service in the next line, so this pointer is kept for reading the
    // events and must not be used after the service is reset at the end.
    engine::StandInAnalytics* events = analytics.get();
    engine::AnalyticsService::SetCurrent(std::move(analytics));
    ASSERT_TRUE(Open(SceneType::CardHunterWorld));
    auto& hunter = Place<CardHunterUiManager>("CardHunterUi");
    hunter.currentstate = CardHunterState::ArView;
    hunter.captureAttempts = 2;
    Press();
    EXPECT_EQ(hunter.currentstate, CardHunterState::Map);
    EXPECT_FALSE(ShowingAlert());
    hunter.currentstate = CardHunterState::CardCollection;
    Press();
    EXPECT_EQ(hunter.currentstate, CardHunterState::Map);
    Press();
    EXPECT_TRUE(QuitAsked());
    EXPECT_FALSE(events->Events().empty());
    engine::AnalyticsService::SetCurrent(nullptr);
}

TEST_F(BackKeyTest, TheLoginSceneCancelsTheLogInPanelThenAsksToQuitOnEveryPress) {
    ASSERT_TRUE(Open(SceneType::LoginScene));
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing.
    std::filesystem::remove(FileEncryptor::EncryptedPath(Config().TokenPath()), ec);
    user().on_boarding_v2 = 0;  // the landing screen asks even before the onboarding is done
    Place<LaunchScreen>("LaunchScreen");
    engine::Ref<engine::GameObject> login(&Place<LoginScreen>("LoginScreen").gameObject());
    harness.StepFrames(2);
    Press();
    EXPECT_FALSE(login);
    EXPECT_FALSE(ShowingAlert());
    Press();
    // On this scene a second press does not close the question but queues another one, unlike on
    // the home screen. CANCEL therefore takes away one of two, and the quit question is still
    // showing.
    Press();
    EXPECT_TRUE(QuitAsked());
    EXPECT_EQ(alerts().GetAlertQueueCount(), 2);
    ASSERT_TRUE(harness.Tap("CANCEL"));
    harness.StepFrames(1);
    EXPECT_TRUE(QuitAsked());
    EXPECT_EQ(alerts().GetAlertQueueCount(), 1);
    EXPECT_FALSE(engine::Application::QuitRequested());
}

}  // namespace
}  // namespace game::testing
