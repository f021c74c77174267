/*
 * Runs the collection cache against scripted server replies and a real file on disk.
 * HubCollectionCache asks ClientHub, which passes the work to CollectionTreeAPI on the REST
 * client. GetCollection answers from the file when it is readable and not older than the user's
 * inventory, and otherwise fetches the tree and stores it. Tests write or remove the file first,
 * script a reply, call the cache and run Frames so that the reply can arrive. The last test covers
 * album, group and collection ordering.
 */
#include "CollectionFixture.h"

#include "src/core/mediacache/HubCollectionCache.h"
#include "src/core/mediacache/MediaCacheHub.h"
#include "src/model/AlbumOrders.h"
#include "src/core/mediacache/CollectionTreeAPI.h"
#include "common/ReadAll.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// The hub's part of the cache, on the real REST client's album operations.
class ClientHub : public MediaCacheHub {
public:
    // The client is held by reference and has to outlive this hub.
    explicit ClientHub(APIHandler& api) : _api(api) {}
    void DownloadFile(const std::string&, const std::string&, const std::string&, engine::GameObject*,
                      SpriteCallback callback) override {
        // Answers at once without a picture, so no image request mixes with the requests being
        // counted.
        if (callback) callback(nullptr);
    }
    std::shared_ptr<engine::Sprite>& DummySprite() override { return _dummy; }
    const UserDetailsResponseModel* HeldUser() override { return &user; }
    // The action is only queued here; it does not run inside this call.
    void PostToMainThread(std::function<void()> action) override { MainThreadQueue::Enqueue(std::move(action)); }
    void RaiseCounterPercentage() override { ++raised; }
    void GetAllCollectionAndGroupForAlbumId(const std::string& albumId, CollectionTreeCallback callback) override {
        // This CollectionTreeAPI is a temporary that is gone when the statement ends, so a reply
        // that arrives in a later frame must not need it. The callback is moved along for the same
        // reason.
        CollectionTreeAPI(&_api).GetAllCollectionAndGroupForAlbumId(albumId, std::move(callback));
    }
    void ReadCollectionAndGroupDataFromLocal(const std::string& albumId, CollectionTreeReader callback) override {
        CollectionTreeAPI::ReadCollectionAndGroupDataFromLocal(albumId, callback);
    }
    void GetAlbums(const std::string& timeStamp, const std::string& limit, int albumFilter,
                   AlbumsCallback callback) override {
        CollectionTreeAPI(&_api).GetAlbums(timeStamp, limit, albumFilter, std::move(callback));
    }

    // HeldUser hands out a pointer to this object, so a test can change inv_cards_updated between
    // loads and thereby make a stored file count as stale.
    UserDetailsResponseModel user;
    int raised = 0;

private:
    APIHandler& _api;
    std::shared_ptr<engine::Sprite> _dummy;
};

// Fetches compares the whole URL, so even a different order of the query parameters would count as
// no fetch.
constexpr char TREE_URL[] = "http://stage.test/v5/getAllCollections?album_id=all&dynamic=1";

// The timestamp is what the cache compares with the user's inventory, and the group name tells one
// reply from another. The unread key is looked up by no test, but it has to turn up in the stored
// file, which is compared as raw text.
std::string Tree(int timestamp, const std::string& groupName) {
    return R"({"status":200,"message":"ok","timestamp":)" + std::to_string(timestamp) +
           R"(,"ts":5,"unread":{"kept":true},"data":{"collections":[{"_id":"c1","collection_name":"Stars",)"
           R"("order_of_listing":1,"album_id":"a1"}],"groups":[{"_id":"g1","group_name":")" +
           groupName + R"(","collection_id":"c1","group_cards_count":10,"ord":2,"is_lcked":1,)"
           R"("rules":[{"rule_id":"r1","rewards":[{"value":50,"type":"coins"}]}]}]}})";
}

class CollectionCacheTest : public CollectionTest {
protected:
    // The album id is the file name, here "all".
    std::string CacheFile() const { return HubCollectionCache::CollectionFolder() + "/all"; }
    std::string ReadCache() const {
        return testing_support::ReadAll(CacheFile());
    }
    void WriteCache(const std::string& text) const {
        std::filesystem::create_directories(HubCollectionCache::CollectionFolder());
        // Binary mode keeps the bytes as given. The stream is a temporary, so the file is closed
        // before the next statement reads it.
        std::ofstream(CacheFile(), std::ios::binary) << text;
    }
    std::size_t Fetches() const {
        std::size_t count = 0;
        for (const auto& request : http->Requests()) count += request.url == TREE_URL;
        return count;
    }

    // The hub is declared before the cache, which is built on it; members are constructed in this
    // order.
    ClientHub hub{api};
    HubCollectionCache cache{hub};
};

TEST_F(CollectionCacheTest, TheFirstReplyIsStoredByteForByteAndNeverOverwritten) {
    http->Script(engine::HttpMethod::Get, TREE_URL, engine::FakeReply::Text(Tree(100, "Rookies")));
    int answered = 0;
    cache.GetCollection("all", [&] { ++answered; });
    // The reply is handled while frames run, so the results are checked only after this.
    Frames();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(ReadCache(), Tree(100, "Rookies"));
    ASSERT_EQ(cache.allgroups.size(), 1u);
    EXPECT_EQ(cache.allgroups[0].rules[0].rewards[0].value, 50);
    // The value comes from the reply's timestamp field, not from its ts field, which is 5.
    EXPECT_EQ(cache.lastCollectionApiTimeStamp, 100);

    // A second fetch while the file is there delivers the new tree and leaves the file alone.
    http->Script(engine::HttpMethod::Get, TREE_URL, engine::FakeReply::Text(Tree(200, "Veterans")));
    std::vector<std::string> names;
    // Calling the API directly skips the cache's look at the file, which forces a fetch although a
    // good file is there.
    CollectionTreeAPI(&api).GetAllCollectionAndGroupForAlbumId("all", [&](bool ok, int, std::vector<NewCollection>, std::vector<NewGroup> groups) {
        if (ok) names.push_back(groups.at(0).group_name);
    });
    Frames();
    EXPECT_EQ(names, std::vector<std::string>{"Veterans"});
    EXPECT_EQ(ReadCache(), Tree(100, "Rookies"));

    // Loading again reads the file without asking the server.
    cache.GetCollection("all", [&] { ++answered; });
    // No frames are run after this load: a read from the file answers inside the call. The two
    // fetches counted are the first load and the direct call, and the group name is again the one
    // from the file.
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(Fetches(), 2u);
    EXPECT_EQ(cache.allgroups.at(0).group_name, "Rookies");
}

// A file stamped 100 is still good when the inventory changed at 100 and stale at 101. The other
// cases are a cut-off text, an empty file, a list of the wrong type and an object without data;
// all of them lead to a fetch.
TEST_F(CollectionCacheTest, AStaleOrDamagedFileIsReplacedFromTheServer) {
    struct Case {
        std::string file;
        int inventoryUpdated;
        bool fetched;
    } cases[] = {
        {Tree(100, "Old"), 100, false},
        {Tree(100, "Old"), 101, true},
        {R"({"status":200,"timestamp":1,"data":{"groups":[{"_id":"g1",)", 0, true},
        {"", 0, true},
        {R"({"status":200,"data":{"groups":"not a list"}})", 0, true},
        {"{}", 0, true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(CacheFile());
        WriteCache(c.file);
        hub.user.inv_cards_updated = c.inventoryUpdated;
        // Scripted even where no fetch is expected, so that a needless one shows up as the name
        // "Fresh".
        http->Script(engine::HttpMethod::Get, TREE_URL, engine::FakeReply::Text(Tree(300, "Fresh")));
        // Requests pile up over the loop, so each case counts from here.
        const std::size_t before = Fetches();
        int answered = 0;
        cache.GetCollection("all", [&] { ++answered; });
        Frames();
        EXPECT_EQ(Fetches() - before, c.fetched ? 1u : 0u) << c.file;
        EXPECT_EQ(answered, 1) << c.file;
        EXPECT_EQ(cache.allgroups.at(0).group_name, c.fetched ? "Fresh" : "Old") << c.file;
        // A direct fetch leaves an existing file alone, as the test above shows, but a load that
        // rejects the file has to end with the new reply on disk.
        if (c.fetched) {
            EXPECT_EQ(ReadCache(), Tree(300, "Fresh")) << c.file;
        }
    }
}

TEST_F(CollectionCacheTest, AFailedFetchWritesNothingAndAnUnwritableFolderFailsTheFetch) {
    // The failure is reported by the status inside the body. The message ends up in an alert, and
    // no file may appear, because the next load would read it.
    http->Script(engine::HttpMethod::Get, TREE_URL,
                 engine::FakeReply::Text(R"({"status":500,"message":"busy","data":{}})"));
    // An empty callback is allowed, also when the fetch fails.
    cache.GetCollection("all", nullptr);
    Frames();
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    EXPECT_EQ(alerts, std::vector<std::string>{"Warning: busy"});

    // A folder where the file belongs: the write fails, so the fetch does.
    std::filesystem::create_directories(HubCollectionCache::CollectionFolder());
    std::filesystem::remove_all(HubCollectionCache::CollectionFolder());
    std::filesystem::create_directories(engine::DeviceFolders::Persistent());
    // A plain file now has the folder's name, so nothing can be created beneath it.
    std::ofstream(HubCollectionCache::CollectionFolder()) << "a file, not a folder";
    http->Script(engine::HttpMethod::Get, TREE_URL, engine::FakeReply::Text(Tree(1, "X")));
    std::vector<bool> outcomes;
    CollectionTreeAPI(&api).GetAllCollectionAndGroupForAlbumId(
        "all", [&](bool ok, int, std::vector<NewCollection>, std::vector<NewGroup>) { outcomes.push_back(ok); });
    Frames();
    // The reply itself is good; the outcome is false because it could not be stored.
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    // An album id that would lead out of the folder raises an exception instead of being written.
    EXPECT_THROW(CollectionTreeAPI::SaveAllCollectionData("{}", "../escape"), std::exception);
}

TEST_F(CollectionCacheTest, AlbumsComeNewestFirstAndTheTreeHasItsOrders) {
    http->Script(engine::HttpMethod::Get, "http://stage.test/v3/latestAlbums?t=&l=100&filter=0",
                 engine::FakeReply::Text(R"({"status":200,"message":"ok","data":[{"_id":"a1","album_name":"2022"},)"
                                         R"({"_id":"a3","album_name":"2024"},{"_id":"a2","album_name":"2023"}]})"));
    std::vector<bool> answers;
    cache.GetAlbum([&](bool ok) { answers.push_back(ok); });
    Frames();
    ASSERT_EQ(answers, std::vector<bool>{true});
    ASSERT_EQ(cache.albums.size(), 3u);
    // The server sends 2022, 2024, 2023, so this order shows that the cache sorts the albums
    // itself.
    EXPECT_EQ(cache.albums[0].album_name, "2024");
    EXPECT_EQ(cache.albums[2].album_name, "2022");

    auto group = [](std::string name, int ord) {
        NewGroup g;
        g.group_name = std::move(name);
        g.ord = ord;
        return g;
    };
    // The ord value decides first and the name settles ties: First has 0, then Alpha comes before
    // Zeta, both with 1.
    std::vector<NewGroup> groups{group("Zeta", 1), group("Alpha", 1), group("First", 0)};
    AlbumOrders::SortGroups(groups);
    EXPECT_EQ(groups[0].group_name + groups[1].group_name + groups[2].group_name, "FirstAlphaZeta");

    auto collection = [](std::string name, int order) {
        NewCollection c;
        c.collection_name = std::move(name);
        c.order_of_listing = order;
        return c;
    };
    // Both have the same place in the listing, so the name decides here too.
    std::vector<NewCollection> collections{collection("B", 2), collection("A", 2)};
    AlbumOrders::SortCollections(collections);
    EXPECT_EQ(collections[0].collection_name, "A");

    auto list = [](std::string id, int owned, int total) {
        CollectionGroup g;
        g._id = std::move(id);
        g.user_group_count = owned;
        g.user_group_total_count = total;
        return g;
    };
    // The shares owned are 1 for full, 0.5 for half and 0 for none. The list with a total of 0
    // also counts as 0 despite its three cards, and the two zeros are expected in the order given.
    std::vector<CollectionGroup> lists{list("empty", 3, 0), list("half", 1, 2), list("full", 4, 4), list("none", 0, 5)};
    AlbumOrders::SortByCompletion(lists);
    EXPECT_EQ(lists[0]._id + lists[1]._id + lists[2]._id + lists[3]._id, "fullhalfemptynone");
    // After the sort, index 2 is the list with a total of 0, so this checks that the share is 0
    // rather than a division by zero.
    EXPECT_EQ(AlbumOrders::Completion(lists[2]), 0.0);
}

}  // namespace
}  // namespace game::testing
