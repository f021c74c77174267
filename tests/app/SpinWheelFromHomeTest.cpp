#include "TestPaths.h"
#include "common/ReadAll.h"
#include "common/ShippedSettings.h"
#include "devserver/DevServer.h"
#include "devserver/Endpoints.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

const fs::path SPIN_WHEEL_FROM_HOME_SOURCE_ROOT = fs::path(HUDDLE_TEST_DATA).parent_path().parent_path();

using testing_support::ReadAll;

// The built app, headless, against the devserver: a user who has finished the tour logs in,
// opens the spin wheel from home, spins it and collects the reward.
class SpinWheelFromHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(binary)) GTEST_SKIP() << "the app is not built: " << binary;
        devserver::InstallEndpoints(server);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        fs::remove_all(dir);
        fs::create_directories(dir);
        base = "http://127.0.0.1:" + std::to_string(server.Port());
        testing_support::WriteShippedSettingsAt(dir / "app.json", base);
        // An account whose tour is done, as an earlier run would have left it.
        httplib::Client client(base);
        client.Post("/auth/register", R"({"email":"ace@example.com","password":"secret12"})", "application/json");
        const auto login = client.Post("/auth/login", R"({"loginType":"byUserName","username":"ace@example.com","password":"secret12"})",
                                       "application/json");
        ASSERT_TRUE(login);
        const std::string token = ordered_json::parse(login->body, nullptr, false)["data"].value("token", "");
        httplib::MultipartFormDataItems form = {
            {"attributes", R"({"on_boarding_v2":1,"on_boarding_step_count_v2":11,"nick_name":"ace","team_id":"t-ne"})", "", ""}};
        const auto saved = client.Put("/user-service/v5/user", {{"Authorization", "Bearer " + token}}, form);
        ASSERT_TRUE(saved);
        const std::string id = ordered_json::parse(saved->body, nullptr, false)["data"].value("_id", "");
        // Wheels of coins only, so that every landing ends in the reward pop-up.
        server.WithState([&id](ordered_json& state) {
            ordered_json segments = ordered_json::array();
            for (int section = 1; section <= 8; ++section)
                segments.push_back({{"_id", "c" + std::to_string(section)}, {"section_no", section}, {"type", "coins"},
                                    {"value", 10 * section}});
            state["spinWheels"][id] = {{"regular", {{"spin_wheel_id", "wheel-regular"}, {"vip", 0}, {"spin_wheel_data", segments}}},
                                       {"vip", {{"spin_wheel_id", "wheel-vip"}, {"vip", 1}, {"spin_wheel_data", segments}}},
                                       {"available_spins", 1}, {"next_spin_time", 0}, {"buy_price", 100},
                                       {"no_of_spins", 3}, {"claims", 0}};
        });
        server.ClearRequests();
    }
    void TearDown() override {
        server.Stop();
        fs::remove_all(dir);
    }
    int Run(const std::string& script) {
        std::ofstream(dir / "script") << script;
        const std::string command = binary.string() + " --headless --seconds 90 --config " + (dir / "app.json").string() +
                                    " --data-dir " + (dir / "data").string() + " --cache-dir " + (dir / "cache").string() +
                                    " --trace " + (dir / "trace").string() + " --script " + (dir / "script").string() + " > " + (dir / "out").string() + " 2>&1";
        return std::system(command.c_str());
    }
    // The traced sounds of one clip, as {"clip", "loop", "music"} entries.
    std::vector<ordered_json> Sounds(const std::string& clip) const {
        std::vector<ordered_json> sounds;
        std::ifstream in(dir / "trace");
        for (std::string line; std::getline(in, line);) {
            const auto json = ordered_json::parse(line, nullptr, false);
            if (json.is_object() && json.contains("sound") && json["sound"].value("clip", "").find(clip) != std::string::npos)
                sounds.push_back(json["sound"]);
        }
        return sounds;
    }
    std::vector<ordered_json> Claims() const {
        std::vector<ordered_json> claims;
        for (const auto& request : server.Requests())
            if (request.method == "POST" && request.path == "/spin-wheel")
                claims.push_back(ordered_json::parse(request.body, nullptr, false));
        return claims;
    }

    const fs::path binary = fs::path(HUDDLE_BINARY_DIR) / "app" / "huddle";
    const fs::path dir = fs::temp_directory_path() / ("spin-from-home-" + std::to_string(::getpid()));
    devserver::DevServer server{{0, SPIN_WHEEL_FROM_HOME_SOURCE_ROOT / "devserver" / "data", std::nullopt}};
    std::string base;
};

TEST_F(SpinWheelFromHomeTest, AUserOpensTheWheelFromHomeSpinsItAndCollectsTheReward) {
    const std::string form = "MainCanvas/LaunchScreen/LoginPanel/Form/";
    EXPECT_EQ(Run("wait 8\ntap \"EXISTING USER\"\nwait 2\n"
                  "type " + form + "EmailInputField ace@example.com\n"
                  "type " + form + "PasswordInputField secret12\n"
                  "tap " + form + "LoginButton\n"
                  "waitfor MainCanvas/HomePanel 20\n"
                  "waitfor TopCanvas/StreakRewardPopUp 20\nwait 1\n"  // the day's streak reward, a pack
                  "tap TopCanvas/StreakRewardPopUp/Panel/CloseButton\nwaitfor SKIP 10\ntap SKIP\nwait 3\n"
                  "tap \"SPIN WHEEL\"\nwaitfor SPIN 5\ntap SPIN\nwait 8\n"
                  "waitfor COLLECT 5\ntap COLLECT\nwait 1\nwaitfor \"FREE SPINS IN\" 5\n"),
              0)
        << ReadAll(dir / "out");
    const auto claims = Claims();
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
