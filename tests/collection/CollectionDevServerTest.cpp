/*
 * Runs the collection and card calls end to end against a running devserver. Each test sends
 * asynchronous requests whose callbacks store results in locals, waits with WaitFor until those
 * locals are filled, and only then checks them. The first test reads the tree and card pages. The
 * second writes three marks and reads them back, so its reads must not start before the writes are
 * confirmed.
 */
#include "CollectionFixture.h"

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/model/Card.h"
#include "src/model/CardBackDetail.h"
#include "src/model/CollectionCounters.h"
#include "src/model/FilterBody.h"
#include "src/model/NewCollection.h"
#include "src/net/APIHandler.h"

#include "common/SampleDevServer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/ScratchFolder.h"
#include "src/core/cards/CardsAPI.h"
#include "src/collection/CollectionAPI.h"
#include "src/core/mediacache/CollectionTreeAPI.h"
#include "common/DevServerApiFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

namespace game::testing {
namespace {

// The REST client on libcurl against the devserver on loopback.
class CollectionDevServerTest : public testing_support::DevServerApiTest {
protected:
    // folder can be used here because members are constructed before the constructor body. The
    // tree file that the first test looks for on disk is therefore written inside the scratch
    // folder.
    CollectionDevServerTest() {
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        Use(CollectionTestConfig(CollectionDevServerPaths(base)));
    }
    // The folder was set through a static call, so the setting would outlive this object. It is
    // replaced while folder still exists, since members are destroyed after this body.
    ~CollectionDevServerTest() override { engine::DeviceFolders::SetPersistent(""); }

    engine::testing::ScratchFolder folder;
};

TEST_F(CollectionDevServerTest, TheTreeLoadsCachesAndPagesOfCardsFilter) {
    ASSERT_TRUE(started);
    std::optional<std::pair<std::vector<NewCollection>, std::vector<NewGroup>>> tree;
    // The optional tells "no answer yet" from an answer with empty lists. A failed ASSERT leaves
    // only the lambda, so tree then stays empty and the wait below fails too.
    CollectionTreeAPI(&api).GetAllCollectionAndGroupForAlbumId("all", [&](bool ok, int, std::vector<NewCollection> c, std::vector<NewGroup> g) {
        ASSERT_TRUE(ok);
        tree.emplace(std::move(c), std::move(g));
    });
    ASSERT_TRUE(WaitFor([&] { return tree.has_value(); }));
    EXPECT_EQ(tree->first.size(), 9u);
    EXPECT_EQ(tree->second.size(), 36u);
    EXPECT_TRUE(std::filesystem::exists(HubCollectionCache::CollectionFolder() + "/all"));
    // The local read calls back before it returns, so read is checked without a wait.
    int read = 0;
    CollectionTreeAPI::ReadCollectionAndGroupDataFromLocal("all", [&](int, std::vector<NewCollection>, std::vector<NewGroup> g) {
        read = static_cast<int>(g.size());
    });
    EXPECT_EQ(read, 36);

    std::vector<std::vector<Card>> pages;
    FilterBody all;
    for (int page = 1; page <= 6; ++page) {
        CollectionAPI(&api).GetAllUserCards(all, true, std::to_string(page), [&](bool ok, std::string, std::vector<Card> cards, bool) {
            EXPECT_TRUE(ok);
            pages.push_back(std::move(cards));
        });
        // Waiting for each page before asking for the next keeps pages in request order, so
        // pages[0] is page 1.
        ASSERT_TRUE(WaitFor([&] { return pages.size() == static_cast<std::size_t>(page); }));
    }
    std::set<std::string> ids;
    std::set<int> teams;
    std::set<ECardType> kinds;
    for (const auto& page : pages) {
        for (const Card& card : page) {
            ids.insert(card.card_id);
            teams.insert(card.team_id);
            kinds.insert(card.CardType());
        }
    }
    EXPECT_EQ(pages[0].size(), 60u);
    // Six pages of 60 hold at most 360 cards. If the page number were ignored, the same 60 ids
    // would repeat and the set would stay far below 300.
    EXPECT_GT(ids.size(), 300u);
    EXPECT_EQ(teams.size(), 3u);
    EXPECT_EQ(kinds.size(), 4u);

    FilterBody qbs = CollectionAPI::GetFilterBody({"1"}, {}, "", {}, {"QB"}, 1, 1, 2, {}, false);
    std::vector<Card> filtered;
    bool answered = false;
    CollectionAPI(&api).GetAllUserCardMetas(qbs, 1, 60, [&](bool ok, std::string, std::vector<Card> cards, bool) {
        // answered takes the value of ok, so a failed reply never satisfies the wait.
        answered = ok;
        filtered = std::move(cards);
    });
    ASSERT_TRUE(WaitFor([&] { return answered; }));
    // The loop and the sort check below would both pass on an empty list, so emptiness is ruled
    // out first.
    ASSERT_FALSE(filtered.empty());
    for (const Card& card : filtered) {
        EXPECT_EQ(card.player_position, "QB");
        EXPECT_EQ(card.team_id, 1);
    }
    EXPECT_TRUE(std::is_sorted(filtered.begin(), filtered.end(),
                               [](const Card& a, const Card& b) { return a.power_rank < b.power_rank; }));
}

TEST_F(CollectionDevServerTest, WishListVaultAndShowcaseRemember) {
    ASSERT_TRUE(started);
    int writes = 0;
    CollectionAPI(&api).WishlistUserCard(true, "m2", [&](bool ok) { writes += ok; });
    CollectionAPI(&api).AddKeepSafeUserCard("m1-copy1", [&](bool ok) { writes += ok; });
    CollectionAPI(&api).AddShowcaseUserCard("m6-copy2", [&](bool ok) { writes += ok; });
    // Each success adds 1, so one failed write leaves the sum at 2 and the wait fails.
    ASSERT_TRUE(WaitFor([&] { return writes == 3; }));
    std::vector<std::string> seen;
    CollectionAPI(&api).GetAllWishlistCard(1, [&](bool, std::vector<Card> cards, bool) { seen.push_back("wish " + std::to_string(cards.size())); });
    CardsAPI(&api).GetAllKeepsafeCards(0, "", [&](bool, std::vector<Card> cards, bool) {  // the vault counts pages from 0
        seen.push_back("vault " + (cards.empty() ? std::string() : cards[0].card_id));
    });
    // The -1 means unanswered. A failed reply gives 0, which ends the wait but fails the check for
    // 2: one showcase card plus one vault card, without the wish.
    int counted = -1;
    CardsAPI(&api).GetUserShowcaseKeepsafeCount([&](bool ok, std::optional<ShowCaseKeepSafeData> data) {
        counted = ok && data ? data->show_case_count + data->keep_safe_count : 0;
    });
    ASSERT_TRUE(WaitFor([&] { return seen.size() == 2 && counted >= 0; }));
    EXPECT_EQ(counted, 2);
    // The two list replies may arrive in either order, so entries are searched for instead of
    // compared by position.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "vault m1-copy1"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "wish 1"), seen.end());
}

}  // namespace
}  // namespace game::testing
