/*
 * Creates trades on the devserver and checks which cards and which partner come back. Create turns
 * a Sent into the request body, sends it, waits for the callback and condenses the reply into a
 * Stored, so that the tests compare plain lists of ids.
 */
#include "market/MarketDevServerFixture.h"

#include "src/market/trade/TradeAPI.h"
#include "src/market/trade/TradeBodies.h"

#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr char COMPOSER[] = "0a1b2c3d-0000-4000-8000-00000000001a";

// Offered cards are named by the id of a copy, such as m430-copy1, preferred ones by a design,
// such as m387. The open trades here carry no friendId.
struct Sent {
    std::string type;
    std::optional<std::string> friendId;
    std::vector<std::string> offered, preferred;
};

// offeredIds and offeredDesigns are filled from the same cards, so equal positions mean the same
// card. partnerName stays empty when the reply names no friend.
struct Stored {
    std::vector<std::string> offeredIds, offeredDesigns, preferredDesigns;
    std::string partnerName;
};

// A new trade as the devserver keeps it: the designs the sent ids name, and the partner by name.
class TradeCreateServerTest : public MarketDevServerTest {
protected:
    std::optional<Stored> Create(const Sent& sent) {
        DirectTradeCreateModel model;
        model.trade_type = sent.type;
        model.friend_id = sent.friendId;
        model.offered_cards = sent.offered;
        model.preferred_cards = sent.preferred;
        // The outer optional says that the reply came and the inner one that it succeeded. The
        // empty emplace is therefore needed on failure: assigning nullopt would clear the outer
        // one and the wait would run to its end.
        std::optional<std::optional<Stored>> reply;
        TradeAPI(&api).CreateTrade(model, [&](bool ok, TradeResponse trade, bool) {
            if (!ok) {
                reply.emplace();
                return;
            }
            Stored stored;
            for (const Card& card : trade.offered_cards) {
                stored.offeredIds.push_back(card.card_id);
                stored.offeredDesigns.push_back(card.card_meta_id);
            }
            for (const Card& card : trade.preferred_cards) stored.preferredDesigns.push_back(card.card_meta_id);
            if (trade.friend_details) stored.partnerName = trade.friend_details->nick_name;
            reply.emplace(stored);
        });
        EXPECT_TRUE(WaitFor([&] { return reply.has_value(); }));
        return reply.value_or(std::nullopt);
    }
};

TEST_F(TradeCreateServerTest, ATradeKeepsTheCardsItWasSentWith) {
    ASSERT_TRUE(started);
    SignIn(COMPOSER);
    const auto open = Create({"open", std::nullopt, {"m430-copy1", "m12-copy2"}, {"m387"}});
    ASSERT_TRUE(open);
    EXPECT_EQ(open->offeredIds, (std::vector<std::string>{"m430-copy1", "m12-copy2"}));
    EXPECT_EQ(open->offeredDesigns, (std::vector<std::string>{"m430", "m12"}));
    EXPECT_EQ(open->preferredDesigns, (std::vector<std::string>{"m387"}));

    const auto direct = Create({"direct", "p015", {"m429-copy1"}, {"m12", "m19"}});
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->offeredDesigns, (std::vector<std::string>{"m429"}));
    EXPECT_EQ(direct->preferredDesigns, (std::vector<std::string>{"m12", "m19"}));
    EXPECT_EQ(direct->partnerName, "PLAYER 015") << "named as the friends list names the partner";
}

TEST_F(TradeCreateServerTest, AnIdOfNoDesignStillMakesACard) {
    ASSERT_TRUE(started);
    SignIn(COMPOSER);
    const auto trade = Create({"open", std::nullopt, {"not-a-card"}, {"m-none"}});
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->offeredIds, (std::vector<std::string>{"not-a-card"}));
    // Which design an unknown id gets is left open; it just may not be empty, and the card may not
    // be lost.
    ASSERT_EQ(trade->offeredDesigns.size(), 1u);
    EXPECT_FALSE(trade->offeredDesigns[0].empty());
    EXPECT_EQ(trade->preferredDesigns.size(), 1u);
}

}  // namespace
}  // namespace game::testing
