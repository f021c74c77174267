/*
 * Creates a direct trade and reads chat history, friends and trade lists from a devserver, with
 * the chat and friend calls going through what OfferSocial puts in the registry. Replies arrive by
 * callback, so a call stores its result in an optional and WaitFor runs until it has a value. A
 * failed call stores something too, which keeps a refusal apart from a reply that did not come.
 */
#include "market/MarketDevServerFixture.h"

#include "src/core/GameServices.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/TradeChat.h"
#include "src/market/trade/TradeAPI.h"
#include "src/market/trade/TradeBodies.h"
#include "src/model/ChatModel.h"
#include "src/social/SocialOffers.h"

#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr char OWNER[] = "0a1b2c3d-0000-4000-8000-00000000000a";
constexpr char FRIEND[] = "0a1b2c3d-0000-4000-8000-00000000000b";

// The devserver's trade chat and friend list, reached as the trade screens reach them: through
// what the chat feature offers in the registry.
class TradeChatServerTest : public MarketDevServerTest {
protected:
    TradeChatServerTest() {
        AppConfig config = *AppConfig::Instance();
        config.remoteConfigURLForUser = base + "/user-service";
        config.GetChatHistoryPrivate = base + "/chat/history/private/";
        Use(config);
        GameServices::Current().Attach(&api, nullptr, nullptr);
        OfferSocial(FeatureRegistry::Current());
    }
    // The api belongs to the base class, which is destroyed after this body, so the services let
    // go of its address while it still exists.
    ~TradeChatServerTest() override { GameServices::Current().Detach(); }
    // Takes a pair as user/user. A failed call gives the single entry "failed", so it cannot pass
    // for an empty history; a timeout records a test failure and gives an empty list.
    std::vector<std::string> History(const std::string& pair) {
        std::optional<std::vector<std::string>> messages;
        Offered<TradeChatClient>()->GetPrivateChatHistory(pair, [&](bool ok, std::vector<std::string> list) {
            messages = ok ? list : std::vector<std::string>{"failed"};
        });
        EXPECT_TRUE(WaitFor([&] { return messages.has_value(); }));
        return messages.value_or(std::vector<std::string>{});
    }
};

TEST_F(TradeChatServerTest, ADirectTradesPartiesFindItsMessagesInTheirHistory) {
    ASSERT_TRUE(started);
    SignIn(FRIEND);
    SignIn(OWNER);
    DirectTradeCreateModel model;
    model.trade_type = "direct";
    model.friend_id = FRIEND;
    model.offered_cards = {"c1"};
    model.preferred_cards = {"m2"};
    std::optional<TradeResponse> created;
    TradeAPI(&api).CreateTrade(model, [&](bool ok, TradeResponse trade, bool) {
        if (ok) created = trade;
        else created = TradeResponse{};
    });
    ASSERT_TRUE(WaitFor([&] { return created.has_value(); }));
    ASSERT_FALSE(created->_id.empty());
    ASSERT_TRUE(created->friend_details);
    EXPECT_EQ(created->friend_details->user_id, FRIEND);

    ASSERT_TRUE(created->user_info);
    // Taken from the reply instead of OWNER, so the check does not assume that the id signed in
    // with is the user id the server gives.
    const std::string owner = created->user_info->user_id;
    std::vector<std::string> tradeMessages;
    // The history covers the pair and not the trade, so messages are picked by flag and trade id.
    // otheruserId names the writer, and the owner's message is expected before the friend's.
    for (const std::string& text : History(owner + "/" + FRIEND)) {
        const auto message = TryParseRecord<ChatModel>(text);
        ASSERT_TRUE(message) << text;
        if (message->tradeChat && message->tradeId == created->_id) tradeMessages.push_back(message->otheruserId);
    }
    EXPECT_EQ(tradeMessages, (std::vector<std::string>{owner, FRIEND})) << "one from each party";
    EXPECT_EQ(History(std::string(FRIEND) + "/" + owner).size(), History(owner + "/" + FRIEND).size());
}

TEST_F(TradeChatServerTest, TheFriendListComesAHundredAPage) {
    ASSERT_TRUE(started);
    SignIn(OWNER);
    std::optional<std::size_t> count;
    Offered<FriendList>()->GetFriendsList(0, 100, "", [&](bool ok, std::vector<UserDetailsResponseModel> users, std::string) {
        // 9999 marks a failure, since it breaks the limit of 100 checked below.
        count = ok ? users.size() : 9999;
    });
    ASSERT_TRUE(WaitFor([&] { return count.has_value(); }));
    EXPECT_LE(*count, 100u);
    EXPECT_GT(*count, 0u);
    const auto requests = server->Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().path + "?" + requests.back().query, "/user-service/v2/user/friends?p=0&l=100");
}

// Each of the viewer's lists reads: the rows the trade screens show for them.
TEST_F(TradeChatServerTest, TheViewersListsRead) {
    ASSERT_TRUE(started);
    SignIn(OWNER);
    for (const EMyTradeCellType status : {EMyTradeCellType::Active, EMyTradeCellType::Completed}) {
        // Two answers in one: having a value means the reply came, and the value itself whether it
        // succeeded. The rows are not looked at.
        std::optional<bool> ok;
        TradeAPI(&api).GetTradesList(ETradeCellType::Alerts, 0, 30, {}, status,
                                     [&](bool success, std::vector<TradeResponse>, bool) { ok = success; });
        ASSERT_TRUE(WaitFor([&] { return ok.has_value(); }));
        EXPECT_TRUE(*ok) << static_cast<int>(status);
    }
}

}  // namespace
}  // namespace game::testing
