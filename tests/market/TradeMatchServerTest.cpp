/*
 * Signs a guest in to the development market server and checks the page sizes of its trade match
 * search, then feeds consecutive replies to a MatchWindow to see how it pages and which rows it
 * keeps.
 */
#include "market/MarketDevServerFixture.h"

#include "src/market/match/MatchRules.h"
#include "src/market/trade/TradeAPI.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

struct TradeMatchServerTest : MarketDevServerTest {
    std::vector<TradeMatchData> Search(const std::string& metaId, int page) {
        bool done = false;
        std::vector<TradeMatchData> found;
        Card wanted;
        wanted.card_meta_id = metaId;
        // The callback writes to locals by reference, so Search waits for done before it reads and
        // returns found.
        trades.GetTradeMatchesList(match::SearchBody({wanted}), page, [&](bool ok, std::vector<TradeMatchData> users, bool) {
            done = true;
            EXPECT_TRUE(ok);
            found = std::move(users);
        });
        EXPECT_TRUE(WaitFor([&] { return done; }));
        return found;
    }
    TradeAPI trades{&api};
};

// The owners depend on the card; the window walks them ten a page.
TEST_F(TradeMatchServerTest, TheSearchFindsNobodyAFewOrPagesOfOwners) {
    SignIn("match-guest");
    EXPECT_TRUE(Search("d", 0).empty());  // by the id's bytes: "d" no owner, "a" 3, "b" 12, "c" 25
    EXPECT_EQ(Search("a", 0).size(), 3u);
    EXPECT_EQ(Search("b", 1).size(), 2u);
    const std::vector<TradeMatchData> first = Search("c", 0);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(match::CardCountText(first[0].n), "1 M");
    match::MatchWindow window;
    ASSERT_TRUE(window.OnReply(first));
    ASSERT_TRUE(window.OnReply(Search("c", window.page())));
    ASSERT_TRUE(window.OnReply(Search("c", window.page())));
    EXPECT_EQ(window.page(), 2) << "the third page holds 5 and does not advance";
    // Of the 25 owners received over three replies the window keeps only ten, ending with the last
    // owner sent.
    EXPECT_EQ(window.users().size(), 10u);
    EXPECT_EQ(window.users().back().u_id, "trader-24");
}

}  // namespace
}  // namespace game::testing
