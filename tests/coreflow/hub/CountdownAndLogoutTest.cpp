/*
 * Checks the hub's once-a-second daily reward countdown, the servicing of the chat client, and
 * what logging out removes. The countdown is tested first as a plain function on a status value
 * and then through the running hub, where frame lengths matter. The logout test first creates each
 * kind of user state, such as a token, queued alerts, a VIP period and files, and then looks for
 * what is left after one call.
 */
#include "tests/core/hub/HubFixture.h"

#include "src/social/chat/ChatController.h"
#include "src/store/vip/VIPManager.h"
#include "src/core/services/ChatService.h"

#include "engine/tasks/TaskScheduler.h"

#include <fstream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

DailyRewardsStatus Status(int h, int m, int s) {
    DailyRewardsStatus status;
    status.remainingTime = {h, m, s};
    return status;
}

TEST(DailyRewardTick, CountsDownAndOpensTheClaimAtZero) {
    struct Case {
        RemainingHours before;
        RemainingHours after;
        bool claimOn;
    };
    // A tick takes one second and borrows from minutes and hours, so 1:00:00 becomes 0:59:59.
    // Reaching zero does not open the claim yet: 0:00:01 becomes 0:00:00 with the claim off, and
    // the tick after that turns it on.
    const std::vector<Case> cases = {
        {{1, 0, 0}, {0, 59, 59}, false},
        {{0, 1, 0}, {0, 0, 59}, false},
        {{2, 3, 4}, {2, 3, 3}, false},
        {{0, 0, 1}, {0, 0, 0}, false},
        {{0, 0, 0}, {0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        DailyRewardsStatus status = Status(c.before.h, c.before.m, c.before.s);
        GameManager::DailyRewardTick(status);
        EXPECT_EQ(status.remainingTime.h, c.after.h);
        EXPECT_EQ(status.remainingTime.m, c.after.m);
        EXPECT_EQ(status.remainingTime.s, c.after.s);
        EXPECT_EQ(status.isClaimOn, c.claimOn);
    }
}

TEST_F(HubTest, FramesOfSixTenthsOfASecondStillCountOnceASecond) {
    hub->SetDailyReward(Status(0, 1, 0));
    // Ten frames of 0.6 s make 6 s, so one minute must drop to 54 s. If the time beyond each full
    // second were lost, a tick would come every second frame, 1.2 s apart, and the result would be
    // 55.
    for (int frame = 0; frame < 10; ++frame) harness.world().Step(0.6f);  // 6 seconds
    ASSERT_TRUE(hub->DailyReward());
    EXPECT_EQ(hub->DailyReward()->remainingTime.m, 0);
    EXPECT_EQ(hub->DailyReward()->remainingTime.s, 54);
}

TEST_F(HubTest, TheCountdownReachesTheClaimAndStaysThere) {
    // Two ticks reach zero and a third opens the claim. The 5 s go beyond that, to show that the
    // time does not fall below zero.
    hub->SetDailyReward(Status(0, 0, 2));
    harness.StepSeconds(5);
    ASSERT_TRUE(hub->DailyReward());
    EXPECT_EQ(hub->DailyReward()->remainingTime.s, 0);
    EXPECT_TRUE(hub->DailyReward()->isClaimOn);
}

TEST_F(HubTest, TheChatClientIsPumpedEveryFrameWhileItLives) {
    Initialize();
    // The user and their id are filled in before the chat is started.
    hub->Data()->userDataModel = UserDetailsResponseModel{};
    hub->Data()->userDataModel->user_id = "u1";
    ChatService::Current().InitChat();
    ASSERT_TRUE(ChatOf(*hub));
    EXPECT_FALSE(ChatOf(*hub)->IsConnected());
    harness.StepFrames(2);  // the connection's answer arrives in a frame's service call
    EXPECT_TRUE(ChatOf(*hub)->IsConnected());
    ChatService::Current().DestroyChat();
    EXPECT_FALSE(ChatOf(*hub));
}

TEST_F(HubTest, LogoutForgetsTheUserAndStopsTheirCountdowns) {
    // The token is stored before Initialize, so the hub finds a logged-in user when it starts. The
    // assertion below makes sure there is a token to lose.
    StoreToken(LoggedIn());
    Initialize();
    ASSERT_FALSE(hub->GetAPIHandler()->GetAuthToken().empty());
    for (int i = 0; i < 3; ++i) alerts().CreateAlert("Warning", "queued", AlertType::Information, {}, nullptr);
    ASSERT_EQ(alerts().GetAlertQueueCount(), 3);
    VIPManager::Instance()->StartVIP(RemainingTime{1, 0, 0, 0}, false);
    ASSERT_TRUE(VIPManager::Instance()->isUserVIPEnabled);
    hub->SetDailyReward(Status(1, 0, 0));
    const std::filesystem::path pictures = Config().ProfilePicsPath();
    std::filesystem::create_directories(pictures);
    std::ofstream(pictures / "fbpic") << "picture";
    const std::filesystem::path tree = std::filesystem::path(engine::DeviceFolders::Persistent()) / "Collection" / "all";
    std::filesystem::create_directories(tree.parent_path());
    // A file below "Collection" in the device's persistent folder, which logout has to remove
    // along with the pictures.
    std::ofstream(tree) << "{}";
    // A preference that must outlive the logout, so clearing the user may not wipe all
    // preferences.
    engine::Preferences::Instance().SetString("avatarTimestamp", "7");

    hub->Logout();

    EXPECT_LE(alerts().GetAlertQueueCount(), 1);  // the dialog on screen stays until its canvas goes
    EXPECT_FALSE(Exists(FileEncryptor::EncryptedPath(Config().TokenPath())));
    // The field and the getter are both checked, since an empty field alone would not show that
    // the getter has no other source for the token.
    EXPECT_TRUE(hub->GetAPIHandler()->authToken.empty());
    EXPECT_TRUE(hub->GetAPIHandler()->GetAuthToken().empty());
    EXPECT_FALSE(hub->IsTokenAvailable());
    EXPECT_FALSE(Exists(pictures / "fbpic"));
    EXPECT_FALSE(Exists(tree));
    EXPECT_FALSE(VIPManager::Instance()->isUserVIPEnabled);
    // The flag being off is not enough: the repeating "CountDown" call must be cancelled too, or
    // it would go on running after the logout.
    EXPECT_FALSE(engine::IsInvoking(*VIPManager::Instance(), "CountDown"));
    EXPECT_FALSE(hub->DailyReward());
    EXPECT_EQ(engine::Preferences::Instance().GetString("avatarTimestamp"), "7");
    EXPECT_EQ(RequestedScene(), SceneType::LoginScene);
}

TEST_F(HubTest, AReplyWith401LogsOutThroughTheHub) {
    StoreToken(LoggedIn());
    Initialize();
    // Called on the network layer and not on the hub, yet the token file must go and the login
    // scene must be requested just the same.
    NetServices::Logout();
    EXPECT_FALSE(Exists(FileEncryptor::EncryptedPath(Config().TokenPath())));
    EXPECT_EQ(RequestedScene(), SceneType::LoginScene);
}

}  // namespace
}  // namespace game::testing
