/*
 * Drives the whole app through a tap script, then judges the run by the requests the devserver
 * recorded and the sounds the app traced. SetUp prepares the server over HTTP: it registers an
 * account, logs in for a token, saves the profile with that token, and plants spin wheels under
 * the user id the save returns. Each step feeds the next, so their order is fixed. The test then
 * plays the script and reads back the claim and the sound.
 */
#include "app/AppScriptFixture.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::ordered_json;

using app_testing::ReadAll;

// The built app, headless, against the devserver: a user who has finished the tour logs in,
// opens the spin wheel from home, spins it and collects the reward.
class SpinWheelFromHomeTest : public app_testing::AppScriptTest {
protected:
    void SetUp() override {
        AppScriptTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the server is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // An account whose tour is done, as an earlier run would have left it.
        httplib::Client client(base);
        client.Post("/auth/register", R"({"email":"ace@example.com","password":"secret12"})", "application/json");
        const auto login = client.Post("/auth/login", R"({"loginType":"byUserName","username":"ace@example.com","password":"secret12"})",
                                       "application/json");
        // Reading the body of a result that holds no response is invalid, so the test stops here
        // first.
        ASSERT_TRUE(login);
        const std::string token = ordered_json::parse(login->body, nullptr, false)["data"].value("token", "");
        httplib::MultipartFormDataItems form = {
            {"attributes", R"({"on_boarding_v2":1,"on_boarding_step_count_v2":11,"nick_name":"ace","team_id":"t-ne"})", "", ""}};
        const auto saved = client.Put("/user-service/v5/user", {{"Authorization", "Bearer " + token}}, form);
        ASSERT_TRUE(saved);
        const std::string id = ordered_json::parse(saved->body, nullptr, false)["data"].value("_id", "");
        // Wheels of coins only, so that every landing ends in the reward pop-up.
        server.WithState([&id](ordered_json& state) {
            // Section n is worth 10 * n coins, from 10 in section 1 to 80 in section 8.
            ordered_json segments = ordered_json::array();
            for (int section = 1; section <= 8; ++section)
                segments.push_back({{"_id", "c" + std::to_string(section)}, {"section_no", section}, {"type", "coins"},
                                    {"value", 10 * section}});
            // Both wheels get the same segments, so the outcome does not depend on which one the
            // app opens.
            state["spinWheels"][id] = {{"regular", {{"spin_wheel_id", "wheel-regular"}, {"vip", 0}, {"spin_wheel_data", segments}}},
                                       {"vip", {{"spin_wheel_id", "wheel-vip"}, {"vip", 1}, {"spin_wheel_data", segments}}},
                                       {"available_spins", 1}, {"next_spin_time", 0}, {"buy_price", 100},
                                       {"no_of_spins", 3}, {"claims", 0}};
        });
        // Drops what SetUp itself sent, so that the requests read later come from the app's run.
        server.ClearRequests();
    }
    // The traced sounds of one clip, as {"clip", "loop", "music"} entries.
    std::vector<nlohmann::json> Sounds(const std::string& clip) const {
        std::vector<nlohmann::json> sounds;
        for (const auto& sound : app_testing::Traced(dir / "trace", "sound"))
            if (sound.value("clip", "").find(clip) != std::string::npos) sounds.push_back(sound);
        return sounds;
    }
    // A body that is not JSON becomes a discarded value instead of throwing, and still counts as a
    // claim.
    std::vector<ordered_json> Claims() const {
        std::vector<ordered_json> claims;
        for (const auto& request : server.Requests())
            if (request.method == "POST" && request.path == "/spin-wheel")
                claims.push_back(ordered_json::parse(request.body, nullptr, false));
        return claims;
    }
};

TEST_F(SpinWheelFromHomeTest, AUserOpensTheWheelFromHomeSpinsItAndCollectsTheReward) {
    const std::string form = "MainCanvas/LaunchScreen/LoginPanel/Form/";
    // The streak pop-up and its pack come up over home after the login, so the script clears both
    // before it taps the wheel's button.
    EXPECT_EQ(Run("wait 8\ntap \"EXISTING USER\"\nwait 2\n"
                  "type " + form + "EmailInputField ace@example.com\n"
                  "type " + form + "PasswordInputField secret12\n"
                  "tap " + form + "LoginButton\n"
                  "waitfor MainCanvas/HomePanel 20\n"
                  "waitfor TopCanvas/StreakRewardPopUp 20\nwait 1\n"  // the day's streak reward, a pack
                  "tap TopCanvas/StreakRewardPopUp/Panel/CloseButton\nwaitfor SKIP 10\ntap SKIP\nwait 3\n"
                  "tap \"SPIN WHEEL\"\nwaitfor SPIN 5\ntap SPIN\nwait 8\n"
                  "waitfor COLLECT 5\ntap COLLECT\nwait 1\nwaitfor \"FREE SPINS IN\" 5\n",
                  90),
              0)
        << ReadAll(dir / "out");
    const auto claims = Claims();
    // One spin must post exactly one claim; stopping here also keeps claims[0] within bounds.
    ASSERT_EQ(claims.size(), 1u);
    const ordered_json& attributes = claims[0]["attributes"];
    EXPECT_TRUE(attributes["section_no"].is_number_integer());
    EXPECT_TRUE(attributes["spin_wheel_id"] == "wheel-regular" || attributes["spin_wheel_id"] == "wheel-vip")
        << attributes.dump();
    const auto spinning = Sounds("spinning");
    ASSERT_EQ(spinning.size(), 1u) << ReadAll(dir / "trace");
    EXPECT_EQ(spinning[0]["loop"], true);
}

}  // namespace
