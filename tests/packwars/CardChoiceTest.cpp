/*
 * Checks how a card and two of its parameters are chosen, and how two hands are paired off into
 * projected rounds. A CardChoice is built on a deal and then asked about lists of cards: PickCard
 * opens a round, PickCardFromCardParameter answers two given parameters, and
 * GetBestCardFromPlacedCards pairs a card from each hand, shrinking the caller's vectors as it
 * goes. Many of the values are set up as ties, because the order that settles them is part of what
 * is checked.
 */
#include "packwars/BattleMatchFixture.h"
#include "src/packwars/battle/CardChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// speed, skill, power, hands, strength
constexpr auto MakeCard = testing::DealtCard;

TEST(CardChoiceTest, OpeningChoiceTakesTheTwoBestValuesWithTheRankOrderOnTies) {
    struct Case {
        const char* name;
        std::vector<Card> cards;
        std::string card;
        ECardParameter first, second;
    };
    // A's two best values make 90 + 90 = 180 against B's 95 + 80 = 175, so the single highest
    // value does not decide. In the last case M's strength of 3 comes first, and speed takes
    // second place among four values of 1.
    const std::vector<Case> cases = {
        {"A beats B, speed before power", {MakeCard("A", "u", 90, 70, 90, 50, 60), MakeCard("B", "u", 95, 80, 60, 40, 70)},
         "A", ECardParameter::speed, ECardParameter::power},
        {"equal scores keep the earlier", {MakeCard("X", "u", 50, 50, 10, 10, 10), MakeCard("Y", "u", 10, 10, 10, 50, 50)},
         "X", ECardParameter::speed, ECardParameter::skill},
        {"three-way tie: strength, then hands", {MakeCard("T", "u", 10, 80, 20, 80, 80)}, "T", ECardParameter::strength,
         ECardParameter::hands},
        {"later strictly larger wins", {MakeCard("L", "u", 1, 1, 1, 1, 1), MakeCard("M", "u", 1, 1, 1, 1, 3)}, "M",
         ECardParameter::strength, ECardParameter::speed},
    };
    for (const Case& c : cases) {
        CardChoice choice(c.cards);
        const auto opening = choice.PickCard(c.cards);
        // The checks below dereference the result, so a missing one has to end the test here.
        ASSERT_TRUE(opening) << c.name;
        EXPECT_EQ(opening->cardId, c.card) << c.name;
        EXPECT_EQ(opening->first, c.first) << c.name;
        EXPECT_EQ(opening->second, c.second) << c.name;
    }
}

TEST(CardChoiceTest, CardsAreScoredFromTheDealNotFromTheListGiven) {
    const std::vector<Card> deal = {MakeCard("A", "u", 10, 10, 10, 10, 10), MakeCard("B", "u", 20, 20, 20, 20, 20)};
    CardChoice choice(deal);
    // A peer's copy of A claims huge values; the deal's values count.
    const std::vector<Card> claimed = {MakeCard("A", "u", 99, 99, 99, 99, 99), MakeCard("B", "u", 0, 0, 0, 0, 0)};
    // From the deal B scores 20 + 20 = 40 and A 20; from the list given A would win with 198 to 0.
    EXPECT_EQ(choice.PickCard(claimed)->cardId, "B");
    EXPECT_EQ(choice.PickCardFromCardParameter(claimed, ECardParameter::skill, ECardParameter::power), "B");
    // A card not in the deal is skipped by the opening choice.
    EXPECT_FALSE(choice.PickCard({MakeCard("Z", "u", 99, 99, 99, 99, 99)}));
    EXPECT_FALSE(choice.PickCard({}));
}

TEST(CardChoiceTest, AnsweringChoiceSumsTheTwoParametersEarlierWinsTies) {
    const std::vector<Card> deal = {MakeCard("A", "o", 0, 40, 40, 0, 0), MakeCard("B", "o", 0, 50, 30, 0, 0),
                                    MakeCard("C", "o", 0, 45, 40, 0, 0)};
    CardChoice choice(deal);
    // Skill plus power makes 80 for A, 80 for B and 85 for C. Without C, the next check is a tie
    // that A wins by standing first.
    EXPECT_EQ(choice.PickCardFromCardParameter(deal, ECardParameter::skill, ECardParameter::power), "C");
    EXPECT_EQ(choice.PickCardFromCardParameter({deal[0], deal[1]}, ECardParameter::skill, ECardParameter::power), "A");
    // This choice returns a plain id, so an empty list gives an empty id where PickCard gives no
    // result.
    EXPECT_EQ(choice.PickCardFromCardParameter({}, ECardParameter::skill, ECardParameter::power), "");
}

TEST(CardChoiceTest, ProjectionPairsStrongestAgainstBestAnswerUntilNoneLeft) {
    const std::vector<Card> deal = {MakeCard("m1", "me", 90, 10, 10, 10, 80), MakeCard("m2", "me", 50, 50, 10, 10, 10),
                                    MakeCard("o1", "op", 60, 10, 10, 10, 60), MakeCard("o2", "op", 50, 50, 10, 10, 10)};
    CardChoice choice(deal);
    std::vector<Card> mine = {deal[0], deal[1]};
    std::vector<Card> theirs = {deal[2], deal[3]};
    // m1's best pair is speed 90 and strength 80, 170 in all. On those two o1 has 120 and o2 only
    // 60, so o1 answers and "me" wins.
    const auto first = choice.GetBestCardFromPlacedCards(mine, theirs);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->uocid, "m1");
    EXPECT_EQ(first->utcid, "o1");
    EXPECT_EQ(first->aone, "speed");
    EXPECT_EQ(first->atwo, "strength");
    EXPECT_EQ(first->wid, "me");
    // The same vectors go in again: the first call took m1 and o1 out, which leaves m2 and o2 with
    // 100 each on their best pair.
    const auto second = choice.GetBestCardFromPlacedCards(mine, theirs);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->uocid, "m2");
    EXPECT_EQ(second->utcid, "o2");
    EXPECT_EQ(second->wid, "");  // a tie
    EXPECT_TRUE(mine.empty());
    EXPECT_FALSE(choice.GetBestCardFromPlacedCards(mine, theirs));
    // One side short of cards: no pairing.
    std::vector<Card> one = {deal[0]};
    std::vector<Card> none;
    EXPECT_FALSE(choice.GetBestCardFromPlacedCards(one, none));
}

}  // namespace
}  // namespace game
