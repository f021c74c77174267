/*
 * Routes one JSON payload per table row through the hub and checks the scene switch it leads to. A
 * row holds the payload together with the expected scene, tab and hand-over, and the one
 * parameterised test derives the expected notification type from the payload itself. The kind of
 * hand-over selects how the DATA entry is checked, since its C++ type differs from row to row. The
 * rows at the end of the file are the routing table under test, so a further payload needs a row
 * and no new test.
 */
#include "tests/core/routing/RoutingFixture.h"

#include "src/model/AuctionData.h"
#include "src/model/TradeResponse.h"

#include <ostream>
#include <string>

namespace game::testing {
namespace {

// The kind of value expected under the DATA key; None means that the key is absent, not that it
// holds something empty.
enum class Handed { None, Payload, Text, Trade, Auction };

// Rows are brace-initialised by position, so the order of these fields must match the rows. The
// value field is compared for Text, Trade and Auction; rows of the other two kinds leave it empty.
struct RouteCase {
    std::string json;
    SceneType scene;
    int tab;
    Handed data;
    std::string value;  // the text, or the record's id
};

// GoogleTest finds this through the namespace of RouteCase and prints the payload as the test's
// parameter; without it a failing row would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const RouteCase& c) { return out << c.json; }

class DeepLinkTableTest : public RoutingTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(DeepLinkTableTest, SwitchesToTheRowsSceneWithItsHandOver) {
    const RouteCase& c = GetParam();
    UnlockAllModules();
    // Set by hand so that the last check can see routing turn it back to false.
    hub->SetFinishLoadingCalled(true);
    Route(c.json);

    // An empty result means that the expected scene was not switched to; the assertion stops
    // there, because the checks below look into the table.
    const auto table = Switched(c.scene);
    ASSERT_TRUE(table) << "requested " << SceneTypeName(RequestedScene());
    // Read from the row's own JSON, so a row need not repeat it: the friend row yields "friend".
    const std::string type = ParseRecord<Others>(c.json).t;
    // A null pointer has to end the test here, as the next line dereferences the same lookup.
    ASSERT_NE(TableValue<int>(table, SceneController::LOAD_TAB), nullptr);
    EXPECT_EQ(*TableValue<int>(table, SceneController::LOAD_TAB), c.tab);
    ASSERT_NE(TableValue<std::string>(table, SceneController::NOTIFICATION_TYPE), nullptr);
    EXPECT_EQ(*TableValue<std::string>(table, SceneController::NOTIFICATION_TYPE), type);
    switch (c.data) {
        case Handed::None: EXPECT_EQ(table->count(SceneController::DATA), 0u); break;
        case Handed::Payload: {
            const Others* payload = TableValue<Others>(table, SceneController::DATA);
            ASSERT_NE(payload, nullptr);
            EXPECT_EQ(payload->t, type);
            // Comparing the serialised records covers the other fields as well, such as pId "p1"
            // or tournamentId 4, without naming them one by one.
            EXPECT_EQ(ToJsonText(*payload), ToJsonText(ParseRecord<Others>(c.json)));
            break;
        }
        case Handed::Text: {
            const std::string* text = TableValue<std::string>(table, SceneController::DATA);
            ASSERT_NE(text, nullptr);
            // For the friend row this is "f1", taken from following_id; for the follow row it is
            // "f2", taken from friend_id.
            EXPECT_EQ(*text, c.value);
            break;
        }
        case Handed::Trade: {
            const TradeResponse* trade = TableValue<TradeResponse>(table, SceneController::DATA);
            ASSERT_NE(trade, nullptr);
            // The payload carries just the id, "tr-9", while the scene is handed a whole
            // TradeResponse; matching ids show that it is the record asked for.
            EXPECT_EQ(trade->_id, c.value);
            break;
        }
        case Handed::Auction: {
            const AuctionData* auction = TableValue<AuctionData>(table, SceneController::DATA);
            ASSERT_NE(auction, nullptr);
            EXPECT_EQ(auction->_id, c.value);
            break;
        }
    }
    // Exactly one report, and a successful one: a second report would fail this as surely as a
    // false one.
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_FALSE(hub->IsFinishLoadingCalled());  // a later payload may be routed again
}

using S = SceneType;
using H = Handed;

// Joins the JSON by hand without escaping, so the type must hold no quotes or backslashes.
// Trade("trade_Bid") gives {"t":"trade_Bid","tradeId":"tr-9"}.
std::string Trade(const std::string& type) { return R"({"t":")" + type + R"(","tradeId":"tr-9"})"; }
// The id "au-3" is repeated as the expected value in the auction rows, so both must change
// together.
std::string Auction(const std::string& type) { return R"({"t":")" + type + R"(","auctionId":"au-3"})"; }

// The friend and follow rows fill both id fields and put "x" in the one that must be ignored, so
// reading the wrong field fails. GoogleTest numbers the rows from 0 in this order, so inserting
// one in the middle renames the tests after it.
INSTANTIATE_TEST_SUITE_P(
    Rows, DeepLinkTableTest,
    ::testing::Values(
        RouteCase{R"({"t":"quest"})", S::QuestScene, 0, H::Payload, ""},
        RouteCase{R"({"t":"profile"})", S::ProfileScene, 0, H::Payload, ""},
        RouteCase{R"({"t":"achievement"})", S::ProfileScene, 1, H::Payload, ""},
        RouteCase{R"({"t":"store_packs","pId":"p1"})", S::StoreScene, 0, H::Payload, ""},
        RouteCase{R"({"t":"store_boxes"})", S::StoreScene, 1, H::Payload, ""},
        RouteCase{R"({"t":"store_coins"})", S::StoreScene, 2, H::Payload, ""},
        RouteCase{R"({"t":"store_vip","bId":"b7"})", S::StoreScene, 3, H::Payload, ""},
        RouteCase{R"({"t":"store_deal"})", S::StoreScene, 4, H::Payload, ""},
        RouteCase{R"({"t":"collection"})", S::AlbumScene, 0, H::Payload, ""},
        RouteCase{R"({"t":"inventory"})", S::AlbumScene, 3, H::Payload, ""},
        RouteCase{R"({"t":"newsFeed"})", S::NewsFeedScene, 0, H::Payload, ""},
        RouteCase{R"({"t":"ads"})", S::HomeScene, 1, H::Payload, ""},
        RouteCase{R"({"t":"daily_packs"})", S::HomeScene, 1, H::Payload, ""},
        RouteCase{R"({"t":"daily_coins"})", S::HomeScene, 1, H::Payload, ""},
        RouteCase{R"({"t":"daily_calendar"})", S::HomeScene, 1, H::Payload, ""},
        RouteCase{R"({"t":"spin_wheel"})", S::HomeScene, 1, H::Payload, ""},
        RouteCase{R"({"t":"settings"})", S::SettingsScene, 0, H::Text, "settings"},
        RouteCase{R"({"t":"referral"})", S::SettingsScene, 7, H::Text, "referral"},
        RouteCase{R"({"t":"social"})", S::SocialScene, 0, H::Payload, ""},
        RouteCase{R"({"t":"friend","following_id":"f1","friend_id":"x"})", S::SocialScene, 1, H::Text, "f1"},
        RouteCase{R"({"t":"follow","following_id":"x","friend_id":"f2"})", S::SocialScene, 2, H::Text, "f2"},
        RouteCase{R"({"t":"cardHunter"})", S::CardHunterWorld, 0, H::Payload, ""},
        RouteCase{R"({"t":"contest","contestId":"c1"})", S::ContestScene, 0, H::None, ""},
        RouteCase{R"({"t":"contest_Rewards","contestId":"c1"})", S::ContestScene, 0, H::Payload, ""},
        RouteCase{R"({"t":"packBattle"})", S::PackwarScene, 3, H::Payload, ""},
        RouteCase{R"({"t":"trade_Create"})", S::TradeScene, 0, H::None, ""},
        RouteCase{R"({"t":"trade_All"})", S::TradeScene, 1, H::None, ""},
        RouteCase{R"({"t":"myTrades"})", S::TradeScene, 2, H::None, ""},
        RouteCase{Trade("trade_Request"), S::TradeScene, 2, H::Trade, "tr-9"},
        RouteCase{Trade("trade_Bid"), S::TradeScene, 2, H::Trade, "tr-9"},
        RouteCase{Trade("trade_revise"), S::TradeScene, 2, H::Trade, "tr-9"},
        RouteCase{Trade("trade_couter"), S::TradeScene, 2, H::Trade, "tr-9"},
        RouteCase{Trade("trade_match"), S::TradeScene, 2, H::Trade, "tr-9"},
        RouteCase{Trade("trade_match_success"), S::TradeScene, 2, H::Trade, "tr-9"},
        RouteCase{Trade("trade_match_reject"), S::TradeScene, 2, H::Trade, "tr-9"},
        RouteCase{Trade("open_trade_success"), S::TradeScene, 2, H::Trade, "tr-9"},
        RouteCase{Trade("open_trade_reject"), S::TradeScene, 2, H::Trade, "tr-9"},
        RouteCase{Trade("direct_trade_success"), S::TradeScene, 2, H::Trade, "tr-9"},
        RouteCase{Trade("direct_trade_reject"), S::TradeScene, 2, H::Trade, "tr-9"},
        RouteCase{R"({"t":"auction_All"})", S::AuctionScene, 1, H::None, ""},
        RouteCase{Auction("auction_Bid"), S::AuctionScene, 2, H::Auction, "au-3"},
        RouteCase{Auction("auction_Reject"), S::AuctionScene, 2, H::Auction, "au-3"},
        RouteCase{Auction("auction_expired"), S::AuctionScene, 2, H::Auction, "au-3"},
        RouteCase{Auction("auction_Success"), S::AuctionScene, 2, H::Auction, "au-3"},
        RouteCase{R"({"t":"mysteryBox","tournamentId":4})", S::MysteryBoxScene, 0, H::Payload, ""},
        RouteCase{R"({"t":"Kick","senderId":"s"})", S::MiniGamesScene, 0, H::Payload, ""}));

}  // namespace
}  // namespace game::testing
