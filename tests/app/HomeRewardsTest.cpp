#include "app/AppScriptFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

namespace {

using app_testing::ReadAll;

// The text that the script's last dump shows for an object path, or "" without one.
std::string DumpedText(const std::string& out, const std::string& path) {
    std::string found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(path + "\t")) continue;
        std::istringstream fields(line);
        std::string field;
        std::getline(fields, field, '\t');  // the path
        std::getline(fields, field, '\t');  // the components
        std::getline(fields, found, '\t');
    }
    return found;
}

// The built app, headless, against the devserver: a user past the tour claims the streak day
// that pops up and the daily coins, and the top bar's coins follow the server's account.
class HomeRewardsTest : public app_testing::AppScriptTest {
protected:
    // The account the app signed in with has finished the tour and has a name.
    int FinishTourOnServer() {
        int coins = -1;
        server.WithState([&coins](nlohmann::ordered_json& state) {
            for (auto& [key, account] : state["accounts"].items()) {
                if (!key.starts_with("guest:")) continue;  // the sample data's players are others
                account["on_boarding_v2"] = 1;
                account["on_boarding_step_count_v2"] = 11;
                account["nick_name"] = "ace";
                account["source"] = "Email";
                coins = account["score"].value("coins", -1);
            }
        });
        return coins;
    }
    int CoinsOnServer() {
        int coins = -1;
        server.WithState([&coins](nlohmann::ordered_json& state) {
            for (auto& [key, account] : state["accounts"].items())
                if (key.starts_with("guest:")) coins = account["score"].value("coins", -1);
        });
        return coins;
    }
};

TEST_F(HomeRewardsTest, TheStreakDayAndTheDailyCoinsMoveTheCoinsCounter) {
    ASSERT_EQ(Run("waitfor \"NEW USER\"\ntap \"NEW USER\"\nwaitfor \"NEW ENGLAND MINUTEMEN\"\n"
                  "tap \"NEW ENGLAND MINUTEMEN\"\ntap CONFIRM\nwaitfor MainCanvas/HomePanel 15\n"),
              0)
        << ReadAll(dir / "out");
    const int start = FinishTourOnServer();
    ASSERT_GT(start, 0);
    ASSERT_EQ(Run("waitfor TopCanvas/StreakRewardPopUp 20\nwait 1\ntap TopCanvas/StreakRewardPopUp/Panel/CloseButton\n"
                  "waitfor SKIP 10\ntap SKIP\nwait 3\n"
                  "tap MainCanvas/HomePanel/HomeMiddleSection/Tabs/RewardsTab\nwait 2\n"
                  "tap MainCanvas/HomePanel/HomeMiddleSection/Pages/RewardsPanel/DailyCoins/ClaimButton\nwait 4\ndump\n"),
              0)
        << ReadAll(dir / "out");
    EXPECT_EQ(CoinsOnServer(), start + 50 + 250);
    const std::string out = ReadAll(dir / "out");
    EXPECT_EQ(DumpedText(out, "TopCanvas/TopPanel/TopPanelinfo/Coin_group/CoinsText"), std::to_string(start + 300));
    EXPECT_EQ(DumpedText(out, "MainCanvas/HomePanel/HomeMiddleSection/Pages/RewardsPanel/DailyCoins/TimerPanel/TimerText")
                  .substr(0, 3),
              "23:");
}

}  // namespace
