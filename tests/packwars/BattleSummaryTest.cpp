/*
 * Checks how the recorded rounds of a battle become the summary shown to the user. Entry and
 * Battle build a record, RoundsFromRecord turns it into WarDetails as seen by the user id passed
 * in, and Title reads its verdict from the result. The record speaks of winner and loser while the
 * result speaks of player and opponent, so the mapping between the two is what the tests pin down.
 */
#include "src/packwars/summary/BattleSummaryRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// A recorded round: wid and the winner's and the loser's two values.
CardsDistributed Entry(const std::string& wid, int w1, int w2, int l1, int l2) {
    CardsDistributed entry;
    entry.wid = wid;
    entry.w_aone_v = w1;
    entry.w_atwo_v = w2;
    entry.l_aone_v = l1;
    entry.l_atwo_v = l2;
    entry.aone = "skill";
    entry.atwo = "hands";
    // The two pictures differ so that swapped sides show up in the card checks.
    entry.w_cim = "http://cdn.test/w.png";
    entry.l_cim = "http://cdn.test/l.png";
    return entry;
}

BattleInfo Battle(std::vector<CardsDistributed> rounds) {
    BattleInfo battle;
    battle.cards_distributed = std::move(rounds);
    return battle;
}

// Seen by "me", the sums are 170 to 30, 30 to 170 and 100 to 100, so the wid and the sums agree in
// these three.
const CardsDistributed WON = Entry("me", 90, 80, 10, 20);
const CardsDistributed LOST = Entry("them", 90, 80, 10, 20);
const CardsDistributed DRAWN = Entry("DRAW", 50, 50, 50, 50);

TEST(BattleSummaryTest, TitleAndCountsFollowWonAgainstLostRounds) {
    struct Case {
        std::vector<CardsDistributed> rounds;
        std::string title;
        int won, lost, drawn;
    };
    // Draws carry no weight in the title: one loss with four draws is a lost battle, and two wins
    // against two losses is a drawn one. The last case has two rounds, so a full five is not
    // required.
    const std::vector<Case> cases = {
        {{WON, DRAWN, LOST, WON, LOST}, "BATTLE SUMMARY - GAME DRAWN", 2, 2, 1},
        {{WON, WON, WON, WON, WON}, "BATTLE SUMMARY - YOU WON", 5, 0, 0},
        {{LOST, DRAWN, DRAWN, DRAWN, DRAWN}, "BATTLE SUMMARY - YOU LOST", 0, 1, 4},
        {{DRAWN, DRAWN}, "BATTLE SUMMARY - GAME DRAWN", 0, 0, 2},
    };
    for (const Case& c : cases) {
        const WarDetails rounds = battlesummary::RoundsFromRecord(Battle(c.rounds), "me");
        EXPECT_EQ(battlesummary::Title(rounds), c.title);
        EXPECT_EQ(rounds.winRounds, c.won) << c.title;
        EXPECT_EQ(rounds.lostRounds, c.lost) << c.title;
        EXPECT_EQ(rounds.drawRounds, c.drawn) << c.title;
        // The current round ends at the number of recorded rounds, draws included.
        EXPECT_EQ(rounds.currentRound, static_cast<int>(c.rounds.size())) << c.title;
    }
}

TEST(BattleSummaryTest, EachSideKeepsItsOwnPictureAndValuesAndTheSumsDecide) {
    // The record names the opponent as winner, but the values tie: a draw.
    const WarDetails tie = battlesummary::RoundsFromRecord(Battle({Entry("them", 40, 40, 30, 50)}), "me");
    ASSERT_EQ(tie.rounds.size(), 1u);
    // Both sides add up to 80, which overrules the wid "them".
    EXPECT_EQ(tie.rounds[0].gameStatus, EBattleStatus::Draw);
    EXPECT_EQ(tie.drawRounds, 1);
    // The user lost: the loser's side is the user's.
    const TurnDetails& lost = tie.rounds[0];
    EXPECT_EQ(lost.player_value1, 30);
    EXPECT_EQ(lost.player_value2, 50);
    EXPECT_EQ(lost.opponent_value1, 40);
    EXPECT_EQ(lost.opponent_value2, 40);
    EXPECT_EQ(lost.playerCard.thumb_image_url, "http://cdn.test/l.png");
    EXPECT_EQ(lost.opponentCard.thumb_image_url, "http://cdn.test/w.png");
    EXPECT_EQ(lost.parameter_1, ECardParameter::skill);
    EXPECT_EQ(lost.parameter_2, ECardParameter::hands);
    // The user won: the winner's side is the user's.
    const WarDetails won = battlesummary::RoundsFromRecord(Battle({WON}), "me");
    ASSERT_EQ(won.rounds.size(), 1u);
    EXPECT_EQ(won.rounds[0].player_value1, 90);
    EXPECT_EQ(won.rounds[0].opponent_value2, 20);
    EXPECT_EQ(won.rounds[0].playerCard.thumb_image_url, "http://cdn.test/w.png");
    EXPECT_EQ(won.rounds[0].gameStatus, EBattleStatus::Won);
    // Values that would overflow a 32-bit sum still compare.
    const WarDetails big = battlesummary::RoundsFromRecord(Battle({Entry("me", 2147483647, 2147483647, 0, 1)}), "me");
    // Twice 2147483647 is 4294967294; wrapped to 32 bits it would be -2 and lose to the other
    // side's 1.
    EXPECT_EQ(big.rounds[0].gameStatus, EBattleStatus::Won);
}

TEST(BattleSummaryTest, AnEmptyUserIdNeverMatchesAnEmptyWinner) {
    // Comparing the two empty strings would make the user the winner. The user has to land on the
    // loser's side instead, here with 20 against 180.
    const WarDetails rounds = battlesummary::RoundsFromRecord(Battle({Entry("", 90, 90, 10, 10)}), "");
    ASSERT_EQ(rounds.rounds.size(), 1u);
    EXPECT_EQ(rounds.rounds[0].gameStatus, EBattleStatus::Loss);
}

TEST(BattleSummaryTest, RoundCountsReadOneRoundOrSoManyRounds) {
    // The singular belongs to 1 alone; 0 takes the plural.
    EXPECT_EQ(battlesummary::RoundsText(0), "0 ROUNDS");
    EXPECT_EQ(battlesummary::RoundsText(1), "1 ROUND");
    EXPECT_EQ(battlesummary::RoundsText(2), "2 ROUNDS");
    EXPECT_EQ(battlesummary::RoundsText(5), "5 ROUNDS");
}

}  // namespace
}  // namespace game
