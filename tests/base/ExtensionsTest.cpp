/*
 * Covers small helpers: comparers that make sets distinct by id, a sorted copy of a set, a
 * component lookup that adds what is missing, and a component that carries its object tree through
 * a scene load. The comparer and sorting tests use plain values, while the last two need a World
 * alive before they create objects.
 */
#include "src/base/DistinctCardComparer.h"
#include "src/base/DistinctUserComparer.h"
#include "src/base/DontDestroy.h"
#include "src/base/SceneObjectExtensions.h"
#include "src/base/SetExtensions.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace game {
namespace {

// Stand-ins with the fields the comparers read, and others they must not.
struct CardRow {
    // The id the comparer goes by; the rows below vary card_id to show that it plays no part.
    std::string card_meta_id;
    std::string card_id;
};
struct MatchRow {
    std::string u_id;
    std::string nick_name;
};

TEST(DistinctComparers, OneEntryPerIdExactlyAsWritten) {
    const std::vector<CardRow> cards = {{"m1", "copy-a"}, {"m1", "copy-b"}, {"M1", "copy-c"}, {"m2", "copy-d"},
                                        {"m1 ", "copy-e"}, {"", "copy-f"}, {"", "copy-g"}};
    // The comparer serves as both hash and equality. Equal rows must also hash alike, or the set
    // could keep both.
    std::unordered_set<CardRow, DistinctCardComparer, DistinctCardComparer> distinctCards(cards.begin(), cards.end());
    EXPECT_EQ(distinctCards.size(), 5u) << "m1, M1, m2, \"m1 \" and \"\"";
    EXPECT_TRUE(DistinctCardComparer{}(cards[0], cards[1]));
    EXPECT_EQ(DistinctCardComparer{}(cards[0]), DistinctCardComparer{}(cards[1]));
    EXPECT_FALSE(DistinctCardComparer{}(cards[0], cards[2])) << "ordinal: case counts";

    const std::vector<MatchRow> rows = {{"u1", "Ann"}, {"u1", "Ann again"}, {"U1", "Bob"}, {"u2", "Ann"}};
    std::unordered_set<MatchRow, DistinctUserComparer, DistinctUserComparer> distinctUsers(rows.begin(), rows.end());
    EXPECT_EQ(distinctUsers.size(), 3u);
    EXPECT_FALSE(DistinctUserComparer{}(rows[0], rows[3])) << "the same nick name is not the same user";
}

TEST(SetExtensions, ToSortedList) {
    EXPECT_TRUE(SetExtensions::ToSortedList(std::unordered_set<int>{}).empty());
    const std::unordered_set<int> set = {5, 3, 9, 1, 7};
    EXPECT_EQ(SetExtensions::ToSortedList(set), (std::vector<int>{1, 3, 5, 7, 9}));
    EXPECT_EQ(SetExtensions::ToSortedList(set, std::greater<int>{}), (std::vector<int>{9, 7, 5, 3, 1}));

    struct Case {
        int index, count;
        int sortedFrom, sortedTo;  // the part that must come out sorted
    };
    // A range reaching past either end is clipped: index 3 with count 100 sorts 3 to 5, and index
    // -2 with count 3 starts at 0 and still sorts three. An index past the end or a negative count
    // sorts nothing.
    const std::vector<Case> cases = {
        {1, 3, 1, 4}, {0, 5, 0, 5}, {3, 100, 3, 5}, {-2, 3, 0, 3}, {9, 2, 5, 5}, {2, -1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << "," << c.count);
        // An unchanged set iterates in the same order each time, so this copy shows what the
        // entries outside the range must still be.
        const auto unsorted = std::vector<int>(set.begin(), set.end());
        const auto list = SetExtensions::ToSortedList(set, c.index, c.count, std::less<int>{});
        ASSERT_EQ(list.size(), set.size());
        EXPECT_TRUE(std::is_sorted(list.begin() + c.sortedFrom, list.begin() + c.sortedTo));
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            if (i >= c.sortedFrom && i < c.sortedTo) continue;
            EXPECT_EQ(list[static_cast<size_t>(i)], unsorted[static_cast<size_t>(i)]) << "outside the range";
        }
    }
}

class Fader : public engine::Behaviour {
public:
    int awakes = 0;
    void Awake() override { ++awakes; }
};

TEST(SceneObjectExtensions, GetOrAddComponentAddsOnlyWhenMissing) {
    engine::World world;
    auto& go = engine::GameObject::Create("Screen");
    Fader& added = SceneObjectExtensions::GetOrAddComponent<Fader>(go);
    Fader& again = SceneObjectExtensions::GetOrAddComponent<Fader>(go);
    // The same address proves that the second call found the first component instead of adding
    // another.
    EXPECT_EQ(&added, &again);
    EXPECT_EQ(go.GetComponents<Fader>().size(), 1u);
    EXPECT_EQ(added.awakes, 1);
}

TEST(DontDestroy, ItsTreeOutlivesASceneLoad) {
    engine::World world;
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::RegisterScene(0, "Home", [](engine::Scene&) { engine::GameObject::Create("HomeRoot"); });
    auto& kept = engine::GameObject::Create("Hub");
    auto& child = engine::GameObject::Create("Audio", &kept);
    // The component sits on the child, yet its parent Hub must survive too, as the whole tree is
    // kept.
    child.AddComponent<DontDestroy>();
    engine::GameObject::Create("Plain");
    engine::SceneManager::LoadScene(0);
    // The step lets the load take effect before the objects are looked up.
    world.Step(0.016f);
    EXPECT_NE(engine::GameObject::Find("Hub"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Hub/Audio"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Plain"), nullptr);
    engine::SceneManager::ClearRegistry();
}

}  // namespace
}  // namespace game
