/*
 * Pins down how a list of known crossings filters the crossings found. Each test passes list text
 * and findings through Left, which parses, filters and describes what remains, so the expected
 * values are the report lines themselves. What remains is of three kinds: crossings not listed,
 * list lines that match nothing, and lines that cannot be read.
 */
#include "layering/check/PendingList.h"

#include <gtest/gtest.h>

namespace layering {
namespace {

std::vector<std::string> Left(const std::string& list, const std::vector<Crossing>& found) {
    std::vector<std::string> left;
    for (const Crossing& c : PendingList::Parse(list, "pending.txt").Filter(found)) left.push_back(Describe(c));
    return left;
}

TEST(PendingListTest, ToleratesExactlyTheListedCrossingsAndOnlyShrinks) {
    const std::vector<Crossing> found = {
        {"prefab", "src/store/A.h", 3, "Prefabs/Alerts/StoreAlertView", "store spells it"},
        {"prefab", "src/store/A.h", 9, "Prefabs/Alerts/StoreAlertView", "store spells it again"},
        {"include", "src/home/B.cpp", 1, "src/store/X.h", "home includes store"},
        {"symbol", "game_home", 0, "game::StoreOnly()", "home needs it"},
    };
    const std::string list =
        "# known\n"
        "\n"
        "prefab src/store/A.h Prefabs/Alerts/StoreAlertView\n"
        "symbol game_home game::StoreOnly()\n";
    EXPECT_EQ(Left(list, found), std::vector<std::string>{"src/home/B.cpp:1: layering [include]: home includes store"});

    // A fixed crossing leaves a stale line, which fails until it is removed.
    EXPECT_EQ(Left(list, {found[2]}),
              (std::vector<std::string>{
                  "src/home/B.cpp:1: layering [include]: home includes store",
                  "pending.txt:3: layering [pending]: no longer a crossing (prefab src/store/A.h "
                  "Prefabs/Alerts/StoreAlertView): remove the line, the list only shrinks",
                  "pending.txt:4: layering [pending]: no longer a crossing (symbol game_home game::StoreOnly()): "
                  "remove the line, the list only shrinks",
              }));
    // Rule, file and what must all match.
    EXPECT_EQ(Left("include src/store/A.h Prefabs/Alerts/StoreAlertView\n", {found[0]}).size(), 2u);
    // Two results each time: the crossing that stays unlisted and the entry that went stale.
    EXPECT_EQ(Left("prefab src/store/B.h Prefabs/Alerts/StoreAlertView\n", {found[0]}).size(), 2u);
    EXPECT_EQ(Left("prefab src/store/A.h Prefabs/Alerts/Other\n", {found[0]}).size(), 2u);
}

TEST(PendingListTest, AMalformedLineIsAnError) {
    EXPECT_EQ(Left("prefab src/store/A.h\n", {}),
              std::vector<std::string>{"pending.txt:1: layering [pending]: an entry is \"rule file what\": prefab src/store/A.h"});
    // An empty list is valid and reports nothing by itself.
    EXPECT_TRUE(Left("", {}).empty());
}

}  // namespace
}  // namespace layering
