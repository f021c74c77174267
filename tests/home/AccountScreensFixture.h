#pragma once

#include "tests/core/hub/HubFixture.h"

#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/ShowingAlert.h"
#include "src/home/screen/HomeView.h"

#include "engine/core/GameObject.h"

#include <string>

namespace game::testing {

constexpr char ACHIEVEMENTS_URL[] = "http://test/achievements";
constexpr char TICKET_URL[] = "http://test/tickets";
constexpr char PROMO_URL[] = "http://test/promo";
constexpr char UPDATE_USER_URL[] = "http://test/user/v5/user";

// A user record with the fields the account screens read; extra is more JSON members.
inline std::string AccountUser(const std::string& source = "Email", const std::string& extra = "") {
    return R"({"user_id":"u9","first_name":"Ann","last_name":"Lee","nick_name":"ace","on_boarding_v2":1,"source":")" +
           source + R"(","badge_count":4,"fav_team":"new england minutemen","team_id":"","profile_picture":"old.png",)"
           R"("score":{"level":5,"xp_points":1200,"cards":42,"coins":1000001,"trades":3})" + extra + "}";
}

// A signed-in user at home, who then opens one of the account screens by its scene.
class AccountScreensTest : public HubTest {
protected:
    AccountScreensTest() {
        AppConfig config = Config();
        config.remoteConfigURLForAchievements = ACHIEVEMENTS_URL;
        config.remoteTicketURL = TICKET_URL;
        config.remoteConfigURLForPromoCode = PROMO_URL;
        config.remoteConfigURLForLogin = "http://test/auth";
        AppConfig::SetInstance(config);
        engine::Preferences::Instance().DeleteAll();
    }
    ~AccountScreensTest() override { engine::Preferences::Instance().DeleteAll(); }

    // A guest's record comes with a guest session.
    void StartAtHome(const std::string& user) {
        const bool guest = user.find(R"("source":"Guest")") != std::string::npos;
        StoreToken(guest ? LoggedIn("g-1", false, true) : LoggedIn());
        Reply(engine::HttpMethod::Get, USER_DETAILS_URL, Envelope(user));
        Reply(engine::HttpMethod::Get, "http://test/user/v4/user", Envelope(user));
        Initialize();
        hub->StartGame();
        ASSERT_TRUE(harness.StepUntil([] { return engine::GameObject::FindObjectOfType<HomeView>() != nullptr; }, 10))
            << "home never came";
        harness.StepSeconds(1);
    }
    // Switches to scene and waits for its main screen, of type T.
    template <typename T>
    T* Open(SceneType scene, const std::string& user = AccountUser()) {
        StartAtHome(user);
        scenes().SwitchScene(scene);
        const bool came = harness.StepUntil([] { return engine::GameObject::FindObjectOfType<T>() != nullptr; }, 10);
        EXPECT_TRUE(came) << "the screen never came";
        harness.StepSeconds(1);
        return engine::GameObject::FindObjectOfType<T>();
    }
    // A tap where the user sees the object.
    void TapOn(engine::GameObject& go) {
        ASSERT_TRUE(harness.IsTappable(go)) << go.Path() << ": " << harness.WhyNotTappable(go);
        harness.TapAt(go.transform().WorldRect().center());
        harness.StepFrames(3);
    }
    std::string BodyOf(const std::string& url) const {
        for (auto it = http->Requests().rbegin(); it != http->Requests().rend(); ++it)
            if (it->url == url && it->body) return std::string(it->body->begin(), it->body->end());
        return "";
    }
};

}  // namespace game::testing
