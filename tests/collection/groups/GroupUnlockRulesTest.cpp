/*
 * Checks how owned and total card counts become progress texts, and which locked groups that
 * progress opens. GroupProgress covers the numbers on a tile. The rule functions take groups and
 * counters by value or list and return a decision, leaving the sending to the caller. They cover
 * four occasions: a VIP purchase, a tile load, a return from a group and an inventory change.
 * UnlockRequestGate then keeps a second request for the same group from starting while one is
 * under way.
 */
#include "src/collection/groups/GroupProgress.h"
#include "src/collection/groups/GroupUnlockRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The defaults describe an open group that lists no others and asks 0 percent. Passing locked as 1
// with a list and a percent makes a group that waits for the listed ones.
NewGroup GroupUnlockRulesGroup(std::string id, int count, int owned, int locked = 0, std::vector<std::string> listed = {}, int pct = 0) {
    NewGroup group;
    group._id = std::move(id);
    group.group_cards_count = count;
    group.user_group_count = owned;
    group.is_lcked = locked;
    group.unlck_grps = std::move(listed);
    group.unlck_pct = pct;
    return group;
}

// ShownPercent and PercentText differ at the top end. For 12 of 8 the number is 150 but the text
// is capped at "100%", and for 199 of 200 the number is 100 while the text says "99%", so that a
// full text appears only when no card is missing.
TEST(GroupProgressTest, PercentAndFractionTexts) {
    struct Case {
        int owned, count;
        int shown;
        const char* percent;
        const char* fraction;
    };
    const Case cases[] = {
        {1, 300, 1, "1%", "1/300"},    // rounds to 0, raised to 1
        {1, 8, 12, "12%", "1/8"},      // 12.5 rounds to the even 12
        {3, 8, 38, "38%", "3/8"},      // 37.5 rounds to the even 38
        {5, 8, 62, "62%", "5/8"},      // 62.5 rounds to the even 62
        {101, 200, 50, "50%", "101/200"},  // 50.5 rounds to the even 50
        {0, 0, 0, "0%", "0/0"},        // no cards: no division
        {5, 0, 0, "0%", "0/0"},
        {0, 8, 0, "0%", "0/8"},
        {8, 8, 100, "100%", "8/8"},
        {12, 8, 150, "100%", "8/8"},   // more than the count: capped on both flips
        {199, 200, 100, "99%", "199/200"},  // 99.5 rounds to 100, but a card is missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.owned) + " of " + std::to_string(c.count));
        GroupProgress progress(c.owned, c.count);
        EXPECT_EQ(progress.ShownPercent(), c.shown);
        EXPECT_EQ(progress.PercentText(), c.percent);
        EXPECT_EQ(progress.FractionText(), c.fraction);
    }
    // Completion compares the counts, not the rounded percent, or 199 of 200 would pass. A group
    // of no cards is not complete either.
    EXPECT_FALSE(GroupProgress(199, 200).IsComplete());
    EXPECT_TRUE(GroupProgress(200, 200).IsComplete());
    EXPECT_FALSE(GroupProgress(0, 0).IsComplete());
    // Fill is the plain fraction, 3 / 8 = 0.375, not the rounded 38 percent.
    EXPECT_FLOAT_EQ(GroupProgress(3, 8).Fill(), 0.375f);
}

// A decision holds either completed groups or sets of groups to unlock. Progress is rounded half
// to even and must reach 50 before anything opens: at 49 percent even L30 stays shut. For 201 of
// 400, 50.25 rounds to 50, which opens L30 and L50 but not L75. At 199 of 200 all three open, yet
// A is not completed.
TEST(GroupUnlockRulesTest, VipPurchaseDecisions) {
    struct Case {
        const char* name;
        int count, owned;
        std::vector<std::string> completed;
        std::vector<std::vector<std::string>> unlocks;
    };
    // L30 asks 30 %, L50 asks 50 %, L75 asks 75 %, all listing A; O50 is open already.
    const std::vector<Case> cases = {
        {"199 of 200 is not complete", 200, 199, {}, {{"L30", "L50", "L75"}}},
        {"200 of 200 is complete", 200, 200, {"A"}, {}},
        {"201 of 400 unlocks up to 50", 400, 201, {}, {{"L30", "L50"}}},
        {"49 percent unlocks nothing", 100, 49, {}, {}},
        {"99 of 200 (49.5) rounds to 50 and unlocks up to 50", 200, 99, {}, {{"L30", "L50"}}},
        {"97 of 200 (48.5) rounds to 48", 200, 97, {}, {}},
        {"a group of no cards does nothing", 0, 0, {}, {}},
        {"negative counts do nothing", 10, -1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A's own owned count is 0 in each case, so the result can come only from the counter. L30
        // names A second, which shows that its place in the list does not matter. O50 is already
        // open and X lists only B, so neither may turn up in a set.
        const std::vector<NewGroup> groups = {
            GroupUnlockRulesGroup("A", c.count, 0),          GroupUnlockRulesGroup("L30", 10, 0, 1, {"B", "A"}, 30), GroupUnlockRulesGroup("L50", 10, 0, 1, {"A"}, 50),
            GroupUnlockRulesGroup("L75", 10, 0, 1, {"A"}, 75), GroupUnlockRulesGroup("O50", 10, 0, 0, {"A"}, 50),     GroupUnlockRulesGroup("X", 10, 0, 1, {"B"}, 10),
        };
        GroupCounter counter;
        counter._id = "A";
        counter.group_id = "other";  // the VIP path matches the counter's _id
        counter.cnt = c.owned;
        const VipGroupDecision decision = DecideAfterVipPurchase({UnlockedGroups{.group_id = "A"}}, groups, {counter});
        EXPECT_EQ(decision.completed, c.completed);
        EXPECT_EQ(decision.unlockSets, c.unlocks);
    }
}

// L asks 0 percent, so its threshold cannot be what stops the unlock. There is no counter for A,
// and A is not among the groups.
TEST(GroupUnlockRulesTest, VipPathWithoutCounterOrGroupSendsNothing) {
    const std::vector<NewGroup> groups = {GroupUnlockRulesGroup("L", 10, 0, 1, {"A"}, 0)};
    const VipGroupDecision decision = DecideAfterVipPurchase({UnlockedGroups{.group_id = "A"}}, groups, {});
    EXPECT_TRUE(decision.completed.empty());
    EXPECT_TRUE(decision.unlockSets.empty());
}

// One listed group that reaches the percent is enough: A at 4 of 8 is exactly 50, and B at 1 of 8
// does not hold it back. The listed result holds the listed groups that are shown, whether or not
// they qualify, so "both below" still gives 2. A group of no cards is found but never qualifies.
TEST(GroupUnlockRulesTest, TileLoadFindsListedGroupsAmongTheShownOnes) {
    const NewGroup locked = GroupUnlockRulesGroup("L", 10, 0, 1, {"A", "Gone", "B", "Empty"}, 50);
    struct Case {
        const char* name;
        std::vector<NewGroup> shown;
        bool unlock;
        size_t listed;
    };
    const std::vector<Case> cases = {
        {"one listed group at 50", {GroupUnlockRulesGroup("A", 8, 4), GroupUnlockRulesGroup("B", 8, 1)}, true, 2},
        {"both below", {GroupUnlockRulesGroup("A", 8, 3), GroupUnlockRulesGroup("B", 8, 1)}, false, 2},
        {"listed groups not shown", {GroupUnlockRulesGroup("C", 8, 8)}, false, 0},
        {"a listed group of no cards", {GroupUnlockRulesGroup("Empty", 0, 0)}, false, 1},
        {"a listed group of no cards owning some", {GroupUnlockRulesGroup("Empty", 0, 5)}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TileUnlockDecision decision = FindGroupsToUnlock(locked, c.shown);
        EXPECT_EQ(decision.unlock, c.unlock);
        EXPECT_EQ(decision.listed.size(), c.listed);
    }
    // The shown groups are passed as B, A to prove that the result does not follow their order.
    const TileUnlockDecision decision = FindGroupsToUnlock(locked, {GroupUnlockRulesGroup("B", 8, 1), GroupUnlockRulesGroup("A", 8, 4)});
    ASSERT_EQ(decision.listed.size(), 2u);
    EXPECT_EQ(decision.listed[0]._id, "A");  // in the order of the locked group's list: the tip names it
}

// The two rules match different ids. A return compares the id with the first group in the locked
// group's list, while the inventory rule compares it with the locked group itself, "L". In both
// the percent must reach 75, and exactly 75 is enough on return.
TEST(GroupUnlockRulesTest, ReturnAndInventoryDecisions) {
    const NewGroup locked = GroupUnlockRulesGroup("L", 10, 0, 1, {"A", "B"}, 75);
    EXPECT_TRUE(UnlocksOnReturn(locked, 75, "A"));
    EXPECT_FALSE(UnlocksOnReturn(locked, 74, "A"));
    EXPECT_FALSE(UnlocksOnReturn(locked, 100, "B"));  // only the first listed group counts
    EXPECT_FALSE(UnlocksOnReturn(GroupUnlockRulesGroup("L", 10, 0, 0, {"A"}, 75), 100, "A"));
    // An empty list has no first entry, so an empty id must not count as a match, even at 0
    // percent.
    EXPECT_FALSE(UnlocksOnReturn(GroupUnlockRulesGroup("L", 10, 0, 1, {}, 0), 100, ""));
    EXPECT_TRUE(UnlocksFromInventory(locked, 80, "L"));
    EXPECT_FALSE(UnlocksFromInventory(locked, 80, "A"));
    EXPECT_FALSE(UnlocksFromInventory(locked, 10, "L"));
}

// The gate works per group id: L being in flight does not hold back M. A TryBegin that succeeded
// needs its End, or later requests for that group stay refused.
TEST(GroupUnlockRulesTest, OneRequestInFlightPerGroup) {
    UnlockRequestGate gate;
    EXPECT_TRUE(gate.TryBegin("L"));
    EXPECT_FALSE(gate.TryBegin("L"));
    EXPECT_TRUE(gate.TryBegin("M"));
    gate.End("L");
    EXPECT_FALSE(gate.InFlight("L"));
    EXPECT_TRUE(gate.TryBegin("L"));
}

}  // namespace
}  // namespace game
