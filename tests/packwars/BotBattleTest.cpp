/*
 * Drives BattleMatch through battles against the bot without a screen: the tests call its methods,
 * move its clock with Tick, and read its state and what it asked of the FakeBattleHost. Connect
 * and a tick get the battle created and the cards dealt. A card, two parameters and a confirmation
 * then open a round, the bot answers after its thinking time, and the round is posted to the host.
 * A result phase of about five seconds separates one round from the next. Seeds are fixed, so a
 * run can be repeated.
 */
#include "packwars/BattleMatchFixture.h"

#include "src/packwars/match/BattleTexts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

struct BotBattleTest : ::testing::Test {
    void Start() {
        match.Connect(false, SamplePack(), "me", "Me");
        match.Tick(0.2);  // the match-making lines
    }
    // Frame by frame, as the scene ticks it.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) match.Tick(1.0 / 60);
    }
    // Frames until pred holds; false after limit seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& pred, double limit) {
        // Checks before each tick and once more at the end, so no frame runs after the one that
        // makes pred true, and a condition met on the final tick still counts.
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (pred()) return true;
            match.Tick(1.0 / 60);
        }
        return pred();
    }
    // The user opens with a card and two parameters.
    void Open(const std::string& card, ECardParameter a, ECardParameter b) {
        // Works only on the user's turn with enough time left; otherwise the card is not taken and
        // no round opens.
        match.CardSelected(card);
        match.ToggleParameter(a);
        match.ToggleParameter(b);
        match.OnCardConfirmed();
    }
    // Declared before match, which is built from it, and so destroyed after it.
    FakeBattleHost host;
    BattleMatch match{host, {"Blitz Bot"}, 7};
};

TEST_F(BotBattleTest, CreateBodyOfABotBattle) {
    Start();
    ASSERT_EQ(host.created.size(), 1u);
    EXPECT_EQ(host.created[0],
              R"({"attributes":{"uopid":"P1","uoid":"me","pmid":"M1","bnd":"BR","bot":1,"m_id":"me"}})");
    EXPECT_EQ(host.fetched, std::vector<std::string>{"B1"});
    EXPECT_EQ(host.properties, std::vector<std::string>{"PackBattleID=B1"});
    EXPECT_TRUE(host.sent.empty());  // nothing goes to a room in a bot battle
    EXPECT_EQ(match.OpponentNickName(), "BLITZ BOT");
    EXPECT_TRUE(match.IsMyTurn());
    EXPECT_EQ(match.InfoText(), "YOUR TURN TO PLACE A CARD");
    EXPECT_EQ(match.TurnSecondsLeft(), 25);
}

TEST_F(BotBattleTest, FullBattleRoundByRound) {
    Start();
    // Round 1: the user leads with u1 on speed + power (180); the bot answers with its best.
    Open("u1", ECardParameter::speed, ECardParameter::power);
    EXPECT_FALSE(match.IsMyTurn());
    EXPECT_TRUE(host.cards.empty());
    ASSERT_TRUE(RunUntil([&] { return !host.exchanged.empty(); }, 10.05));  // the bot thinks 3 to 10 whole seconds
    ASSERT_EQ(host.exchanged.size(), 1u);
    const auto& first = host.exchanged[0]["attributes"];
    EXPECT_EQ(first["uocid"], "u1");
    EXPECT_EQ(first["utcid"], "b1");  // 80 + 70 is the bot's best for speed + power
    EXPECT_EQ(first["aone"], "speed");
    EXPECT_EQ(first["atwo"], "power");
    // The user's 180 on speed and power beats the bot's 150.
    EXPECT_EQ(first["wid"], "me");
    EXPECT_EQ(first["round"], 1);
    // The summary projects one pairing for each card still in hand: 4 after round 1, 3 after round
    // 2 and none after round 5.
    EXPECT_EQ(first["summary"].size(), 4u);
    EXPECT_EQ(first["bstatus"], "cards_distributed");
    // The banner is up by 2.05 seconds after the post and gone 3 seconds later, once the result
    // phase is over.
    Run(2.05);
    ASSERT_TRUE(match.Banner());
    EXPECT_EQ(match.Banner()->text, "YOU WON THIS ROUND");
    Run(3.0);
    EXPECT_FALSE(match.Banner());
    // Round 2: the bot leads; the user answers once its card is on the board.
    EXPECT_FALSE(match.IsMyTurn());
    EXPECT_EQ(match.InfoText(), "WAITING FOR BLITZ BOT TO PLACE A CARD");
    ASSERT_TRUE(RunUntil([&] { return match.OpponentCard() != nullptr; }, 10.05));
    EXPECT_TRUE(match.IsMyTurn());
    EXPECT_EQ(match.CurrentHandState(), ECardHandState::FirstHandCard);
    // Kept to check that the toggle below does not replace the parameter the bot chose.
    const ECardParameter botFirst = match.Parameters().First();
    EXPECT_NE(botFirst, ECardParameter::none);
    match.CardSelected("u2");
    EXPECT_EQ(match.CurrentHandState(), ECardHandState::SecondHandCard);
    match.ToggleParameter(ECardParameter::hands);  // the opener's parameters stand
    EXPECT_EQ(match.Parameters().First(), botFirst);
    EXPECT_TRUE(match.CanConfirm());
    match.OnCardConfirmed();
    // No waiting here: the bot's card is already on the board, so the user's confirmation posts
    // the round at once.
    ASSERT_EQ(host.exchanged.size(), 2u);
    EXPECT_EQ(host.exchanged[1]["attributes"]["round"], 2);
    EXPECT_EQ(host.exchanged[1]["attributes"]["summary"].size(), 3u);
    // Rounds 3 to 5: the user lets the time run out and the app plays for the user.
    for (int round = 3; round <= 5; ++round) {
        // The limit adds up the longest phases: 5 seconds of result, 10 for a bot that leads, 25
        // for the user's turn and 10 for a bot that answers, with 0.1 to spare.
        ASSERT_TRUE(RunUntil([&] { return host.exchanged.size() == static_cast<std::size_t>(round); }, 5 + 10 + 25 + 10.1))
            << round;
        ASSERT_EQ(host.exchanged.size(), static_cast<std::size_t>(round)) << round;
        EXPECT_EQ(host.exchanged.back()["attributes"]["round"], round);
    }
    EXPECT_TRUE(host.exchanged.back()["attributes"]["summary"].empty());
    Run(5.2);
    EXPECT_TRUE(match.IsGameCompleted());
    EXPECT_EQ(match.GetWarDetails().currentRound, 5);
    EXPECT_EQ(host.summaries, std::vector<std::string>{"B1"});
    EXPECT_TRUE(match.GetMyCards().empty());
    EXPECT_TRUE(host.alerts.empty());
    Run(60);
    EXPECT_EQ(host.exchanged.size(), 5u);  // nothing more is posted
}

TEST_F(BotBattleTest, UnequalHandsProjectAnEmptyPairingAndReportIt) {
    // The bot gets 4 cards and plays one, so its remaining 3 have to be paired with the user's 4.
    host.userTwo.pop_back();
    Start();
    Open("u1", ECardParameter::speed, ECardParameter::power);
    ASSERT_TRUE(RunUntil([&] { return !host.exchanged.empty(); }, 10.05));
    const auto& summary = host.exchanged[0]["attributes"]["summary"];
    ASSERT_EQ(summary.size(), 4u);
    // The fourth pairing lacks a card on one side, and even the user's card id is left blank in
    // it. The list keeps its full length, and the gap is reported once.
    EXPECT_EQ(summary[3]["uocid"], "");
    EXPECT_EQ(summary[2]["wid"].is_string(), true);
    EXPECT_EQ(host.errors, std::vector<std::string>{"GetBestCardFromPlacedCards: a side has no card to pair"});
}

TEST_F(BotBattleTest, TapsNeedTwoSecondsLeftOfTheUsersTurn) {
    Start();
    Run(23.1);  // 1.9 s left
    match.CardSelected("u1");
    EXPECT_FALSE(match.PlayerCard());
    // A second match is needed because the first one's turn is already past the limit.
    BattleMatch other{host, {"x"}, 7};
    other.Connect(false, SamplePack(), "me", "Me");
    other.Tick(0.2);
    for (double t = 0; t < 22.9; t += 1.0 / 60) other.Tick(1.0 / 60);  // 2.1 s left
    other.CardSelected("u1");
    ASSERT_TRUE(other.PlayerCard());
    other.CardSelected("b1");  // not the user's card
    EXPECT_EQ(other.PlayerCard()->card_id, "u1");
}

TEST_F(BotBattleTest, TimeRunningOutPlaysTheBestCardNotThePlacedOne) {
    Start();
    // Placed but never confirmed. When the time runs out, the choice is made again over the hand
    // and the parameters, so u5 gives way to u1.
    match.CardSelected("u5");
    Run(25.1);
    ASSERT_TRUE(match.PlayerCard());
    EXPECT_EQ(match.PlayerCard()->card_id, "u1");  // 180 beats u2's 175
    EXPECT_EQ(match.Parameters().First(), ECardParameter::speed);
    EXPECT_EQ(match.Parameters().Second(), ECardParameter::power);
}

TEST_F(BotBattleTest, FailuresEndTheBattleWithTheirTexts) {
    struct Case {
        const char* name;
        bool create, fetch, exchange;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"create", false, true, true, battle_texts::CREATE_FAILED},
        {"deal", true, false, true, battle_texts::LOST_GAME_ENDED},
        {"post", true, true, false, battle_texts::LOST_GAME_ENDED},
    };
    for (const Case& c : cases) {
        FakeBattleHost h;
        h.createOk = c.create;
        h.fetchOk = c.fetch;
        h.exchangeOk = c.exchange;
        BattleMatch m{h, {"x"}, 1};
        m.Connect(false, SamplePack(), "me", "Me");
        m.Tick(0.2);
        m.CardSelected("u1");
        m.ToggleParameter(ECardParameter::speed);
        m.ToggleParameter(ECardParameter::power);
        m.OnCardConfirmed();
        // Eleven seconds cover the longest thinking time, so the case with the failing post gets
        // as far as the post.
        for (double t = 0; t < 11; t += 0.1) m.Tick(0.1);
        // Exactly one alert is allowed, so the ticks after a failure must not raise it again.
        ASSERT_EQ(h.alerts, std::vector<std::string>{c.text}) << c.name;
        h.PressOk();
        EXPECT_EQ(h.dismissals, 1) << c.name;
    }
}

TEST_F(BotBattleTest, NoNetworkAtThePostRetriesWhenItIsBack) {
    Start();
    Open("u1", ECardParameter::speed, ECardParameter::power);
    // The network goes after the user has confirmed, so it is the bot's answer that runs into the
    // failure.
    host.online = false;
    Run(10.5);
    EXPECT_EQ(host.alerts, std::vector<std::string>{battle_texts::CONNECTION_ERROR});
    EXPECT_TRUE(host.exchanged.empty());
    host.online = true;
    host.PressOk();  // the bot's turn is tried again
    Run(0.1);
    // A further press must not dismiss the battle: the connection error can be recovered from,
    // unlike the failures in the test above.
    host.PressOk();
    EXPECT_EQ(host.dismissals, 0);
    EXPECT_EQ(host.exchanged.size(), 1u);
}

TEST_F(BotBattleTest, TheBotThinksThreeToTenWholeSeconds) {
    // Many battles, each timed from the user's opening card to the bot's answer.
    double shortest = 100, longest = 0;
    // The seed settles the thinking time, so forty seeds sample its range while each run stays
    // repeatable.
    for (unsigned seed = 0; seed < 40; ++seed) {
        FakeBattleHost h;
        BattleMatch m{h, {"x"}, seed};
        m.Connect(false, SamplePack(), "me", "Me");
        m.Tick(0.2);
        m.CardSelected("u1");
        m.ToggleParameter(ECardParameter::speed);
        m.ToggleParameter(ECardParameter::power);
        m.OnCardConfirmed();
        // Counts from the confirmation in frames of 1/60 second. The limit of 12 lies above the
        // longest allowed answer, so a missing answer fails the assertion below instead of looping
        // forever.
        double t = 0;
        while (h.exchanged.empty() && t < 12) {
            m.Tick(1.0 / 60);
            t += 1.0 / 60;
        }
        ASSERT_EQ(h.exchanged.size(), 1u) << seed;
        // Whole seconds: the answer lands on the frame at or just after one.
        EXPECT_NEAR(t, std::round(t), 1.5 / 60) << seed;
        shortest = std::min(shortest, t);
        longest = std::max(longest, t);
    }
    // Together the four bounds put the shortest time between 3 and 4 seconds and the longest
    // between 9 and 10, so the delays stay in the range and also spread across it.
    EXPECT_GE(shortest, 3 - 1.0 / 60);
    EXPECT_LE(shortest, 4 + 1.5 / 60);
    EXPECT_LE(longest, 10 + 1.5 / 60);
    EXPECT_GE(longest, 9 - 1.0 / 60);
}

TEST_F(BotBattleTest, TheBotComesWithItsNameAndOneOfTheAvatars) {
    match.SetBotAvatars({"avatar_1.png", "avatar_2.png", "avatar_3.png"});
    match.Connect(false, SamplePack(), "me", "Me");
    // The profile is reset until the battle starts.
    EXPECT_EQ(match.ShownOpponentName(), "");
    EXPECT_EQ(match.OpponentPicture(), "");
    match.Tick(0.2);
    EXPECT_EQ(match.ShownOpponentName(), "BLITZ BOT");
    const std::string picture = match.OpponentPicture();
    // Any of the three will do, which keeps the test independent of what seed 7 picks.
    EXPECT_TRUE(picture == "avatar_1.png" || picture == "avatar_2.png" || picture == "avatar_3.png") << picture;
    // With no avatar files the bot has no picture.
    BattleMatch bare{host, {"x"}, 3};
    bare.Connect(false, SamplePack(), "me", "Me");
    bare.Tick(0.2);
    EXPECT_EQ(bare.OpponentPicture(), "");
    EXPECT_EQ(bare.ShownOpponentName(), "X");
}

TEST_F(BotBattleTest, HeadersFollowTheTurnAndGlowsTheRoundsResult) {
    Start();
    EXPECT_EQ(match.HeaderSide(), BattleMatch::TurnSide::Player);
    EXPECT_TRUE(match.HasTurnTimer());
    EXPECT_DOUBLE_EQ(match.TurnTimeShare(), 1.0);
    Run(5);
    // After 5 of 25 seconds, 20 are left, a share of 0.8. The tolerance takes up the rounding of
    // the frame steps.
    EXPECT_NEAR(match.TurnTimeShare(), 0.8, 0.01);
    Open("u1", ECardParameter::speed, ECardParameter::power);
    EXPECT_EQ(match.HeaderSide(), BattleMatch::TurnSide::Opponent);
    ASSERT_TRUE(RunUntil([&] { return !host.exchanged.empty(); }, 10.05));
    // The round is scored: no headers, no timer, the user's card glows (u1 180 beats b1 150).
    EXPECT_EQ(match.HeaderSide(), BattleMatch::TurnSide::None);
    EXPECT_FALSE(match.HasTurnTimer());
    EXPECT_EQ(match.RoundGlow(), EBattleStatus::Won);
    Run(4.9);
    EXPECT_EQ(match.RoundGlow(), EBattleStatus::Won);
    // The runs of 4.9 and 0.2 seconds step across the end of the 5-second result phase, when the
    // glow goes out and the next turn begins.
    Run(0.2);
    EXPECT_FALSE(match.RoundGlow());
    // Round 2: the bot leads.
    EXPECT_EQ(match.HeaderSide(), BattleMatch::TurnSide::Opponent);
}

}  // namespace
}  // namespace game::testing
