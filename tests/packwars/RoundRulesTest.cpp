/*
 * Checks the battle rules that need no screen: how a round is scored, the texts built from a
 * result, the choice of two parameters, the running tally of a war and the message that carries a
 * played card between peers. Valued builds the cards, and the tests feed them straight into the
 * rule classes without a harness. The tests share no state, so they can run in any order.
 */
#include "src/packwars/battle/ParameterChoice.h"
#include "src/packwars/battle/PeerMessages.h"
#include "src/packwars/battle/RoundScore.h"
#include "src/packwars/battle/WarDetails.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Sets just the ids and the two scored fields; the rest of the card keeps its defaults. The id is
// derived from the user, so "me" gives "me-card", which the message test expects back.
Card Valued(const std::string& user, int speed, int power) {
    Card card;
    card.card_id = user + "-card";
    card.user_id = user;
    card.speed = speed;
    card.power = power;
    return card;
}

TEST(RoundRulesTest, ScoringFromTheLocalSide) {
    struct Case {
        int mySpeed, myPower, otherSpeed, otherPower;
        EBattleStatus status;
        const char* winner;
    };
    // The two chosen values are added and the sums compared from the first card's side: 80+70 and
    // 75+75 are both 150, a draw; 76+75 is 151, so 150 loses and, with the sides swapped, 151
    // wins. Two zero cards draw as well.
    const std::vector<Case> cases = {
        {80, 70, 75, 75, EBattleStatus::Draw, "DRAW"},
        {80, 70, 76, 75, EBattleStatus::Loss, "other"},
        {76, 75, 80, 70, EBattleStatus::Won, "me"},
        {0, 0, 0, 0, EBattleStatus::Draw, "DRAW"},
    };
    for (const Case& c : cases) {
        const Card mine = Valued("me", c.mySpeed, c.myPower);
        const Card theirs = Valued("other", c.otherSpeed, c.otherPower);
        const auto score = RoundScore::Of(&mine, &theirs, ECardParameter::speed, ECardParameter::power);
        EXPECT_EQ(score.status, c.status) << c.mySpeed << "/" << c.myPower;
        EXPECT_EQ(score.winnerId, c.winner) << c.mySpeed << "/" << c.myPower;
    }
    const Card mine = Valued("me", 80, 70);
    // A null opponent card counts as zero and a parameter of none adds zero, so 80 against 0 wins
    // the round for the side that did play.
    const auto missing = RoundScore::Of(&mine, nullptr, ECardParameter::speed, ECardParameter::none);
    EXPECT_EQ(missing.playerValue1, 80);
    EXPECT_EQ(missing.playerValue2, 0);
    EXPECT_EQ(missing.opponentValue1, 0);
    EXPECT_EQ(missing.status, EBattleStatus::Won);
}

TEST(RoundRulesTest, MessagesTotalsAndValues) {
    EXPECT_EQ(RoundMessage::For(EBattleStatus::Won, "x").text, "YOU WON THIS ROUND");
    // The winner's name is put into capitals, so "Bot Jim" becomes "BOT JIM".
    EXPECT_EQ(RoundMessage::For(EBattleStatus::Loss, "Bot Jim").text, "BOT JIM WON THIS ROUND");
    EXPECT_EQ(RoundMessage::For(EBattleStatus::Loss, "x").tone, RoundMessage::Tone::Red);
    EXPECT_EQ(RoundMessage::For(EBattleStatus::Draw, "x").text, "ITS A DRAW");
    EXPECT_EQ(RoundMessage::For(EBattleStatus::Draw, "x").tone, RoundMessage::Tone::Blue);
    const Card card = Valued("me", 80, 70);
    EXPECT_EQ(TotalText(&card, ECardParameter::speed, ECardParameter::power), "TOTAL : 150");
    // A total needs both parameters: with the second still none the text is empty, not a total of
    // 80.
    EXPECT_EQ(TotalText(&card, ECardParameter::speed, ECardParameter::none), "");
    // Zero is shown as no text at all, while 7 is shown as "7".
    EXPECT_EQ(ValueText(0), "");
    EXPECT_EQ(ValueText(7), "7");
}

TEST(RoundRulesTest, ParameterChoiceKeepsTwoAndDropsTheOldest) {
    ParameterChoice choice;
    choice.Update(ECardParameter::speed, true);
    EXPECT_EQ(choice.First(), ECardParameter::speed);
    EXPECT_EQ(choice.Second(), ECardParameter::none);
    choice.Update(ECardParameter::skill, true);
    EXPECT_TRUE(choice.IsComplete());
    // A third choice pushes out the earliest one. Update returns what it dropped, here speed, and
    // the later two move up in the order they were chosen.
    const auto dropped = choice.Update(ECardParameter::power, true);
    EXPECT_EQ(dropped, std::vector<ECardParameter>{ECardParameter::speed});
    EXPECT_EQ(choice.First(), ECardParameter::skill);
    EXPECT_EQ(choice.Second(), ECardParameter::power);
    // Taking back the first choice moves the second into its place, so a lone choice is found in
    // First and none in Second.
    choice.Update(ECardParameter::skill, false);
    EXPECT_EQ(choice.First(), ECardParameter::power);
    EXPECT_EQ(choice.Second(), ECardParameter::none);
    EXPECT_FALSE(choice.IsComplete());
    choice.Update(ECardParameter::hands, false);  // not chosen: nothing moves
    EXPECT_EQ(choice.Count(), 1);
    choice.Update(ECardParameter::power, false);
    EXPECT_EQ(choice.Count(), 0);
    EXPECT_EQ(choice.First(), ECardParameter::none);
}

TEST(RoundRulesTest, WarDetailsCountsByResult) {
    WarDetails details;
    const Card a = Valued("me", 1, 1);
    // The same card and equal values of 1 go into each call, so the tally can follow only the
    // status passed in; RoundStatus does not score the round again.
    details.RoundStatus(a, a, ECardParameter::speed, ECardParameter::power, 1, 1, 1, 1, EBattleStatus::Won);
    details.RoundStatus(a, a, ECardParameter::speed, ECardParameter::power, 1, 1, 1, 1, EBattleStatus::Draw);
    details.RoundStatus(a, a, ECardParameter::speed, ECardParameter::power, 1, 1, 1, 1, EBattleStatus::Loss);
    EXPECT_EQ(details.currentRound, 3);
    EXPECT_EQ(details.winRounds, 1);
    EXPECT_EQ(details.drawRounds, 1);
    EXPECT_EQ(details.lostRounds, 1);
    details.ClearGameStatus();
    EXPECT_EQ(details.currentRound, 0);
    EXPECT_TRUE(details.rounds.empty());
}

TEST(RoundRulesTest, CardMessagesRoundTripAndRefuseUnknownNames) {
    const Card card = Valued("me", 80, 70);
    const std::string text =
        WriteSelectedCardMessage(card, ECardParameter::speed, ECardParameter::strength, ECardHandState::FirstHandCard);
    // Finding the text at position 0 fixes the start of the message: the order of the keys, the
    // number 1 for the first hand and the card as a quoted string, not a nested object.
    EXPECT_EQ(text.find("{\"selectedField_1\":\"speed\",\"selectedField_2\":\"strength\",\"turnState\":1,\"selectedCard\":\""),
              0u);
    const auto play = ReadSelectedCardMessage(text);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->card.card_id, "me-card");
    EXPECT_EQ(play->second, ECardParameter::strength);
    EXPECT_EQ(play->turnState, ECardHandState::FirstHandCard);
    // After three texts that are no message object come a name in the wrong case, an unknown name,
    // a turn state outside the known ones, a card string that is not JSON and a card whose speed
    // is text. Reading must return nothing for each of them.
    const std::vector<std::string> refused = {
        "", "not json", "[]",
        R"({"selectedField_1":"Speed","selectedField_2":"power","turnState":1,"selectedCard":"{}"})",
        R"({"selectedField_1":"speed","selectedField_2":"agility","turnState":1,"selectedCard":"{}"})",
        R"({"selectedField_1":"speed","selectedField_2":"power","turnState":7,"selectedCard":"{}"})",
        R"({"selectedField_1":"speed","selectedField_2":"power","turnState":1,"selectedCard":"oops"})",
        R"({"selectedField_1":"speed","selectedField_2":"power","turnState":1,"selectedCard":"{\"speed\":\"fast\"}"})",
    };
    for (const std::string& bad : refused) EXPECT_FALSE(ReadSelectedCardMessage(bad)) << bad;
}

}  // namespace
}  // namespace game
