#pragma once

#include "core/hub/HubFixture.h"

#include "src/core/navigation/ShowingAlert.h"
#include "src/home/screen/HomeModuleCell.h"
#include "src/home/screen/HomeModulesController.h"
#include "src/home/screen/HomeView.h"
#include "src/home/spin/SpinController.h"
#include "src/home/spin/SpinWheelPanel.h"
#include "src/home/spin/WheelRewardData.h"

#include "engine/device/Preferences.h"

#include <deque>
#include <string>
#include <vector>

namespace game::testing {

constexpr char SPIN_URL[] = "http://test/spin";
constexpr char FREE_SPIN_URL[] = "http://test/spin/free";
constexpr char BUY_SPIN_URL[] = "http://test/spin/buy";
constexpr char TIME_URL[] = "http://test/time";
constexpr char SPIN_MODULES_URL[] = "http://test/modules";

// Eight segments a wheel, sent out of order: sorted by section they read coins, XP, sleeves,
// VIP hours, free spins, hard covers, a pack and a card.
inline std::string WheelJson(const std::string& id, int vip) {
    return R"({"spin_wheel_id":")" + id + R"(","vip":)" + std::to_string(vip) + R"(,"spin_wheel_data":[
        {"section_no":5,"type":"free_spin","value":2},{"section_no":1,"type":"coins","value":50},
        {"section_no":3,"type":"sleeves","value":1},{"section_no":2,"type":"xp","value":25},
        {"section_no":4,"type":"vip","value":1},{"section_no":6,"type":"hard_covers","value":1},
        {"section_no":7,"type":"packs","value":1,"pack_display_name":"Rookie Pack"},
        {"section_no":8,"type":"cards","value":1,"player_first_name":"Joe","player_last_name":"Quick","card_name":"Base"}]})";
}

inline std::string WheelsJson(int spins, std::int64_t nextSpinTime = 0) {
    return R"({"regular":)" + WheelJson("reg", 0) + R"(,"vip":)" + WheelJson("abc", 1) +
           R"(,"userSpinInfo":{"available_spins":)" + std::to_string(spins) + R"(,"next_spin_time":)" +
           std::to_string(nextSpinTime) + R"(},"buy_price":150,"no_of_spins":3})";
}

// The server time of the fake replies, in seconds.
constexpr std::int64_t SPIN_SERVER_NOW = 1700000000;

// A signed-in user on the real home screen with the spin wheel's requests on the fake client.
class SpinWheelTest : public HubTest {
protected:
    SpinWheelTest() {
        AppConfig config = *AppConfig::Instance();
        config.GetUnlockedModules = SPIN_MODULES_URL;
        config.GetUserDetails = "http://test/details";
        config.remoteConfigURLForSpinWheel = SPIN_URL;
        config.remoteConfigURLForClaimFreeSpin = FREE_SPIN_URL;
        config.remoteConfigURLForPurchaseSpin = BUY_SPIN_URL;
        config.remoteConfigURLFortimeStamp = TIME_URL;
        AppConfig::SetInstance(config);
        engine::Preferences::Instance().DeleteAll();
    }
    ~SpinWheelTest() override {
        engine::Preferences::Instance().DeleteAll();
        SpinWheelPanel::MSpinsDeducted.Clear();
    }

    static std::string User(int coins) {
        return R"({"user_id":"u9","nick_name":"ace","on_boarding_v2":1,"source":"Email","team_id":"",
            "modules_claimed":[11],"score":{"level":5,"xp_points":1200,"cards":42,"coins":)" +
               std::to_string(coins) + "}}";
    }

    // Home with the wheel data cached, then the wheel opened from its button and both wheels bound.
    void OpenWheel(int spins, std::int64_t nextSpinTime = 0, int coins = 300) {
        StoreToken(LoggedIn());
        Reply(engine::HttpMethod::Get, USER_DETAILS_URL, Envelope(User(coins)));
        Reply(engine::HttpMethod::Get, "http://test/user/v4/user", Envelope(User(coins)));
        Reply(engine::HttpMethod::Get, SPIN_MODULES_URL, Envelope(R"({"available_modules":[],"modules":[]})"));
        Reply(engine::HttpMethod::Get, SPIN_URL, Envelope(wheelsJson.empty() ? WheelsJson(spins, nextSpinTime) : wheelsJson));
        Reply(engine::HttpMethod::Get, TIME_URL, R"({"status":200,"message":"OK","timestamp":1700000000000})");
        Initialize();
        hub->StartGame();
        ASSERT_TRUE(harness.StepUntil([] { return Home() && Home()->mSpinsData; }, 15)) << "home never cached the wheels";
        harness.StepSeconds(8);  // the launch sequence
        ASSERT_TRUE(harness.Tap("SPIN WHEEL")) << harness.Dump();
        harness.StepSeconds(0.6);
        ASSERT_NE(Panel(), nullptr);
    }
    static HomeView* Home() { return engine::GameObject::FindObjectOfType<HomeView>(); }
    static SpinWheelPanel* Panel() { return engine::GameObject::FindObjectOfType<SpinWheelPanel>(); }
    static SpinController& Regular() { return *Panel()->mWheelNormal; }
    static SpinController& Vip() { return *Panel()->mWheelVIP; }
    static std::vector<std::string> Labels(SpinController& wheel) {
        std::vector<std::string> labels;
        for (const auto& segment : wheel.mWheelRewards) labels.push_back(segment->mRewardText->text());
        return labels;
    }
    // The draws of the next spins, in order: turns, segment, curve.
    void FixDraws(SpinController& wheel, std::vector<int> values) {
        draws = std::deque<int>(values.begin(), values.end());
        wheel.drawNumber = [this](int lo, int) {
            if (draws.empty()) return lo;
            const int value = draws.front();
            draws.pop_front();
            return value;
        };
        wheel.newClaimId = [this] { return "spin-" + std::to_string(++claimsMade); };
    }
    std::vector<std::string> ClaimBodies() const {
        std::vector<std::string> bodies;
        for (const auto& request : http->Requests())
            if (request.url == SPIN_URL && request.method == engine::HttpMethod::Post && request.body)
                bodies.emplace_back(request.body->begin(), request.body->end());
        return bodies;
    }
    static std::string ClaimReply(const std::string& segment) { return Envelope(segment); }
    // The server counts the first claim, the wheels read after it are after, and its reply is
    // lost; a repeat gets repeatReply, or is lost too when that is empty.
    void LoseTheFirstClaimReply(std::string after, std::string repeatReply = "") {
        http->SetHandler([this, after = std::move(after), repeatReply = std::move(repeatReply),
                          counted = false](const engine::HttpRequest& request) mutable -> std::optional<engine::FakeReply> {
            if (request.method != engine::HttpMethod::Post || request.url != SPIN_URL) return std::nullopt;
            if (counted && !repeatReply.empty()) return engine::FakeReply::Text(repeatReply);
            if (!counted) Reply(engine::HttpMethod::Get, SPIN_URL, Envelope(after));
            counted = true;
            engine::FakeReply lost;
            lost.connectionFailure = true;
            return lost;
        });
    }
    // Taps the wheel's spin button and runs the spin to its claim.
    void Spin(SpinController& wheel) {
        ASSERT_TRUE(harness.IsTappable(wheel.mSpinButton->gameObject())) << harness.WhyNotTappable(wheel.mSpinButton->gameObject());
        harness.TapAt(wheel.mSpinButton->gameObject().transform().WorldRect().center());
        harness.StepSeconds(7.6);
    }

    std::deque<int> draws;
    int claimsMade = 0;  // the spins' claim ids count up across both wheels
    std::string wheelsJson;  // when set, the wheels the home reads in place of WheelsJson(spins)
};

}  // namespace game::testing
