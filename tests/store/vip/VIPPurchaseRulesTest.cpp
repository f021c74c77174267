/*
 * Checks the rules behind a VIP store purchase: which request an item takes, the exact JSON it
 * sends, the texts shown to the player, and how group progress is counted. RoadFor picks the kind
 * of request, and a body builder for that kind writes the text. GroupProgressRule turns owned and
 * total cards into a percentage, CountGroups applies it to each group entry of an item, and
 * GroupsToUnlock uses such a percentage to open locked groups. Everything runs on plain values
 * built in the tests, with no fixture or shared state.
 */
#include "src/model/GroupProgressRule.h"
#include "src/base/JsonRecord.h"
#include "src/store/vip/VIPPurchaseRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The default price makes a paid pack; a price of 0 is what turns an item into a free one in the
// bodies and texts below.
VIPData Pack(double price = 250) {
    VIPData item;
    item._id = "p9";
    item.item_name = "Gold pack";
    item.price = price;
    item.type = StoreItemType::Packs;
    return item;
}

// A locked group that opens at `percent` of the listed group.
NewGroup LockedGroup(const std::string& id, int percent, const std::string& listed) {
    NewGroup group;
    group._id = id;
    group.is_lcked = 1;
    group.unlck_pct = percent;
    // The group named here is the one whose progress counts, not the locked group's own.
    group.unlck_grps = {listed};
    return group;
}

// Bodies are compared as whole strings, so the order of keys matters as well as their values. A
// free item gains is_free after the keys the roads share and before the group fields; a paid item
// has no such key, not even as false.
TEST(VIPPurchaseRulesTest, TheFourRoadsSendTheirBodiesWithIsFreeOnlyForAFreeItem) {
    VIPData regular = Pack();
    VIPData group = Pack();
    group.is_dynamic = 1;
    group.collection_ids = {"c1"};
    group.group_ids = {"g1", "g2"};
    VIPData box = Pack();
    box.type = StoreItemType::Boxes;
    box._id = "b3";
    struct Case {
        std::string body;
        const char* expected;
    };
    // The group road sends empty id lists as null, and the box road leaves is_dynamic out.
    const Case cases[] = {
        {VIPPurchaseRules::RegularBody(regular, 2), R"({"attributes":{"item_id":"p9","type":"pack","quantity":2,"is_dynamic":0}})"},
        {VIPPurchaseRules::RegularBody(Pack(0), 1),
         R"({"attributes":{"item_id":"p9","type":"pack","quantity":1,"is_dynamic":0,"is_free":true}})"},
        {VIPPurchaseRules::GroupBody(group, 3, 5, 38),
         R"({"attributes":{"item_id":"p9","type":"pack","quantity":3,"is_dynamic":1,"collection_ids":["c1"],"group_ids":["g1","g2"],"remaining_count":5,"com_per":38}})"},
        {VIPPurchaseRules::GroupBody(Pack(0), 1, 0, 0),
         R"({"attributes":{"item_id":"p9","type":"pack","quantity":1,"is_dynamic":0,"is_free":true,"collection_ids":null,"group_ids":null,"remaining_count":0,"com_per":0}})"},
        {VIPPurchaseRules::BoxBody(box, 2), R"({"attributes":{"item_id":"b3","type":"box","quantity":2}})"},
        {VIPPurchaseRules::BoxBody([] { VIPData free = Pack(0); free.type = StoreItemType::Boxes; free._id = "b0"; return free; }(), 1),
         R"({"attributes":{"item_id":"b0","type":"box","quantity":1,"is_free":true}})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.body, c.expected);
}

TEST(VIPPurchaseRulesTest, TheDynamicRoadSendsTheItemsProgressFlat) {
    VIPData item = Pack();
    item.pack_type = "dynamic";
    item.is_dynamic = 1;
    item.dynamic_no_of_cards = 4;
    item.collection_ids = {"c1"};
    item.group_ids = {"g1"};
    UnlockedGroups progress;
    progress.group_id = "g1";
    progress.ord = 2;
    progress.remaining_count = 3;
    progress.com_per = 63;
    // Both pack_type and is_dynamic are set on this item, and pack_type wins; with is_dynamic
    // alone the road would be Group.
    EXPECT_EQ(VIPPurchaseRules::RoadFor(item), VIPPurchaseRules::Road::Dynamic);
    // This body has no attributes wrapper. The outer remaining_count and com_per stay 0 although
    // the group's entry carries 3 and 63, because the progress travels inside unlockedGroups.
    EXPECT_EQ(ToJsonText(VIPPurchaseRules::DynamicBody(item, 2, {progress})),
              R"({"dynamic_no_of_cards":4,"item_id":"p9","type":"pack","quantity":2,"remaining_count":0,"com_per":0,"is_dynamic":1,)"
              R"("unlockedGroups":[{"group_id":"g1","ord":2,"remaining_count":3,"com_per":63,"total_count":0}],)"
              R"("collection_ids":["c1"],"group_ids":["g1"]})");
}

TEST(VIPPurchaseRulesTest, TheRoadFollowsTheKindOfItem) {
    VIPData box = Pack();
    box.type = StoreItemType::Boxes;
    // The box type is decided before pack_type, so a box marked dynamic still takes the box road.
    box.pack_type = "dynamic";
    VIPData group = Pack();
    group.is_dynamic = 1;
    EXPECT_EQ(VIPPurchaseRules::RoadFor(box), VIPPurchaseRules::Road::Box);
    EXPECT_EQ(VIPPurchaseRules::RoadFor(group), VIPPurchaseRules::Road::Group);
    EXPECT_EQ(VIPPurchaseRules::RoadFor(Pack()), VIPPurchaseRules::Road::Regular);
}

TEST(VIPPurchaseRulesTest, TextsNameTheKindAndTheCost) {
    VIPData box = Pack(12.5);
    box.type = StoreItemType::Boxes;
    EXPECT_EQ(VIPPurchaseRules::NotEnoughCoins(Pack()), "YOU DON'T HAVE ENOUGH COINS TO BUY THE PACKS");
    EXPECT_EQ(VIPPurchaseRules::MaximumNotice(box), "MAXIMUM PURCHASE LIMIT IS 5 BOXES");
    EXPECT_EQ(VIPPurchaseRules::NotAvailable(Pack()), "REQUIRED QUANTITY OF PACKS IS NOT AVAILABLE");
    // The name is put in capitals and the cost is price times quantity, 250 * 3 = 750. A price of
    // 0 reads FREE instead of 0 COINS.
    EXPECT_EQ(VIPPurchaseRules::Confirmation(Pack(), 3),
              "NAME : <color=#FFDB2BFF>GOLD PACK</color>\nQUANTITY : <color=#FFDB2BFF>3</color>\nCOST : <color=#FFDB2BFF>750 COINS</color>");
    EXPECT_EQ(VIPPurchaseRules::Confirmation(Pack(0), 1),
              "NAME : <color=#FFDB2BFF>GOLD PACK</color>\nQUANTITY : <color=#FFDB2BFF>1</color>\nCOST : <color=#FFDB2BFF>FREE</color>");
    // The fraction is dropped before multiplying: 12 * 3 = 36, where 12.5 * 3 cut afterwards would
    // give 37.
    EXPECT_EQ(VIPPurchaseRules::Deduction(box, 3), 36);  // the whole part of the price, times three
}

TEST(GroupProgressRuleTest, OnePercentForWhatIsSentAndWhatCompletes) {
    struct Case {
        int owned, total, percent;
        bool complete;
    };
    // Halves go to the even neighbour, so 50.5 gives 50 but 51.5 gives 52. An unfinished group
    // with at least one card is held between 1 and 99. A total of 0 or a negative owned count
    // gives 0 and is not complete, and owning more than the total still gives 100.
    const Case cases[] = {
        {5, 8, 62, false},    // 62.5: half to even
        {101, 200, 50, false},  // 50.5: half to even
        {103, 200, 52, false},  // 51.5: half to even, upwards
        {1, 8, 12, false},    // 12.5
        {3, 8, 38, false},    // 37.5
        {1, 300, 1, false},   // some card owned never reads 0
        {199, 200, 99, false},  // 99.5 would round to 100 with a card missing
        {8, 8, 100, true},
        {9, 8, 100, true},
        {0, 8, 0, false},
        {3, 0, 0, false},
        {-1, 8, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GroupProgressRule::Percent(c.owned, c.total), c.percent) << c.owned << " of " << c.total;
        EXPECT_EQ(GroupProgressRule::IsComplete(c.owned, c.total), c.complete) << c.owned << " of " << c.total;
        // Reaching 100 and being complete must agree in every row, so either can be used to decide
        // that a group is finished.
        EXPECT_EQ(GroupProgressRule::Percent(c.owned, c.total) >= 100, c.complete) << c.owned << " of " << c.total;
    }
}

TEST(GroupProgressRuleTest, TheFillsCountRoundsUpButNeverCompletesAGroupWithACardMissing) {
    struct Case {
        int owned, total, fill, afterReveal;
    };
    // The fill column rounds any fraction up, as 33.33 becomes 34, and stops at 99 while a card is
    // missing. The other column is the half-to-even value for the same counts, so the two can
    // differ by one.
    const Case cases[] = {
        {5, 8, 63, 62},      // 62.5
        {1, 8, 13, 12},      // 12.5
        {3, 8, 38, 38},      // 37.5
        {99, 200, 50, 50},   // 49.5
        {97, 200, 49, 48},   // 48.5
        {1, 3, 34, 33},      // 33.33
        {100, 200, 50, 50},
        {199, 200, 99, 99},  // a card missing: never 100
        {200, 200, 100, 100},
        {0, 8, 0, 0},
        {4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GroupProgressRule::PercentRoundedUp(c.owned, c.total), c.fill) << c.owned << " of " << c.total;
        EXPECT_EQ(GroupProgressRule::Percent(c.owned, c.total), c.afterReveal) << c.owned << " of " << c.total;
    }
    // The item's fill count and the count after a reveal of one group at 5 of 8.
    VIPData item = Pack();
    UnlockedGroups entry;
    entry.group_id = "g1";
    item.unlockedGroups = {entry};
    std::vector<NewGroup> groups(1);
    groups[0]._id = "g1";
    groups[0].group_cards_count = 8;
    std::vector<GroupCounter> counters(1);
    counters[0]._id = "g1";
    counters[0].cnt = 5;
    // The last argument chooses the rounding: false rounds 62.5 up to 63, and true rounds it to
    // the even 62.
    const auto fill = VIPPurchaseRules::CountGroups(item, groups, counters, false);
    const auto revealed = VIPPurchaseRules::CountGroups(item, groups, counters, true);
    ASSERT_EQ(fill.size(), 1u);
    ASSERT_EQ(revealed.size(), 1u);
    EXPECT_EQ(fill[0].com_per, 63);
    EXPECT_EQ(revealed[0].com_per, 62);
}

TEST(VIPPurchaseRulesTest, TheUnlockAfterARevealStartsAtFiftyPercent) {
    // Two conditions must hold for a group to open: progress of at least 50, and at least the
    // group's own percentage. Both limits are inclusive, since l50 opens at exactly 50.
    const std::vector<NewGroup> groups = {LockedGroup("l30", 30, "g"), LockedGroup("l50", 50, "g")};
    struct Case {
        int percent;
        std::vector<std::string> unlocked;
    };
    const Case cases[] = {
        {49, {}},  // below half nothing opens, not even a group asking 30
        {50, {"l30", "l50"}},
        {51, {"l30", "l50"}},
    };
    for (const Case& c : cases) EXPECT_EQ(VIPPurchaseRules::GroupsToUnlock(groups, "g", c.percent), c.unlocked) << c.percent;
}

TEST(VIPPurchaseRulesTest, GroupsAreCountedOncePerEntryAndUnlockFromHalfway) {
    VIPData item = Pack();
    item.collection_ids = {"c1"};
    UnlockedGroups g1, g2, missing;
    g1.group_id = "g1";
    g1.ord = 1;
    g2.group_id = "g2";
    g2.ord = 2;
    // Neither the group list nor the counters hold gx, which tests an entry with nothing to look
    // up.
    missing.group_id = "gx";
    missing.ord = 3;
    item.unlockedGroups = {g1, g2, missing};
    std::vector<NewGroup> groups(2);
    groups[0]._id = "g1";
    groups[0].group_cards_count = 8;
    groups[1]._id = "g2";
    groups[1].group_cards_count = 10;
    groups.push_back(LockedGroup("l1", 60, "g2"));
    groups.push_back(LockedGroup("l2", 70, "g2"));
    std::vector<GroupCounter> counters(2);
    counters[0]._id = "g1";
    counters[0].cnt = 8;
    counters[1]._id = "g2";
    counters[1].cnt = 6;
    // Results keep the order of the item's entries. For g2, 6 of 10 gives 60 percent with 4
    // remaining. For gx the total of 10 is carried over from g2 and no card is owned, so 10
    // remain.
    const auto counted = VIPPurchaseRules::CountGroups(item, groups, counters, true);
    ASSERT_EQ(counted.size(), 3u);
    EXPECT_EQ(counted[0].com_per, 100);
    EXPECT_EQ(counted[0].total_count, 8);
    EXPECT_EQ(counted[1].com_per, 60);
    EXPECT_EQ(counted[1].remaining_count, 4);
    EXPECT_EQ(counted[2].total_count, 10);  // a group the cache lacks keeps the total before it
    EXPECT_EQ(counted[2].remaining_count, 10);
    // With false the total isn't written to the entry: g1 gives 0 here but 8 above.
    EXPECT_EQ(VIPPurchaseRules::CountGroups(item, groups, counters, false)[0].total_count, 0);
    // 60 meets l1's limit exactly and falls short of l2's 70.
    EXPECT_EQ(VIPPurchaseRules::GroupsToUnlock(groups, "g2", 60), std::vector<std::string>{"l1"});
    EXPECT_TRUE(VIPPurchaseRules::GroupsToUnlock(groups, "g2", 49).empty());
    EXPECT_EQ(VIPPurchaseRules::CompletionBody(item, "g1"), R"({"attributes":{"coll_id":"c1","group_id":"g1"}})");
}

}  // namespace
}  // namespace game
