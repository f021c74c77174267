#include "app/AppScriptFixture.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace app_testing;

// A new guest reaches home and the tour leads them through its steps against the devserver.
class OnboardingTourTest : public AppScriptTest {
protected:
    // The "attributes" of each user update the server received, in order.
    std::vector<nlohmann::json> UserUpdates() const {
        std::vector<nlohmann::json> updates;
        for (const auto& request : server.Requests()) {
            if (request.path != "/user-service/v5/user") continue;
            const std::string marker = "name=\"attributes\"\r\n\r\n";
            const auto from = request.body.find(marker);
            if (from == std::string::npos) continue;
            const auto start = from + marker.size();
            updates.push_back(nlohmann::json::parse(request.body.substr(start, request.body.find("\r\n--", start) - start),
                                                    nullptr, false));
        }
        return updates;
    }
};

// Requests of a method and path the server received.
int CountOf(const std::vector<devserver::DevRequest>& requests, const std::string& method, const std::string& path) {
    int count = 0;
    for (const auto& request : requests)
        if (request.method == method && request.path == path) ++count;
    return count;
}

TEST_F(OnboardingTourTest, ANewGuestIsLedThroughEachStepsRealActionAndThenTheHomeTakesTaps) {
    ASSERT_EQ(Run(std::string(TO_HOME) + ThroughTheTour() + "dump\ntap TopCanvas/TopPanel/BottomMenu/Store\nwait 4\n", 120), 0)
        << ReadAll(dir / "out");
    // The tour's claims leave no claim button on the home's tiles.
    std::istringstream shown(ReadAll(dir / "out"));
    for (std::string line; std::getline(shown, line);)
        EXPECT_EQ(line.find("ClaimButton"), std::string::npos) << line;
    // The team's first step (no on_boarding_v2), each step of the tour, then its end.
    std::vector<std::string> steps;
    for (const auto& update : UserUpdates()) {
        if (!update.contains("on_boarding_step_count_v2")) continue;
        steps.push_back(std::to_string(update.value("on_boarding_v2", -1)) + "/" +
                        update["on_boarding_step_count_v2"].dump());
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"-1/\"1\"", "0/2", "0/3", "0/4", "0/5", "1/11"}));
    // The streak shows at step 2; the coins step claims the daily coins, the pack step the free pack.
    const auto requests = server.Requests();
    EXPECT_GE(CountOf(requests, "GET", "/streak-rewards"), 1);
    EXPECT_EQ(CountOf(requests, "POST", "/inventory-service/v6/user/rewards"), 1);
    EXPECT_EQ(CountOf(requests, "POST", "/user-service/v4/reward-pack"), 1);
    const auto updates = UserUpdates();
    ASSERT_FALSE(updates.empty());
    const nlohmann::json& last = updates.back();
    ASSERT_TRUE(last.is_object()) << last.dump();
    EXPECT_EQ(last.value("source", ""), "Guest") << last.dump();
    // The sign-up's 500, the streak day's 50 and the daily 250, as the record held them at the end.
    EXPECT_EQ(last.value(nlohmann::json::json_pointer("/score/coins"), -1), 800) << last.dump();
    server.WithState([](nlohmann::ordered_json& state) {
        int guests = 0;
        // The new guest's account (the sample data's registered players are others).
        for (const auto& [key, account] : state["accounts"].items()) {
            if (!key.starts_with("guest:")) continue;
            ++guests;
            EXPECT_EQ(account["on_boarding_v2"], 1) << key;
            EXPECT_EQ(account["on_boarding_step_count_v2"], 11) << key;
            EXPECT_EQ(account["score"]["coins"], 800) << key;
        }
        EXPECT_EQ(guests, 1);
    });
    const auto scenes = Scenes();
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "StoreScene");
}

// A tour left half-way resumes at the server's step on the next home visit: no welcome panel.
TEST_F(OnboardingTourTest, ATourLeftHalfWayResumesAtItsStep) {
    const std::string toCoins = ThroughTheTour().substr(0, ThroughTheTour().find("tap \"GRAB"));
    ASSERT_EQ(Run(std::string(TO_HOME) + toCoins + "tap TopCanvas/TopPanel/BottomMenu/Store\nwait 2\n", 90), 0)
        << ReadAll(dir / "out");
    // During the tour the bottom menu takes no tap: the home stays.
    EXPECT_EQ(Scenes(), (std::vector<std::string>{"LoginScene", "HomeScene"}));
    server.WithState([](nlohmann::ordered_json& state) {
        int guests = 0;
        for (const auto& [key, account] : state["accounts"].items()) {
            if (!key.starts_with("guest:")) continue;
            ++guests;
            EXPECT_EQ(account["on_boarding_v2"], 0) << key;
            EXPECT_EQ(account["on_boarding_step_count_v2"], 3) << key;
        }
        EXPECT_EQ(guests, 1);
    });
}

}  // namespace
