/*
 * Puts the trade and auction operations through the same replies and checks what each caller gets:
 * one callback, the success and timeout flags, the alerts and the moment the server clock moves.
 * Operations() brings the different callback shapes down to one, so a test sets the fake answer
 * and loops over the table. Frames() must run before the results are read, because the replies
 * arrive there. The remaining tests cover replies without data, calls refused before anything is
 * sent, and the filter body that the auction list changes.
 */
#include "common/FakeApiFixture.h"
#include "common/TestSecrets.h"

#include "src/market/auction/AuctionAPI.h"
#include "src/market/trade/TradeAPI.h"

#include "engine/device/UrlOpener.h"

#include <functional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr std::int32_t BEFORE = 1700000000;
// The same value as the timestamp in the JSON replies, where it is written as text. It differs
// from BEFORE so that a moved clock can be told from an untouched one.
constexpr std::int32_t REPLY_TIME = 1800000000;

// The trade and auction operations over the fake HTTP client; the server clock starts at BEFORE.
struct MarketReplyTest : testing_support::FakeApiTest {
    MarketReplyTest() {
        AppConfig config;
        config.remoteConfigURLForTrade = "http://trade.test/";
        config.remoteConfigURLForPurchaseWithCoin = "http://shop.test";
        config.remoteConfigURLForCreateAuction = "http://auction.test/create";
        config.remoteConfigURLForAuction = "http://auction.test/auctions";
        config.remoteConfigURLForMyAuction = "http://auction.test/mine";
        testing_support::SetTestSecrets(config);
        AppConfig::SetInstance(config);
        api.SetCurrentTimestamp(BEFORE);
    }
    std::int32_t Now() const { return api.GetCurrentTimeStamp(); }

    // api belongs to the base fixture, so it exists before these two and outlives them. They are
    // built before the constructor body sets the addresses.
    TradeAPI trades{&api};
    AuctionAPI auctions{&api};
};

// An operation; its callback reports success and isTimeout through done.
using Operation = std::function<void(MarketReplyTest&, std::function<void(bool ok, bool isTimeout)> done)>;

// When a success moves the server clock: before the callback, after it, or not at all.
enum class Clock { Before, After, Never };

struct Op {
    const char* name;
    Operation call;
    Clock clock;
};

// The loops below cover exactly what is listed here, so a new operation needs an entry with its
// clock behaviour.
std::vector<Op> Operations() {
    // d3 fits callbacks that carry data between the two flags and drops that data; d2 fits those
    // without data. GetMyTrades passes two data arguments and so brings its own lambda. The
    // entries capture by copy because they are called after this function has returned, when d3
    // and d2 no longer exist.
    auto d3 = [](auto done) { return [done](bool ok, auto, bool timeout) { done(ok, timeout); }; };
    auto d2 = [](auto done) { return [done](bool ok, bool timeout) { done(ok, timeout); }; };
    return {
        {"list", [=](auto& t, auto done) { t.trades.GetTradesList(ETradeCellType::All, 0, 30, {}, EMyTradeCellType::None, d3(done)); }, Clock::Before},
        {"rejected", [=](auto& t, auto done) { t.trades.GetMyTrades({}, "0", 30, [done](bool ok, auto, auto, bool to) { done(ok, to); }); }, Clock::Before},
        {"create", [=](auto& t, auto done) { t.trades.CreateTrade({}, d3(done)); }, Clock::Before},
        {"match", [=](auto& t, auto done) { t.trades.CreateTradeMatch({}, d3(done)); }, Clock::Before},
        {"update", [=](auto& t, auto done) { t.trades.UpdateTrade({}, d3(done)); }, Clock::Before},
        {"details", [=](auto& t, auto done) { t.trades.GetTradeDetails("t1", ETradeState::pending, "", d3(done)); }, Clock::Before},
        {"reject trade", [=](auto& t, auto done) { t.trades.RejectTrade("t1", d2(done)); }, Clock::Before},
        {"offer", [=](auto& t, auto done) { t.trades.CreateBid("t1", {}, d2(done)); }, Clock::Before},
        {"accept", [=](auto& t, auto done) { t.trades.AcceptBid("t1", "b1", false, d2(done)); }, Clock::Before},
        {"reject offer", [=](auto& t, auto done) { t.trades.RejectBid("t1", "b1", d2(done)); }, Clock::Before},
        {"delete offer", [=](auto& t, auto done) { t.trades.DeleteBid("t1", "b1", d2(done)); }, Clock::Before},
        {"matches", [=](auto& t, auto done) { t.trades.GetTradeMatchesList("{}", 0, d3(done)); }, Clock::Before},
        {"create auction", [=](auto& t, auto done) { t.auctions.CreateAuction("{}", d3(done)); }, Clock::After},
        {"auctions", [=](auto& t, auto done) {
             // The filter needs a named object because the call takes it by reference and writes
             // into it.
             FilterBody body;
             t.auctions.GetAllAuction(body, "0", "30", "false", EAuctionType::AllAuction, d3(done), "");
         }, Clock::After},
        {"auction", [=](auto& t, auto done) { t.auctions.GetAnAuctionDetails("a1", d3(done)); }, Clock::Never},
        {"bid", [=](auto& t, auto done) { t.auctions.PlaceAuctionBid("a1", "{}", d2(done)); }, Clock::After},
        {"buy now", [=](auto& t, auto done) { t.auctions.BuyNowAuction("a1", "{}", d2(done)); }, Clock::After},
        {"delete auction", [=](auto& t, auto done) { t.auctions.DeleteAuction("a1", d2(done)); }, Clock::After},
    };
}

TEST_F(MarketReplyTest, ASuccessMovesTheClockBeforeTradeCallbacksAndAfterAuctionCallbacksButNotForDetails) {
    // Every data record fits the same object; the lists take an array.
    http->SetHandler([](const engine::HttpRequest& request) {
        // Tells the lists from the single records by their address. The question mark keeps the
        // auction list apart from the addresses of single auctions, which need an object as data.
        const bool list = request.url.find("/v5/trade?") != std::string::npos ||
                          request.url.find("myTrades") != std::string::npos ||
                          request.url.find("matchingUsers") != std::string::npos ||
                          request.url.find("auctions?") != std::string::npos;
        return engine::FakeReply::Text(std::string(R"({"status":200,"message":"","timestamp":"1800000000","data":)") +
                                       (list ? "[]" : R"({"_id":"x"})") + "}");
    });
    for (const Op& op : Operations()) {
        // The previous success may have left the clock at REPLY_TIME, which would hide whether
        // this operation moves it.
        api.SetCurrentTimestamp(BEFORE);
        std::vector<std::int32_t> seen;
        op.call(*this, [&](bool ok, bool timeout) {
            EXPECT_TRUE(ok) << op.name;
            EXPECT_FALSE(timeout) << op.name;
            // Notes the clock as the callback sees it; the size check below also proves that the
            // callback ran once.
            seen.push_back(Now());
        });
        Frames();
        ASSERT_EQ(seen.size(), 1u) << op.name;
        // For Clock::After the callback still sees BEFORE and the clock reads REPLY_TIME once the
        // frames are done. For Clock::Never both readings are BEFORE.
        EXPECT_EQ(seen[0], op.clock == Clock::Before ? REPLY_TIME : BEFORE) << op.name;
        EXPECT_EQ(Now(), op.clock == Clock::Never ? BEFORE : REPLY_TIME) << op.name;
    }
    EXPECT_TRUE(alerts.empty());
}

TEST_F(MarketReplyTest, FailuresLeaveTheClockAndSayWhetherAnyReplyCame) {
    struct Case {
        const char* name;
        std::string reply;
        bool isTimeout;
        const char* alert;
    };
    // The flag isTimeout is true when no usable reply came: nothing, text that is not JSON, or a
    // status of the wrong type. A refusal with status 400 is a proper reply, so the flag is false
    // and the server's message is shown. Two of the replies carry a later timestamp, and the clock
    // must ignore it.
    const std::vector<Case> cases = {
        {"refused", R"({"status":400,"message":"Not yours","timestamp":"1800000000"})", false, "Warning: Not yours"},
        {"empty", "", true, nullptr},
        {"not JSON", "<html>busy</html>", true, nullptr},
        {"wrong type", R"({"status":"busy","timestamp":"1800000000"})", true, nullptr},
    };
    for (const Case& c : cases) {
        AnswerAll(c.reply);
        for (const Op& op : Operations()) {
            alerts.clear();
            int calls = 0;
            op.call(*this, [&](bool ok, bool timeout) {
                ++calls;
                EXPECT_FALSE(ok) << c.name << " " << op.name;
                EXPECT_EQ(timeout, c.isTimeout) << c.name << " " << op.name;
            });
            Frames();
            EXPECT_EQ(calls, 1) << c.name << " " << op.name;
            EXPECT_EQ(Now(), BEFORE) << c.name << " " << op.name;
            // The whole list is compared, so a second alert fails as much as a missing one.
            EXPECT_EQ(alerts, c.alert ? std::vector<std::string>{c.alert} : std::vector<std::string>{})
                << c.name << " " << op.name;
        }
    }
}

TEST_F(MarketReplyTest, ARecordWithoutDataFailsWhileAListWithoutDataIsEmpty) {
    // A success status without a data field. A single record cannot be built from it, so the call
    // fails with isTimeout set and the clock stays. A list takes it as zero items, succeeds and
    // moves the clock.
    AnswerAll(R"({"status":200,"message":"","timestamp":"1800000000"})");
    std::vector<std::string> outcomes;
    // "broken" stands for a failure with isTimeout set and "refused" for one without, so the words
    // below also check the flag.
    trades.CreateTrade({}, [&](bool ok, TradeResponse, bool timeout) { outcomes.push_back(ok ? "created" : timeout ? "create broken" : "create refused"); });
    trades.GetTradeDetails("t1", ETradeState::pending, "", [&](bool ok, TradeDetailsModel, bool timeout) {
        outcomes.push_back(ok ? "details" : timeout ? "details broken" : "details refused");
    });
    auctions.GetAnAuctionDetails("a1", [&](bool ok, AuctionData, bool timeout) {
        outcomes.push_back(ok ? "auction" : timeout ? "auction broken" : "auction refused");
    });
    Frames();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"create broken", "details broken", "auction broken"}));
    EXPECT_EQ(Now(), BEFORE);

    std::vector<std::size_t> sizes;
    // Runs after the clock check above, since this success moves the clock.
    trades.GetTradesList(ETradeCellType::All, 0, 30, {}, EMyTradeCellType::None,
                         [&](bool ok, std::vector<TradeResponse> list, bool) { if (ok) sizes.push_back(list.size()); });
    Frames();
    EXPECT_EQ(sizes, (std::vector<std::size_t>{0}));
    EXPECT_EQ(Now(), REPLY_TIME);
}

TEST_F(MarketReplyTest, AnUpdateRefusalOffersItsLinkOnEveryOperationButTheAuctionDetails) {
    // Links are recorded in Opened() and not launched on the machine that runs the tests.
    engine::UrlOpener::Instance().SetLaunchEnabled(false);
    // Answers the alert at once as if its button had been tapped, which is what leads on to the
    // link.
    NetServices::ShowInformationAlert = [this](const std::string& title, const std::string& message,
                                               std::function<void(bool)> tapped) {
        alerts.push_back(title + ": " + message);
        tapped(true);
    };
    AnswerAll(R"({"status":426,"message":"Please update","data":[{"url":"https://example.com/update"}]})");
    for (const Op& op : Operations()) {
        // The opener is shared and its list grows with each operation, so the check compares
        // against the count from before the call.
        const std::size_t opened = engine::UrlOpener::Instance().Opened().size();
        alerts.clear();
        int calls = 0;
        op.call(*this, [&](bool ok, bool timeout) {
            ++calls;
            EXPECT_FALSE(ok) << op.name;
            EXPECT_FALSE(timeout) << op.name;
        });
        Frames();
        EXPECT_EQ(calls, 1) << op.name;
        EXPECT_EQ(alerts, std::vector<std::string>{"Warning: Please update"}) << op.name;
        // The auction details are the one entry with Clock::Never, so the clock value also picks
        // out the operation that shows the alert but opens no link.
        if (op.clock == Clock::Never) {
            EXPECT_EQ(engine::UrlOpener::Instance().Opened().size(), opened) << op.name;
            continue;
        }
        ASSERT_EQ(engine::UrlOpener::Instance().Opened().size(), opened + 1) << op.name;
        EXPECT_EQ(engine::UrlOpener::Instance().Opened().back(), "https://example.com/update") << op.name;
    }
}

TEST_F(MarketReplyTest, IdsThatCannotBePathSegmentsSendNothing) {
    // In a URL path "." and ".." are resolved away and an empty id leaves a gap, so the request
    // would reach a different address from the one meant.
    for (const std::string id : {"", ".", ".."}) {
        std::vector<std::string> failed;
        // Counts a plain refusal alone, with both flags false. No frames run before the count is
        // read, so the refusal has to come within the call itself.
        auto done = [&](const char* name) { return [&failed, name](bool ok, bool timeout) { if (!ok && !timeout) failed.push_back(name); }; };
        trades.GetTradeDetails(id, ETradeState::pending, "", [&](bool ok, auto, bool t) { done("details")(ok, t); });
        trades.RejectTrade(id, done("reject"));
        trades.CreateBid(id, {}, done("offer"));
        // Here and in DeleteBid the bad id stands in second place, so the offer id is covered as
        // well as the trade id.
        trades.AcceptBid("t1", id, false, done("accept"));
        trades.RejectBid(id, "b1", done("reject offer"));
        trades.DeleteBid("t1", id, done("delete offer"));
        auctions.GetAnAuctionDetails(id, [&](bool ok, auto, bool t) { done("auction")(ok, t); });
        auctions.PlaceAuctionBid(id, "{}", done("bid"));
        auctions.BuyNowAuction(id, "{}", done("buy"));
        auctions.DeleteAuction(id, done("delete"));
        EXPECT_EQ(failed.size(), 10u) << "'" << id << "'";
    }
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(MarketReplyTest, ADirectTradeWithoutPartnerIsRefusedHere) {
    DirectTradeCreateModel model;
    model.trade_type = "direct";
    model.friend_id = "";
    std::vector<bool> answers;
    // Both flags are folded into one value, so a single false means one callback that reported
    // neither success nor a timeout. It is read without running frames, as the refusal comes at
    // once.
    trades.CreateTrade(model, [&](bool ok, TradeResponse, bool timeout) { answers.push_back(ok || timeout); });
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(MarketReplyTest, TheAuctionListSetsTheCallersBody) {
    // The values start different from what the list for one's own auctions demands, so the change
    // from 4 and 1 to 2 and 2 is visible right after the call.
    FilterBody mine;
    mine.attributes.sortBy = 4;
    mine.attributes.sortOrder = 1;
    auctions.GetAllAuction(mine, "0", "30", "false", EAuctionType::MyAuction, nullptr, "key");
    EXPECT_EQ(mine.attributes.sortBy, 2);
    EXPECT_EQ(mine.attributes.sortOrder, 2);
    EXPECT_EQ(mine.attributes.keyword, "key");
    // The copy still carries "key", so the empty keyword passed below has to overwrite it. The
    // sort field, in contrast, keeps the caller's 4 for this list type.
    FilterBody all = mine;
    all.attributes.sortBy = 4;
    auctions.GetAllAuction(all, "0", "30", "false", EAuctionType::AllAuction, nullptr, "");
    EXPECT_EQ(all.attributes.sortBy, 4);
    EXPECT_EQ(all.attributes.keyword, "");
}

}  // namespace
}  // namespace game::testing
