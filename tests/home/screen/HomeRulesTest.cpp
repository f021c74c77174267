/*
 * Groups the small decisions the home screen makes from plain data: which scene a module opens,
 * when modules unlock, how much of the newest album is collected, whether a deal may show and
 * where a banner leads. The unlock passes change the module list in place, so their tests build a
 * list, run one pass and then read the locks back. The other rules return their answer and are
 * checked row by row from tables.
 */
#include "src/home/screen/BannerItem.h"
#include "src/home/screen/HomeCollectionPercentage.h"
#include "src/home/screen/HomeDealGate.h"
#include "src/home/screen/HomeModuleRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// The lock is left as the type sets it; the tests rely on a module that no pass has opened reading
// as locked.
Modules Module(int id, int level, std::string name = "m") {
    Modules module;
    module.mod_id = id;
    module.level = level;
    module.nm = std::move(name);
    return module;
}

// Collecting the flags lets one expectation compare the whole list, so a module opened by mistake
// shows up too.
std::vector<bool> Locks(const std::vector<Modules>& modules) {
    std::vector<bool> locks;
    for (const Modules& module : modules) locks.push_back(module.isLocked);
    return locks;
}

TEST(HomeModuleRulesTest, EachModuleOpensItsSceneAndTheOthersNone) {
    const std::pair<int, SceneType> cases[] = {
        {1, SceneType::CardHunterWorld}, {3, SceneType::ContestScene}, {4, SceneType::PackwarScene},
        {6, SceneType::TradeScene},      {8, SceneType::AuctionScene}, {9, SceneType::MysteryBoxScene},
        {11, SceneType::QuestScene},     {13, SceneType::MiniGamesScene}, {2, SceneType::None},
        {5, SceneType::None},            {7, SceneType::None},         {10, SceneType::None},
        {12, SceneType::None},           {0, SceneType::None},         {14, SceneType::None},
        {-1, SceneType::None},
    };
    for (const auto& [id, scene] : cases) EXPECT_EQ(HomeModuleRules::GetModuleType(id), scene) << id;
    // The numeric values are pinned as well as the names, so reordering SceneType fails here even
    // if the mapping still looks right.
    EXPECT_EQ(static_cast<int>(HomeModuleRules::GetModuleType(1)), 11);
    EXPECT_EQ(static_cast<int>(HomeModuleRules::GetModuleType(13)), 17);
}

TEST(HomeModuleRulesTest, ClaimedModulesUnlockWhateverTheirLevel) {
    std::vector<Modules> modules = {Module(4, 20, "Pack Wars"), Module(6, 1, "Trades"), Module(9, 30, "Mystery Box")};
    // The names come back in module order, not in the order of the claimed ids, and 77 is ignored
    // because no module has it. Trades stays locked at level 1 because it was not claimed.
    const auto names = HomeModuleRules::UnlockClaimed(modules, {9, 4, 77});
    EXPECT_EQ(names, (std::vector<std::string>{"Pack Wars", "Mystery Box"}));
    EXPECT_EQ(Locks(modules), (std::vector<bool>{false, true, false}));
    // The key is built from the module's name, so a renamed module gets a different key.
    EXPECT_EQ(HomeModuleRules::UnlockedKey(modules[0]), "ModuleWasUnlockedPack Wars");
}

// The level check is inclusive: level 5 opens the modules at 5 and 3 but not the one at 8. The
// returned flag tells whether the pass opened something new. While the tour is unfinished even
// level 50 opens nothing.
TEST(HomeModuleRulesTest, TheBuildPassUnlocksByLevelOnlyAfterTheTour) {
    const struct {
        const char* name;
        bool tourFinished;
        int level;
        bool flag;
        std::vector<bool> locks;
    } cases[] = {
        {"at the module's level", true, 5, true, {false, false, true}},
        {"below every level", true, 2, false, {true, true, true}},
        {"during the tour", false, 50, false, {true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is rebuilt for each case because the pass writes to it; reusing it would carry
        // open locks into the next row.
        std::vector<Modules> modules = {Module(1, 5), Module(2, 3), Module(3, 8)};
        EXPECT_EQ(HomeModuleRules::UnlockByLevelAtBuild(modules, c.tourFinished, c.level), c.flag);
        EXPECT_EQ(Locks(modules), c.locks);
    }
    // A module unlocked already does not raise the flag again.
    std::vector<Modules> open = {Module(1, 1)};
    open[0].isLocked = false;
    EXPECT_FALSE(HomeModuleRules::UnlockByLevelAtBuild(open, true, 10));
}

// This pass takes no tour argument and returns nothing that is checked, but its level check is
// inclusive in the same way: 5 opens the modules at 5 and 4, not the one at 6.
TEST(HomeModuleRulesTest, TheActivitiesPassIgnoresTheTour) {
    std::vector<Modules> modules = {Module(1, 5), Module(2, 6), Module(3, 4)};
    HomeModuleRules::UnlockByLevel(modules, 5);
    EXPECT_EQ(Locks(modules), (std::vector<bool>{false, true, false}));
}

TEST(HomeCollectionPercentageTest, CountsTheNewestAlbumFromItsFirstCounters) {
    NewCollection a;
    a._id = "c1";
    a.album_name = "2024";
    a.no_of_cards = 100;
    // Copying keeps the album name, so both collections belong to 2024 and are added together.
    NewCollection b = a;
    b._id = "c2";
    b.no_of_cards = 50;
    NewCollection old = a;
    old._id = "c3";
    old.album_name = "2023";
    old.no_of_cards = 1000;
    NewGroup g1;
    g1._id = "g1";
    g1.collection_id = "c1";
    NewGroup g2 = g1;
    g2._id = "g2";
    g2.collection_id = "c2";
    NewGroup g3 = g1;
    g3._id = "g3";
    g3.collection_id = "c3";
    GroupCounter k1;
    k1.group_id = "g1";
    k1.cnt = 30;
    GroupCounter k1again = k1;
    k1again.cnt = 99;  // only the first counter of a group counts
    GroupCounter k2 = k1;
    k2.group_id = "g2";
    k2.cnt = 15;
    GroupCounter k3 = k1;
    k3.group_id = "g3";
    k3.cnt = 500;
    // A counter reaches its album through its group and the group's collection. Here that gives 30
    // + 15 = 45 cards out of 100 + 50 = 150, which is 30%; the 2023 collection adds to neither
    // side.
    const auto counted = HomeCollectionPercentage::Count("2024", {a, b, old}, {g1, g2, g3}, {k1, k1again, k2, k3});
    EXPECT_EQ(counted.haveCount, 45);
    EXPECT_EQ(counted.totalCount, 150);
    EXPECT_EQ(counted.Text(), "30%");
}

TEST(HomeCollectionPercentageTest, TheTextRoundsDownShowsOneForATraceAndZeroWithoutCards) {
    const struct {
        int have, total;
        const char* text;
    } cases[] = {{0, 0, "0%"}, {5, 0, "0%"}, {0, 200, "0%"}, {1, 200, "1%"}, {199, 200, "99%"}, {200, 200, "100%"}, {2, 3, "66%"}};
    for (const auto& c : cases) {
        HomeCollectionPercentage p{c.have, c.total};
        EXPECT_EQ(p.Text(), c.text) << c.have << "/" << c.total;
    }
}

// An expiry of 0 or below means the deal has no time limit. A timed deal must end strictly after
// now, so equal moments already fail, and an empty id fails even without a limit.
TEST(HomeDealGateTest, AnUntimedDealPassesATimedOneUntilItsServerMomentHasCome) {
    const struct {
        const char* id;
        std::int64_t expires, now;
        bool passes;
    } cases[] = {
        {"d1", 0, 1700000000, true},          {"d1", -5, 1700000000, true},
        {"d1", 1700000600, 1700000000, true}, {"d1", 1700000000, 1700000000, false},
        {"d1", 1699999999, 1700000000, false}, {"", 0, 1700000000, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HomeDealGate::Passes(c.id, c.expires, c.now), c.passes) << c.id << " " << c.expires;
}

// No value and an empty text are different answers: spin_wheel has no deep link type, while an
// empty key gives an empty one. Keys outside the mapping pass through unchanged, and the match is
// case-sensitive, as Pack shows.
TEST(BannerItemTest, LinkKeysMapToTheirDeepLinkTypes) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"pack", "store_packs"},     {"coin", "store_coins"}, {"box", "store_boxes"},
        {"pack_wars", "packBattle"}, {"trade", "trade_All"},  {"spin_wheel", std::nullopt},
        {"contest", "contest"},      {"", ""},                {"Pack", "Pack"},
    };
    for (const auto& [link, type] : cases) EXPECT_EQ(BannerItem::DeepLinkType(link), type) << link;
}

}  // namespace
}  // namespace game::testing
