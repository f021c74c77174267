/*
 * Tests how the collection tree and album list move between cache file, server and memory.
 * GetCollection uses the cached file when its timestamp is at least the user's inventory change
 * time; otherwise it deletes the file and fetches. Server answers pass through the hub's
 * main-thread queue, so lists and callbacks change only when the queue is drained. A failed answer
 * leaves the held data alone and calls nothing. The fake hub records requests and keeps their
 * callbacks, letting each test choose when and how the server replies.
 */
#include "MediaCacheFixture.h"

#include "src/core/mediacache/HubCollectionCache.h"

namespace game {
namespace {

// An all-collections reply as the server sends it, with keys this app does not read.
std::string TreeReply(int timestamp, const std::string& collectionName) {
    // The timestamp argument is the value compared with the inventory time; the rest is fixed,
    // apart from the collection name that identifies which tree was loaded.
    return R"({"status":200,"message":"OK","timestamp":)" + std::to_string(timestamp) +
           R"(,"ts":1735300000000,"extra":{"kept":true},"data":{"collections":[{"_id":"c1","collection_name":")" +
           collectionName +
           R"(","order_of_listing":2,"no_of_cards":40,"album_id":"a24","unknown":1}],"groups":[{"_id":"g1",)"
           R"("group_name":"Rookies","collection_id":"c1","group_cards_count":10,"ord":1,"unlck_grps":["g0"],)"
           R"("unlck_pct":50,"is_lcked":1,"rules":[{"rule_id":"r1","rewards":[{"type":"coins","value":100,)"
           R"("desc":"100 COINS"}],"is_expires":1,"expires_at":1735400000}]}]}})";
}

class HubCollectionCacheTest : public testing::MediaCacheTest {
protected:
    // The file is named after the requested album id, here "all".
    std::string CacheFile() const { return HubCollectionCache::CollectionFolder() + "/all"; }
    void CacheTree(int timestamp, const std::string& name = "Cached") {
        Put(HubCollectionCache::CollectionFolder(), "all", TreeReply(timestamp, name));
    }
    void HoldUserWithInventoryChangedAt(std::int64_t time) {
        // Replaces the whole user, so nothing from an earlier loop round remains.
        hub.user.emplace();
        hub.user->inv_cards_updated = time;
    }
    // The server's answer to the pending tree fetch, then the main-thread queue.
    void AnswerFetch(bool success, int timestamp, const std::string& name) {
        // A failed assertion leaves only this helper, not the calling test.
        ASSERT_FALSE(hub.treeCallbacks.empty());
        // Takes the newest request and leaves it in the list, so tests can still count requests
        // afterwards.
        auto callback = hub.treeCallbacks.back();
        std::vector<NewCollection> collections;
        // A failure is passed on as timestamp 0 with empty lists, so a cache that stored it anyway
        // would visibly lose its tree.
        if (success) collections.push_back(NewCollection{"c9", name, 1, "", 5, 0, 0, "a24", ""});
        callback(success, success ? timestamp : 0, collections, {});
        // Until this runs, the answer has not reached the cache.
        hub.Drain();
    }

    HubCollectionCache cache{hub};
    int callbacks = 0;
    std::function<void()> Counting() {
        return [this] { ++callbacks; };
    }
};

TEST_F(HubCollectionCacheTest, ACachedTreeNotOlderThanTheInventoryIsUsedWithoutAFetch) {
    // Covers the boundary: a file from 1000 is still good for an inventory changed at 1000, and
    // also for one changed at 999.
    for (std::int64_t inventory : {std::int64_t{1000}, std::int64_t{999}}) {
        SCOPED_TRACE(inventory);
        CacheTree(1000);
        HoldUserWithInventoryChangedAt(inventory);
        cache.GetCollection("all", Counting());
        EXPECT_TRUE(hub.fetchedAlbumIds.empty());
        EXPECT_EQ(cache._directoryPath, HubCollectionCache::CollectionFolder());
        EXPECT_EQ(cache.lastCollectionApiTimeStamp, 1000);
        ASSERT_EQ(cache.allCollections.size(), 1u);
        EXPECT_EQ(cache.allCollections[0].collection_name, "Cached");
        ASSERT_EQ(cache.allgroups.size(), 1u);
        EXPECT_EQ(cache.allgroups[0].unlck_grps, std::vector<std::string>{"g0"});
        ASSERT_EQ(cache.allgroups[0].rules.size(), 1u);
        EXPECT_EQ(cache.allgroups[0].rules[0].rewards.at(0).desc, "100 COINS");
        EXPECT_TRUE(std::filesystem::exists(CacheFile()));
    }
    EXPECT_EQ(callbacks, 2);
    // The hub's counter rises by one per completed load, so two rounds give 2.
    EXPECT_EQ(hub.counterPercentage, 2);
}

TEST_F(HubCollectionCacheTest, AStaleOrUnreadableCacheIsDroppedAndTheCallbackWaitsForTheServer) {
    struct Case {
        const char* name;
        std::string file;
    };
    // The first file is one unit too old, 999 against 1000. The second is cut off in the middle of
    // its JSON, so no timestamp can be read from it.
    for (const Case& c : {Case{"older than the inventory", TreeReply(999, "Old")}, Case{"unreadable", "{\"status\":"}}) {
        SCOPED_TRACE(c.name);
        // The cache object is shared by both rounds, but the request list and the count start
        // again for each.
        hub.treeCallbacks.clear();
        callbacks = 0;
        Put(HubCollectionCache::CollectionFolder(), "all", c.file);
        HoldUserWithInventoryChangedAt(1000);
        cache.GetCollection("all", Counting());
        // The file goes as soon as it is rejected, before the server has answered.
        EXPECT_FALSE(std::filesystem::exists(CacheFile()));
        ASSERT_EQ(hub.treeCallbacks.size(), 1u);
        // The caller is not given the outdated tree in the meantime; its callback waits for the
        // fresh one.
        EXPECT_EQ(callbacks, 0);
        AnswerFetch(true, 1200, "Fresh");
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(cache.lastCollectionApiTimeStamp, 1200);
        ASSERT_EQ(cache.allCollections.size(), 1u);
        EXPECT_EQ(cache.allCollections[0].collection_name, "Fresh");
    }
}

TEST_F(HubCollectionCacheTest, AFailedFetchKeepsTheHeldTreeAndCallsNothing) {
    cache.GetCollection("all", Counting());
    AnswerFetch(true, 500, "First");
    ASSERT_EQ(callbacks, 1);
    cache.GetCollection("all", Counting());  // no file was written by this stand-in: fetched again
    AnswerFetch(false, 0, "");
    EXPECT_EQ(callbacks, 1);
    // Only the successful load counted; the failed one leaves the counter at 1.
    EXPECT_EQ(hub.counterPercentage, 1);
    ASSERT_EQ(cache.allCollections.size(), 1u);
    EXPECT_EQ(cache.allCollections[0].collection_name, "First");
    EXPECT_EQ(cache.lastCollectionApiTimeStamp, 500);
    EXPECT_EQ(hub.fetchedAlbumIds, (std::vector<std::string>{"all", "all"}));
}

TEST_F(HubCollectionCacheTest, RenewingFetchesAgainOnlyWhenATreeIsCached) {
    // With no file in the folder there is nothing to renew, so no request is made.
    cache.UpdateCollectionDataInLocal();
    EXPECT_TRUE(hub.fetchedAlbumIds.empty());

    CacheTree(1000);
    cache.UpdateCollectionDataInLocal();
    // The old file is removed right away, while the new tree is still on its way.
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    EXPECT_EQ(hub.fetchedAlbumIds, std::vector<std::string>{"all"});
    AnswerFetch(true, 1300, "Renewed");
    EXPECT_EQ(cache.allCollections.at(0).collection_name, "Renewed");
}

TEST_F(HubCollectionCacheTest, DeletingTheCachedTreeWorksBeforeAnyLoad) {
    CacheTree(1000);
    // The path is empty until a load sets it, so deleting has to work without relying on it.
    EXPECT_TRUE(cache._directoryPath.empty());
    cache.DeletCollectionData();
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    cache.DeletCollectionData();  // nothing there: nothing happens
}

TEST_F(HubCollectionCacheTest, AlbumsAreListedNewestYearFirstAndAFailureCallsNothing) {
    std::vector<bool> answers;
    cache.GetAlbum([&answers](bool ok) { answers.push_back(ok); });
    ASSERT_EQ(hub.albumQueries, std::vector<std::string>{"|100|0"});
    // The albums arrive as 2022, 2024, 2023, so neither keeping nor reversing the server's order
    // would pass the checks below.
    hub.albumCallbacks.back()(true, {{"a22", "2022", ""}, {"a24", "2024", ""}, {"a23", "2023", ""}}, false);
    EXPECT_TRUE(answers.empty());  // the answer waits for the main-thread queue
    hub.Drain();
    ASSERT_EQ(answers, std::vector<bool>{true});
    ASSERT_EQ(cache.albums.size(), 3u);
    EXPECT_EQ(cache.albums[0].album_name, "2024");
    EXPECT_EQ(cache.albums[2].album_name, "2022");

    cache.GetAlbum([&answers](bool ok) { answers.push_back(ok); });
    hub.albumCallbacks.back()(false, {}, true);
    hub.Drain();
    // Still the one answer from the first call: a failed listing does not report false, it stays
    // silent.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(cache.albums.size(), 3u);
}

TEST_F(HubCollectionCacheTest, AnAnswerAfterTheCacheIsGoneDoesNothing) {
    // Held by pointer so it can be destroyed while both of its requests are still open.
    auto gone = std::make_unique<HubCollectionCache>(hub);
    gone->GetCollection("all", Counting());
    gone->GetAlbum([this](bool) { ++callbacks; });
    gone.reset();
    // The hub still holds the callbacks of the destroyed cache. Running them must neither touch
    // its memory nor reach the caller, so both counts stay at 0.
    AnswerFetch(true, 100, "Late");
    hub.albumCallbacks.back()(true, {}, false);
    hub.Drain();
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(hub.counterPercentage, 0);
}

}  // namespace
}  // namespace game
