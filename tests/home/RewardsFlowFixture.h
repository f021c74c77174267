#pragma once

#include "core/hub/HubFixture.h"
#include "common/FakeOffers.h"

#include "src/core/GameServices.h"
#include "src/core/navigation/ShowingAlert.h"
#include "src/home/screen/HomeView.h"
#include "src/model/RemainingTime.h"

#include "engine/device/Preferences.h"

#include <string>
#include <vector>

namespace game::testing {

// The signed-in user on the real home screen over the fake HTTP client, with the addresses of
// quests and achievements, and the VIP time the claims start.
class RewardsFlowTest : public HubTest {
public:
    static constexpr std::int64_t NOW = 1700000000;  // the replies' server time

protected:
    static constexpr char QUESTS_URL[] = "http://test/quests";
    static constexpr char ACHIEVEMENTS_URL[] = "http://test/achievements";
    static constexpr char MODULES_URL[] = "http://test/modules";
    static constexpr char STREAK_URL[] = "http://test/streaks";

    RewardsFlowTest() {
        AppConfig config = *AppConfig::Instance();
        config.GetUnlockedModules = MODULES_URL;
        config.GetUserDetails = "http://test/details";
        config.remoteConfigURLForQuest = QUESTS_URL;
        config.remoteConfigURLForAchievements = ACHIEVEMENTS_URL;
        config.GetStreakRewards = STREAK_URL;
        AppConfig::SetInstance(config);
        engine::Preferences::Instance().DeleteAll();
    }
    ~RewardsFlowTest() override { engine::Preferences::Instance().DeleteAll(); }

    static std::string User(int onBoarding = 1) {
        return R"({"user_id":"u9","nick_name":"ace","on_boarding_v2":)" + std::to_string(onBoarding) +
               R"(,"on_boarding_step_count_v2":11,"source":"Email","team_id":"","modules_claimed":[11],"score":{"level":5,"xp_points":1200,"cards":42,"coins":300}})";
    }
    // Starts the game as a returning user and waits for the home screen.
    void StartAtHome(const std::string& user = User()) {
        StoreToken(LoggedIn());
        Reply(engine::HttpMethod::Get, USER_DETAILS_URL, Envelope(user));
        Reply(engine::HttpMethod::Get, "http://test/user/v4/user", Envelope(user));
        Reply(engine::HttpMethod::Get, STREAK_URL, Envelope("[]"));  // no streak day open: the achievements' turn
        Reply(engine::HttpMethod::Get, MODULES_URL,
              Envelope(R"({"_id":"m","available_modules":[{"uniq_no":11,"nm":"Quests","status":1}],"modules":[{"nm":"","mod_id":11,"level":1,"ord":1}]})"));
        Initialize();
        // The device's clock stands still unless a test moves it: countdowns read whole seconds.
        if (APIHandler* api = GameServices::Current().api()) api->SetLocalClock([this] { return localClock; });
        hub->StartGame();
        ASSERT_TRUE(harness.StepUntil([] { return engine::GameObject::FindObjectOfType<HomeView>() != nullptr; }, 10));
        harness.StepSeconds(1);
    }
    // A tap where the user sees the object.
    void TapOn(engine::GameObject& go) {
        ASSERT_TRUE(harness.IsTappable(go)) << go.Path() << ": " << harness.WhyNotTappable(go);
        harness.TapAt(go.transform().WorldRect().center());
        harness.StepFrames(3);
    }
    int Coins() const {
        const UserDetailsResponseModel* user = GameServices::Current().user();
        return user ? user->score.coins : -1;
    }
    // Presses the dialog's button and lets it go.
    void Dismiss(const std::string& button = "OK") {
        harness.Tap(button);
        harness.StepFrames(3);
    }

    FakeVip vip;
    std::vector<RemainingTime>& vipStarted = vip.started;
    double localClock = 1000;  // seconds, as the device counts them
};

}  // namespace game::testing
