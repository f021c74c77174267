/*
 * Checks the contest rules that need no screen: whether a card may be picked, how picks become a
 * team body, how the entry countdown reads and when a search runs. TeamPicks holds a list of cards
 * for each position code. CanPick judges a candidate against those lists, the slot count and the
 * multiplier budget, but leaves the lists alone, so the tests fill them through List.
 * TeamSlots::Lock then copies the lists into the named slots of the team.
 */
#include "src/contest/builder/EntryCountdown.h"
#include "src/contest/builder/TeamPicks.h"
#include "src/contest/builder/TeamSlots.h"
#include "src/contest/grid/SearchTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

// The meta id follows from the card id, while the global id is set apart from it, so two different
// cards can stand for one player.
Card Player(const std::string& cardId, int globalId, int multiplier) {
    Card card;
    card.card_id = cardId;
    card.card_meta_id = "m" + cardId;
    card.player_global_id = globalId;
    card.multiplier = multiplier;
    return card;
}

TEST(TeamPicks, BudgetAllowsTheExactSumAndNamesTheBudget) {
    TeamPicks picks;
    struct Case {
        int used, multiplier;
        bool allowed;
    };
    // 95 + 5 meets the budget of 100 and passes, 95 + 6 is one over. The same player passes twice
    // on the same picks, because CanPick judges the card without adding it.
    for (const Case& c : {Case{95, 5, true}, Case{95, 6, false}, Case{0, 100, true}, Case{0, 101, false}}) {
        int count = 0;
        // The count is passed in and changed: an allowed pick raises it by one, and a refusal over
        // the budget leaves it.
        const PickVerdict verdict = picks.CanPick(Player("a", 1, c.multiplier), "QB", count, 100, c.used);
        EXPECT_EQ(verdict.allowed, c.allowed) << c.used << "+" << c.multiplier;
        if (!c.allowed) {
            EXPECT_EQ(verdict.title, "WARNING");
            EXPECT_EQ(verdict.text, "MAX MULTIPLIER CANNOT EXCEED  <color=#FFDB2BFF>\"100\"</color> \n\nTRY USING A "
                                    "LOWER MULTIPLIER CARD TO FILL THIS POSITION");
            EXPECT_EQ(count, 0);
        } else {
            EXPECT_EQ(count, 1);
        }
    }
}

TEST(TeamPicks, FullSlotsSayCardOrCardsAndResetTheCount) {
    TeamPicks picks;
    // Three is more than the one K slot, so the refusal also puts the count back to 1.
    int count = 3;
    PickVerdict verdict = picks.CanPick(Player("a", 1, 1), "K", count, 100, 0);
    EXPECT_FALSE(verdict.allowed);
    EXPECT_EQ(verdict.text, "CARD ALREADY IN PLACE FOR THIS POSITION\n\nYOU CAN MOVE TO THE NEXT POSITION");
    EXPECT_EQ(count, 1);
    // WR has two slots, hence the plural text.
    count = 2;
    verdict = picks.CanPick(Player("a", 1, 1), "WR", count, 100, 0);
    EXPECT_EQ(verdict.text, "CARDS ALREADY IN PLACE FOR THIS POSITION\n\nYOU CAN MOVE TO THE NEXT POSITION");
    // One of the two RB slots is taken, so the pick goes through and the count becomes 2.
    count = 1;
    EXPECT_TRUE(picks.CanPick(Player("a", 1, 1), "RB", count, 100, 0).allowed);
    EXPECT_EQ(count, 2);
}

TEST(TeamPicks, OnePlayerPerTeamNamingTheFirstListInOrder) {
    TeamPicks picks;
    // Player 7 is put into FLEX first, yet RB is the list named, so the search follows a fixed
    // order of positions and not the order of picking. The match is on the global id, as the
    // candidate's card id is a different one.
    picks.List("FLEX").push_back(Player("f", 7, 1));
    picks.List("RB").push_back(Player("r", 7, 1));
    picks.List("DEF").push_back(Player("d", 9, 1));
    struct Case {
        int player;
        std::string code;
        std::string named;
    };
    for (const Case& c : {Case{7, "FLEX", "RB"}, Case{7, "WR", "RB"}, Case{9, "QB", "DEF"}}) {
        int count = 0;
        const PickVerdict verdict = picks.CanPick(Player("other", c.player, 1), c.code, count, 100, 0);
        EXPECT_FALSE(verdict.allowed);
        EXPECT_EQ(verdict.text, "PLAYER IS ALREADY SELECTED IN <color=#FFDB2BFF>" + c.named + "</color> POSITION");
        EXPECT_EQ(count, 0);
    }
    int count = 0;
    EXPECT_TRUE(picks.CanPick(Player("new", 8, 1), "TE", count, 100, 0).allowed);
}

TEST(TeamPicks, FlexCompetesOnlyWithRunningBacksTightEndsAndReceivers) {
    // WR competes with FLEX but not with RB or TE, although FLEX competes with all three. The
    // vectors are compared in order, so the order of the codes is part of the rule.
    EXPECT_EQ(TeamPicks::CompetingCodes("FLEX"), (std::vector<std::string>{"FLEX", "RB", "TE", "WR"}));
    EXPECT_EQ(TeamPicks::CompetingCodes("WR"), (std::vector<std::string>{"FLEX", "WR"}));
    EXPECT_EQ(TeamPicks::CompetingCodes("QB"), (std::vector<std::string>{"QB"}));
    EXPECT_EQ(TeamPicks::CompetingCodes("K"), (std::vector<std::string>{"K"}));
}

TEST(TeamSlots, ASlotNamesThePlayerByBothNamesElseByTheCardAndIsNeitherCaptainNorLocked) {
    struct Case {
        std::string first, last, cardName, playerName;
    };
    // Both names have to be present: with only one of them the card name TB12 is used, and with
    // nothing at all the name stays empty.
    for (const Case& c : {Case{"Tom", "Brady", "TB12", "Tom Brady"}, Case{"Tom", "", "TB12", "TB12"},
                          Case{"", "Brady", "TB12", "TB12"}, Case{"", "", "", ""}}) {
        Card card = Player("c1", 12, 7);
        card.player_first_name = c.first;
        card.player_last_name = c.last;
        card.card_name = c.cardName;
        card.locked = true;
        // Too large for 32 bits, and expected to arrive in full as text.
        card.added_on = 1700000000123;
        const Position slot = TeamSlots::SlotFromCard(card);
        EXPECT_EQ(slot.player_name, c.playerName) << c.first << "/" << c.last;
        EXPECT_EQ(slot.player_first_name, c.first);
        EXPECT_EQ(slot.player_last_name, c.last);
        EXPECT_FALSE(slot.locked) << "a picked card's own lock is not the slot's";
        EXPECT_FALSE(slot.captain);
        EXPECT_EQ(slot.player_global_id, "12");
        EXPECT_EQ(slot.added_on, "1700000000123");
        EXPECT_EQ(slot.multiplier, 7);
    }
}

TEST(TeamSlots, LockingFillsEachSlotFromItsListAndLeavesTheRestEmpty) {
    const ContestData contest = [] {
        ContestData data;
        data.contest_id = "c9";
        data.season_id = "s1";
        return data;
    }();
    TeamPicks full;
    // Two cards under one code fill the numbered slots in the order they were added, so rb1 goes
    // to running_back1 and rb2 to running_back2.
    for (const auto& [code, id] : std::vector<std::pair<std::string, std::string>>{
             {"QB", "qb"}, {"RB", "rb1"}, {"RB", "rb2"}, {"WR", "wr1"}, {"WR", "wr2"},
             {"TE", "te"}, {"K", "k"}, {"DEF", "def"}, {"FLEX", "flex"}}) {
        // The lists are filled directly, without CanPick. The global id is the length of the card
        // id, so rb1 and wr1 share the value 3, and Lock still places both: it does not check for
        // repeated players.
        full.List(code).push_back(Player(id, static_cast<int>(id.size()), 1));
    }
    const CreateTeamBody team = TeamSlots::Lock(full, contest, {"u1", "Ace", "http://pic", true});
    EXPECT_EQ(team.contest_id, "c9");
    EXPECT_EQ(team.season_id, "s1");
    EXPECT_EQ(team.user_id, "u1");
    EXPECT_EQ(team.user_nick_name, "Ace");
    EXPECT_EQ(team.user_image_url, "http://pic");
    EXPECT_TRUE(team.vip);
    const std::vector<std::pair<const Position*, std::string>> slots = {
        {&team.quarter_back, "qb"},   {&team.running_back1, "rb1"}, {&team.running_back2, "rb2"},
        {&team.wide_receiver1, "wr1"}, {&team.wide_receiver2, "wr2"}, {&team.tight_end, "te"},
        {&team.kicker, "k"},          {&team.defense, "def"},       {&team.flex, "flex"}};
    for (const auto& [slot, id] : slots) EXPECT_EQ(slot->card_id, id);

    // Four cards (QB, WR, WR, K): the other five slots stay empty.
    TeamPicks four;
    four.List("QB").push_back(Player("qb", 1, 1));
    four.List("WR").push_back(Player("wr1", 2, 1));
    four.List("WR").push_back(Player("wr2", 3, 1));
    four.List("K").push_back(Player("k", 4, 1));
    const CreateTeamBody small = TeamSlots::Lock(four, contest, {});
    EXPECT_EQ(small.wide_receiver2.card_id, "wr2");
    // An empty card id is what marks a slot with no card.
    for (const Position* empty : {&small.running_back1, &small.running_back2, &small.tight_end, &small.defense, &small.flex})
        EXPECT_TRUE(empty->card_id.empty());
}

TEST(EntryCountdown, TextAndBlinkByTimeLeft) {
    struct Case {
        std::int64_t seconds;
        std::string text;
        bool blinks;
    };
    // From a day up the text counts whole days, so 27 hours is 1 DAY; below that it is a clock.
    // Blinking covers the last five minutes without either end: 299 seconds blinks, 300 and 0 do
    // not. Negative time reads as zero.
    const std::vector<Case> cases = {
        {27 * 3600, "1 DAY", false},         {2 * 86400, "2 DAYS", false},   {86399, "23:59:59", false},
        {4 * 60 + 59, "00:04:59", true},     {5 * 60, "00:05:00", false},    {3600 + 120, "01:02:00", false},
        {1, "00:00:01", true},               {0, "00:00:00", false},         {-30, "00:00:00", false},
    };
    for (const Case& c : cases) {
        const EntryCountdown countdown(c.seconds);
        EXPECT_EQ(countdown.Text(), c.text) << c.seconds;
        EXPECT_EQ(countdown.Blinks(), c.blinks) << c.seconds;
    }
    EntryCountdown last(1);
    // One tick takes off the single second that is left.
    last.Tick();
    EXPECT_TRUE(last.IsOver());
}

TEST(EntryCountdown, SecondsBetweenRoundHalvesToEven) {
    EXPECT_EQ(EntryCountdown::SecondsBetween(1000, 61000), 60);
    EXPECT_EQ(EntryCountdown::SecondsBetween(1500, 10000), 8);   // 1.5 s rounds to 2
    // Rounding halves up would turn 2.5 into 3 and give 7, so this case tells the two ways of
    // rounding apart.
    EXPECT_EQ(EntryCountdown::SecondsBetween(2500, 10000), 8);   // 2.5 s rounds to 2
    EXPECT_EQ(EntryCountdown::SecondsBetween(0, 2600), 3);
}

TEST(SearchTrigger, SearchesOnNoneOrThreeAtOnceAndLaterFromFour) {
    struct Case {
        std::string typed;
        SearchTrigger::When when;
    };
    using W = SearchTrigger::When;
    // The length after trimming decides: 0 and 3 search now, 1 and 2 never, 4 later. Three blanks
    // and "ab" are five characters typed but count as two, and blanks alone count as none.
    for (const Case& c : {Case{"", W::Now}, Case{"a", W::Never}, Case{"ab", W::Never}, Case{"abc", W::Now},
                          Case{"abcd", W::Later}, Case{"   ab", W::Never}, Case{"  abc", W::Now}, Case{"   ", W::Now}}) {
        EXPECT_EQ(SearchTrigger::For(SearchTrigger::Trimmed(c.typed)), c.when) << "'" << c.typed << "'";
    }
    // Blanks go from the front only; the trailing one stays.
    EXPECT_EQ(SearchTrigger::Trimmed("  tom brady "), "tom brady ");
}

}  // namespace
}  // namespace game
