/*
 * Gives the media cache tests a small running game: a world with the real GameManager and
 * APIHandler, a fake HTTP client beneath them and scratch folders for the device's storage. A
 * cache under test talks to TestHub, which counts downloads and passes them on to GameManager, but
 * only records album requests and main-thread actions until the test answers or drains them.
 * Folders, settings, reachability and the main-thread queue are shared by the process, so the
 * fixture sets them up in its constructor and resets them in its destructor.
 */
#pragma once

#include "common/TestSecrets.h"
#include "src/base/AppConfig.h"
#include "src/core/hub/GameManager.h"
#include "src/core/mediacache/MediaCacheHub.h"
#include "src/net/APIHandler.h"
#include "src/base/MainThreadQueue.h"
#include "src/net/NetworkCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/ScratchFolder.h"
#include "engine/media/PngBuilder.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/tasks/WorkerPool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::testing {

// A PNG of width x height pixels of one colour.
inline std::string Png(int width, int height) {
    // Three bytes per pixel, so a width of 6 gives a row of 18 bytes. The length is passed
    // explicitly, so the bytes are taken by count and not up to a terminator.
    std::string row;
    for (int i = 0; i < width; ++i) row += std::string("\x30\x60\x90", 3);
    return engine::testing::PngBuilder::Build(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                                              engine::testing::PngBuilder::RGB,
                                              std::vector<std::string>(static_cast<std::size_t>(height), row));
}

// The hub as the caches see it: the real file-cached download of GameManager on a REST client
// with a fake HTTP client, and album endpoints that the test answers by hand.
class TestHub : public MediaCacheHub {
public:
    // Keeps only a reference, so the GameManager has to outlive this object.
    explicit TestHub(GameManager& hub) : _hub(hub) {}

    void DownloadFile(const std::string& URL, const std::string& FilePath, const std::string& FileName,
                      engine::GameObject* spinnerParent, SpriteCallback callback) override {
        // Counted before forwarding, so a download that later fails or is refused still shows up.
        ++downloads;
        _hub.DownloadFile(URL, FilePath, FileName, spinnerParent, std::move(callback));
    }
    // Returns the pointer by reference, so a caller that assigns to it changes the hub's own art.
    std::shared_ptr<engine::Sprite>& DummySprite() override { return _hub.ArtToFill().dummy; }
    // Null while user is empty. Otherwise it points into the optional and is valid only until the
    // test resets it.
    const UserDetailsResponseModel* HeldUser() override { return user ? &*user : nullptr; }
    void PostToMainThread(std::function<void()> action) override { posted.push_back(std::move(action)); }
    void RaiseCounterPercentage() override { ++counterPercentage; }

    void GetAllCollectionAndGroupForAlbumId(const std::string& albumId, CollectionTreeCallback callback) override {
        // The id and its callback are pushed together, so fetchedAlbumIds[i] belongs to
        // treeCallbacks[i]. The test plays the server by calling that callback.
        fetchedAlbumIds.push_back(albumId);
        treeCallbacks.push_back(std::move(callback));
    }
    // As the REST client's reader: the file parsed as an all-collections reply.
    void ReadCollectionAndGroupDataFromLocal(const std::string& albumId, CollectionTreeReader callback) override {
        // A file that is absent leaves the stream failed and the text empty. The callback runs
        // only when the text parses, so a reader may hear nothing.
        std::ifstream file(engine::DeviceFolders::Persistent() + "/Collection/" + albumId);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        auto reply = TryParseRecord<NewCollectionResponse>(text);
        if (reply) callback(reply->timestamp, reply->data.collections, reply->data.groups);
    }
    void GetAlbums(const std::string& timeStamp, const std::string& limit, int albumFilter,
                   AlbumsCallback callback) override {
        // The arguments joined into one string for easy comparison: time stamp "5", limit "10" and
        // filter 2 become "5|10|2".
        albumQueries.push_back(timeStamp + "|" + limit + "|" + std::to_string(albumFilter));
        albumCallbacks.push_back(std::move(callback));
    }

    // Runs what was handed to the main-thread queue.
    void Drain() {
        // Takes the whole list before running it. An action may post another one, which would
        // otherwise grow the vector during the loop; this way it waits for the next Drain().
        auto due = std::exchange(posted, {});
        for (auto& action : due) action();
    }

    int downloads = 0;
    std::optional<UserDetailsResponseModel> user;
    std::vector<std::function<void()>> posted;
    int counterPercentage = 0;
    std::vector<std::string> fetchedAlbumIds;
    std::vector<CollectionTreeCallback> treeCallbacks;
    std::vector<std::string> albumQueries;
    std::vector<AlbumsCallback> albumCallbacks;

private:
    GameManager& _hub;
};

// A world with the hub, its REST client on a fake HTTP client, the settings' folders in a
// scratch folder and the device online.
class MediaCacheTest : public ::testing::Test {
protected:
    MediaCacheTest() {
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        engine::DeviceFolders::SetTemporaryCache(folder.File("cache"));
        AppConfig config;
        config.PROFILEIMAGES_PATH = "/ProfileImages";
        config.LOGO_IMAGES_PATH = "/LogoImages";
        config.SOCIAL_DATA_PATH = "/SocialImages";
        config.imageHosts = testing_support::TEST_IMAGE_HOSTS;
        AppConfig::SetInstance(config);
        auto client = std::make_unique<engine::FakeHttpClient>();
        // The raw pointer has to be taken before the move, which leaves client null. The handler
        // owns the fake from then on, and http only looks at it.
        http = client.get();
        api.Init(std::move(client));
        gameManager.SetAPIHandler(&api);
        NetworkCheck::DeviceReachability().SetReachable(true);
    }
    ~MediaCacheTest() override {
        // Workers finish first, so none can still write into the scratch folder or queue an action
        // after the queue is cleared. The members are still alive here, since they are destroyed
        // after this body.
        engine::WorkerPool::Instance().WaitIdle();
        MainThreadQueue::Clear();
        NetworkCheck::DeviceReachability().SetReachable(true);
        AppConfig::SetInstance(std::nullopt);
        engine::DeviceFolders::SetPersistent("");
        engine::DeviceFolders::SetTemporaryCache("");
    }

    // Runs frames, letting the worker reads finish between them.
    void Frames(int count = 4) {
        for (int i = 0; i < count; ++i) {
            // Waiting before each step means a read started in one frame is finished when the next
            // one runs. Several rounds are needed where one result starts further work, such as a
            // download after a cache miss.
            engine::WorkerPool::Instance().WaitIdle();
            world.Step(1.0f / 60.0f);
        }
    }
    // Writes a file, making its folder.
    static void Put(const std::string& folderPath, const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(folderPath);
        // The temporary stream closes at the end of this statement, so the file is complete when
        // Put returns. Binary mode keeps newline bytes in a PNG unchanged.
        std::ofstream(folderPath + "/" + name, std::ios::binary) << bytes;
    }
    // Valid only between the constructor's SetInstance and the reset in the destructor.
    const AppConfig& settings() const { return *AppConfig::Instance(); }

    // Members are built in this order and destroyed in reverse: the folder outlasts everything,
    // the world exists before the objects created for it, and hub comes after the GameManager it
    // refers to.
    engine::testing::ScratchFolder folder;
    engine::World world;
    APIHandler& api = engine::GameObject::Create("APIHandler").AddComponent<APIHandler>();
    GameManager& gameManager = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    engine::FakeHttpClient* http = nullptr;
    TestHub hub{gameManager};
};

}  // namespace game::testing
