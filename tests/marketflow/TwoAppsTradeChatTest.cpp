#include "common/TwoAppsFixture.h"

#include "devserver/market/MarketData.h"
#include "devserver/market/TradeSamples.h"
#include "devserver/http/WallClock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <thread>

namespace {

using nlohmann::ordered_json;

// Ann sent Bob a direct trade; each opens it from a trade notification, opens its chat from
// the trade's row and they read each other's messages through the broker.
class TwoAppsTradeChatTest : public testing_support::TwoAppsTest {
protected:
    TwoAppsTradeChatTest() : TwoAppsTest("two-apps-trade-chat") {}

    // Both past level 6 with the trades open, and Ann's direct trade to Bob the newest of their trades.
    void MakeTheTrade() {
        server->WithState([](ordered_json& state) {
            ordered_json parties = ordered_json::array();
            for (auto& [key, account] : state["accounts"].items()) {
                if (!key.starts_with("guest:")) continue;  // Ann's and Bob's, not the sample players
                account["score"]["level"] = 12;
                account["score"]["cards"] = 40;
                account["modules_claimed"] = ordered_json::array({11, 9, 13, 4, 6, 8, 3, 1, 2});
                parties.push_back(devserver::trades::Party(account));
            }
            const std::int64_t now = devserver::NowSeconds();
            ordered_json trade = devserver::trades::NewTrade(TRADE, "direct", parties[0], now - 60, now + 7200, 0);
            trade["friend_details"] = parties[1];
            trade["updated_at"] = now + 3600;
            trade["trade_message"] = "";
            devserver::trades::Trades(state).push_back(trade);
        });
    }
    // Opens the trade's chat, sends mine, waits for theirs and sends again.
    std::string Script(const std::string& name, const std::string& mine, const std::string& theirs) const {
        const std::string send = "type " + std::string(CHAT) + "/InputPanel/MessageField \"" + mine + "\"\ntap " + CHAT +
                                 "/InputPanel/SendButton\n";
        return "waitfor " + std::string(ROW) + " 120\nwait 2\ntap " + ROW + "/Views/ChatButton\nwaitfor " + CHAT + " 60\n" +
               send + "waitfor \"" + theirs + "\" 90\n" + send + "wait 1\nscreenshot " + (dir / (name + ".png")).string() + "\n";
    }

    static constexpr const char* TRADE = "tchat";
    static constexpr const char* PAYLOAD = "--payload '{\"t\":\"trade_Request\",\"tradeId\":\"tchat\"}'";
    static constexpr const char* ROW = "MainCanvas/TradeViewPanel/Tabs/TradeMyActivityTabs/AllTradesView/List/Viewport/Content/TradeMatchTradeCell[1]";
    static constexpr const char* CHAT = "MainCanvas/TradeViewPanel/TradeChatPanel";
};

TEST_F(TwoAppsTradeChatTest, TwoUsersTradeAndChatAboutTheTrade) {
    MakeAnnAndBob();
    MakeTheTrade();
    int annStatus = -1;
    std::thread ann([&] { annStatus = std::system(Command("ann", Script("ann", "deal for your rookie", "only for two"), PAYLOAD).c_str()); });
    const int bobStatus = std::system(Command("bob", Script("bob", "only for two", "deal for your rookie"), PAYLOAD).c_str());
    ann.join();
    EXPECT_EQ(annStatus, 0) << Output("ann");
    EXPECT_EQ(bobStatus, 0) << Output("bob");
    EXPECT_TRUE(std::filesystem::exists(dir / "ann.png") && std::filesystem::exists(dir / "bob.png"));
}

}  // namespace
