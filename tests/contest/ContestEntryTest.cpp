/*
 * Drives ContestEntry from Start to its outcome over the fake HTTP client and checks which
 * requests go out and in what order. A test scripts the replies first and then calls Road, which
 * builds the hooks, runs the entry, settles it and returns the paths requested. The hooks record
 * alerts, coins, spinner changes and outcomes in the fixture, where the test reads them
 * afterwards. Contest mode, price and slots, together with the coins held, decide which road is
 * taken.
 */
#include "contest/ContestEndpointFixture.h"
#include "common/FakeNetOffers.h"

#include "src/contest/captain/ContestEntry.h"
#include "src/net/CoinPurchase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::FakeReply;
using engine::HttpMethod;

// Success or refusal is told by the status inside the reply text. Neither reply has a data part,
// so no step of the entry may depend on one.
constexpr char OK[] = R"({"status":200,"message":"","timestamp":"1"})";
constexpr char REFUSED[] = R"({"status":400,"message":"no","timestamp":"1"})";

// Mode and slots choose the road: FREE with 0 slots goes straight to the create, while FREE with
// slots, or COINS even with 0 slots, reserves and pays first. The season id is fixed because the
// scripted URLs contain it.
ContestData Contest(const std::string& mode, int price, int slots) {
    ContestData contest;
    contest.contest_id = "c1";
    contest.season_id = "s1";
    contest.entry_mode = mode;
    contest.coin_price = price;
    contest.t_slots = slots;
    return contest;
}

// The road through the entry with every alert answered PROCEED.
struct ContestEntryTest : ContestEndpointTest {
    // Meant to be called once per test, as the request log and the records below are not reset.
    // The update flag decides whether the team id "t1" is used.
    std::vector<std::string> Road(const ContestData& data, int coins, bool isUpdate = false) {
        ContestEntry::Hooks hooks;
        hooks.confirm = [this](const std::string& title, const std::string& text, std::function<void(bool)> answer) {
            seen.push_back(title + ": " + text);
            answer(true);
        };
        hooks.showCoinsPopUp = [this] { seen.push_back("coins pop-up"); };
        // The entry receives the coins as a number in Start and does not see this balance, so the
        // balance moves only when the hook is called.
        hooks.spendCoins = [this](int price) { balance -= price; };
        // Adds one for each show and takes one off for each hide, so 0 at the end means that they
        // were paired.
        hooks.spinner = [this](bool shown) { spinners += shown ? 1 : -1; };
        hooks.finished = [this](ContestEntry::Outcome outcome) { outcomes.push_back(static_cast<int>(outcome)); };
        hooks.slowReply = [this](std::function<void()> reload) {
            seen.push_back("slow reply");
            // Without a handler the reload is dropped, as if the alert had been left unanswered.
            if (reloadOnSlowReply) reloadOnSlowReply(std::move(reload));
        };
        balance = coins;
        CreateTeamBody body;
        body.quarter_back.card_id = "q1";
        ContestEntry entry(contest, data, hooks);
        entry.Start(body, isUpdate, "t1", coins);
        // Must run while the entry is still alive, since its replies come back to it. Each reply
        // may send the next request, and the longest roads here send four in a row.
        Settle();
        std::vector<std::string> sent;
        // Cuts off the fixture's contest address, so the tests compare paths alone.
        for (const auto& request : http->Requests()) sent.push_back(request.url.substr(std::string("http://contest.test/c").size()));
        return sent;
    }
    std::vector<std::string> seen;
    // Set before Road by a test that wants the lost request sent again.
    std::function<void(std::function<void()> reload)> reloadOnSlowReply;  // RELOAD of the slow-reply alert
    std::vector<int> outcomes;
    int balance = 0;
    int spinners = 0;
};

TEST_F(ContestEntryTest, FreeUnlimitedAsksOnceAndPosts) {
    AnswerAll(OK);
    EXPECT_EQ(Road(Contest("FREE", 0, 0), 0), std::vector<std::string>{"/team"});
    EXPECT_EQ(seen, std::vector<std::string>{"JOIN CONTEST: YOU ARE ABOUT TO JOIN THE CONTEST, WOULD YOU LIKE TO PROCEED?"});
    EXPECT_EQ(outcomes, std::vector<int>{static_cast<int>(ContestEntry::Outcome::Joined)});
    EXPECT_EQ(spinners, 0);
}

// Limited slots need a reservation even at price 0, and the payment step is still sent to complete
// it.
TEST_F(ContestEntryTest, FreeLimitedReservesPaysWithAnEmptyBodyThenPosts) {
    AnswerAll(OK);
    EXPECT_EQ(Road(Contest("FREE", 0, 10), 0),
              (std::vector<std::string>{"/season/s1/reserve?vip=False", "/season/s1/coin-payment", "/team"}));
    EXPECT_EQ(Body(http->Requests()[1]), "");
    EXPECT_EQ(Body(http->Requests()[0]), "");
}

// 40 coins do not cover 50, so the pop-up replaces the confirmation, and the entry returns to
// Ready with the balance untouched.
TEST_F(ContestEntryTest, CoinsShortOpenTheCoinsPopUpAndSendNothing) {
    AnswerAll(OK);
    EXPECT_TRUE(Road(Contest("COINS", 50, 0), 40).empty());
    EXPECT_EQ(seen, std::vector<std::string>{"coins pop-up"});
    EXPECT_EQ(outcomes, std::vector<int>{static_cast<int>(ContestEntry::Outcome::Ready)});
    EXPECT_EQ(balance, 40);
}

// 60 coins less the price of 50 leave 10. The test of a refused create is the counterpart: there
// payment succeeds as well, yet the balance stays at 60.
TEST_F(ContestEntryTest, PaidEntryLowersTheBalanceOnlyAfterTheCreate) {
    AnswerAll(OK);
    EXPECT_EQ(Road(Contest("COINS", 50, 0), 60),
              (std::vector<std::string>{"/season/s1/reserve?vip=False", "/season/s1/coin-payment", "/team"}));
    EXPECT_EQ(seen, std::vector<std::string>{"JOIN CONTEST: YOU ARE ABOUT TO JOIN THE CONTEST BY SPENDING "
                                             "<color=#FFDB2BFF>50 COINS</color>, WOULD YOU LIKE TO PROCEED?"});
    EXPECT_EQ(balance, 10);
    EXPECT_EQ(spinners, 0);
}

TEST_F(ContestEntryTest, ARefusedCreateReleasesTheReservationAndKeepsTheCoins) {
    // Each step gets its own reply here, because one answer for all requests could not let the
    // payment pass and refuse the create.
    http->Script(HttpMethod::Put, "http://contest.test/c/season/s1/reserve?vip=False", FakeReply::Text(OK));
    http->Script(HttpMethod::Put, "http://contest.test/c/season/s1/coin-payment", FakeReply::Text(OK));
    http->Script(HttpMethod::Post, "http://contest.test/c/team", FakeReply::Text(REFUSED));
    http->Script(HttpMethod::Delete, "http://contest.test/c/season/s1/unreserve", FakeReply::Text(OK));
    EXPECT_EQ(Road(Contest("COINS", 50, 0), 60),
              (std::vector<std::string>{"/season/s1/reserve?vip=False", "/season/s1/coin-payment", "/team",
                                        "/season/s1/unreserve"}));
    EXPECT_EQ(balance, 60);
    // After a refused create the entry is Ready again, so the user can try once more. A refused
    // payment ends with AllContests instead.
    EXPECT_EQ(outcomes, std::vector<int>{static_cast<int>(ContestEntry::Outcome::Ready)});
    EXPECT_EQ(spinners, 0);
}

TEST_F(ContestEntryTest, ARefusedPaymentReleasesAndLeavesForAllContests) {
    http->Script(HttpMethod::Put, "http://contest.test/c/season/s1/reserve?vip=False", FakeReply::Text(OK));
    http->Script(HttpMethod::Put, "http://contest.test/c/season/s1/coin-payment", FakeReply::Text(REFUSED));
    // A reservation is held by the time the payment is refused, so it has to be released although
    // no team was sent.
    http->Script(HttpMethod::Delete, "http://contest.test/c/season/s1/unreserve", FakeReply::Text(OK));
    EXPECT_EQ(Road(Contest("COINS", 50, 0), 60),
              (std::vector<std::string>{"/season/s1/reserve?vip=False", "/season/s1/coin-payment",
                                        "/season/s1/unreserve"}));
    EXPECT_EQ(outcomes, std::vector<int>{static_cast<int>(ContestEntry::Outcome::AllContests)});
    EXPECT_EQ(spinners, 0);
}

TEST_F(ContestEntryTest, ACreateWhoseReplyWasLostIsSentAgainUnderItsPurchaseIdAndPaidOnce) {
    // A fixed id makes the end of the request body predictable. The object is named so that it
    // lives until the test ends.
    const testing_support::FakePurchaseIds ids([] { return std::string("buy-1"); });
    http->Script(HttpMethod::Put, "http://contest.test/c/season/s1/reserve?vip=False", FakeReply::Text(OK));
    http->Script(HttpMethod::Put, "http://contest.test/c/season/s1/coin-payment", FakeReply::Text(OK));
    FakeReply lost;
    lost.connectionFailure = true;
    http->Script(HttpMethod::Post, "http://contest.test/c/team", lost);
    // The server made the entry and keeps its purchase id: RELOAD is answered with it.
    reloadOnSlowReply = [this](std::function<void()> reload) {
        // The new answer is in place before reload sends the create again, otherwise the retry
        // would meet the lost connection too.
        http->Script(HttpMethod::Post, "http://contest.test/c/team", FakeReply::Text(OK));
        reload();
    };
    // Only the create is repeated. The reservation and the payment stand, and nothing is released
    // while the outcome of the create is unknown.
    EXPECT_EQ(Road(Contest("COINS", 50, 0), 60),
              (std::vector<std::string>{"/season/s1/reserve?vip=False", "/season/s1/coin-payment", "/team", "/team"}));
    const std::string first = Body(http->Requests()[2]);
    // The retry repeats the body exactly, purchase id included, so the server can recognise the
    // same purchase.
    EXPECT_EQ(Body(http->Requests()[3]), first);
    EXPECT_TRUE(first.ends_with(R"(,"purchase_id":"buy-1"})")) << first;
    EXPECT_EQ(seen.back(), "slow reply");
    // Taking the price twice would leave -40.
    EXPECT_EQ(balance, 10) << "the price is taken once";
    EXPECT_EQ(outcomes, std::vector<int>{static_cast<int>(ContestEntry::Outcome::Joined)});
    EXPECT_EQ(spinners, 0);
}

TEST_F(ContestEntryTest, AnUpdateGoesAtOnceWithItsTeam) {
    AnswerAll(OK);
    // The contest is paid and limited and no coins are held, yet an update skips the confirmation,
    // the coin check, the reservation and the payment.
    EXPECT_EQ(Road(Contest("COINS", 50, 10), 0, true), std::vector<std::string>{"/team"});
    // Create and update share the path, so the method is what tells them apart.
    EXPECT_EQ(Last().method, HttpMethod::Put);
    EXPECT_NE(Body(Last()).find(R"("team_id":"t1")"), std::string::npos);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(balance, 0);
}

}  // namespace
}  // namespace game::testing
