#pragma once

#include "core/hub/HubFixture.h"

#include "src/core/DataHandler.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/home/middle/HomeMiddleSectionView.h"
#include "src/home/screen/HomeView.h"
#include "src/home/daily/RewardData.h"

#include "engine/device/Preferences.h"

#include <string>

namespace game::testing {

constexpr char STATUS_URL[] = "http://test/coins/v6/user/rewards";
constexpr char STREAK_URL[] = "http://test/streaks";
constexpr char FREE_PACK_URL[] = "http://test/user/v3/reward-pack";
constexpr std::int64_t SERVER_NOW = 1700000000;  // the time stamp of HubTest's envelope

// A user past the tour on the real home screen, whose requests the fake client answers.
class HomeMiddleSectionTest : public HubTest {
protected:
    static constexpr char USER[] = R"({"user_id":"u9","nick_name":"ace","on_boarding_v2":1,"source":"Email",
        "team_id":"","score":{"level":5,"xp_points":1200,"cards":42,"coins":300}})";

    HomeMiddleSectionTest() {
        AppConfig config = *AppConfig::Instance();
        config.GetUnlockedModules = "http://test/modules";
        config.GetStreakRewards = STREAK_URL;
        AppConfig::SetInstance(config);
        engine::Preferences::Instance().DeleteAll();
    }
    ~HomeMiddleSectionTest() override { engine::Preferences::Instance().DeleteAll(); }

    // The daily-coins status whose next claim opens `left` seconds after the server's now.
    static std::string Status(std::int64_t left, const std::string& coins = "250", float multiplier = 1) {
        return Envelope(R"({"coins":")" + coins + R"(","reward_type":"coins","multiplier":)" +
                        std::to_string(multiplier) + R"(,"expires_at":)" + std::to_string(SERVER_NOW + left) + "}");
    }
    // Starts the game as a returning user and waits for the daily-coins tile's first status.
    void StartAtHome(const std::string& status, const std::string& streak = "[]") {
        StoreToken(LoggedIn());
        Reply(engine::HttpMethod::Get, USER_DETAILS_URL, Envelope(USER));
        Reply(engine::HttpMethod::Get, "http://test/user/v4/user", Envelope(USER));
        Reply(engine::HttpMethod::Get, STATUS_URL, status);
        Reply(engine::HttpMethod::Get, STREAK_URL, Envelope(streak));
        Initialize();
        hub->StartGame();
        // The hub and the home screen each ask for the status; the scene's transition ends.
        ASSERT_TRUE(harness.StepUntil(
            [this] {
                return Tile() && Tile()->calculation.has_value() && Count(engine::HttpMethod::Get, STATUS_URL) == 2 &&
                       harness.WhyNotTappable(Section()->rewardTrans->gameObject()).find("Transition") ==
                           std::string::npos;
            },
            10))
            << "the home screen never settled with its daily-coins status";
        harness.StepFrames(2);
    }
    static HomeView* Home() { return engine::GameObject::FindObjectOfType<HomeView>(); }
    static HomeMiddleSectionView* Section() { return Home() ? Home()->homeMiddleSectionView.get() : nullptr; }
    static RewardData* Tile() { return Home() ? Home()->dailyRewardPanel.get() : nullptr; }
    std::string CoinsOnTopBar() {
        SceneHandler* scene = hub->GetSceneHandler();
        return scene && scene->topPanel && scene->topPanel->coinsText ? scene->topPanel->coinsText->text() : "";
    }
    int UserCoins() { return hub->Data()->userDataModel ? hub->Data()->userDataModel->score.coins : -1; }
    // A tap where the user sees the object.
    void TapOn(engine::GameObject& go) {
        ASSERT_TRUE(harness.IsTappable(go)) << harness.WhyNotTappable(go);
        harness.TapAt(go.transform().WorldRect().center());
    }
    int Count(engine::HttpMethod method, const std::string& url) const {
        int count = 0;
        for (const auto& request : http->Requests()) count += request.method == method && request.url == url ? 1 : 0;
        return count;
    }
};

}  // namespace game::testing
