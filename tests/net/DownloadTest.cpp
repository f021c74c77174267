/*
 * Tests image and file downloads against a scripted HTTP client, so that refusals, broken replies
 * and slow answers can be produced at will. The fixture points the device folders at a scratch
 * folder, allows one image host and keeps a pointer to the client to script replies and count
 * requests. A test starts a download, steps some frames and then looks at three things: the
 * recorded answers, the requests made and the files left in the cache folder. Those together tell
 * a cached answer from a fetched one and a refusal from a failed fetch.
 */
#include "src/base/AppConfig.h"
#include "src/net/APIHandler.h"
#include "src/base/MainThreadQueue.h"

#include "devserver/pictures/PngEncoder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/ScratchFolder.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/WorkerPool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::FakeReply;
using engine::HttpMethod;

const std::string IMAGE_URL = "http://cdn.test/cards/17.png";
const std::string ARCHIVE_URL = "http://cdn.test/teams/logos.zip";

// An empty component, there only to own a coroutine apart from the client's object.
class Owner : public engine::Behaviour {};

FakeReply Failure() {
    FakeReply reply;
    reply.connectionFailure = true;
    return reply;
}

FakeReply Bytes(const std::string& bytes, int status = 200) {
    FakeReply reply = FakeReply::Text(bytes, status);
    return reply;
}

// Holds the state shared by the image tests and, through DownloadFileTest, by the archive tests.
struct DownloadTest : ::testing::Test {
    DownloadTest() {
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        engine::DeviceFolders::SetTemporaryCache(folder.File("cache"));
        AppConfig config;
        config.imageHosts = "cdn.test";
        AppConfig::SetInstance(config);
        auto client = std::make_unique<engine::FakeHttpClient>();
        // The client moves into api on the next step, so this pointer only observes it and is good
        // for as long as api keeps it.
        http = client.get();
        api.Init(std::move(client));
    }
    ~DownloadTest() override {
        // Workers are idled first, so that none can add to the queue after it is cleared or touch
        // the folders once their paths are reset.
        engine::WorkerPool::Instance().WaitIdle();
        MainThreadQueue::Clear();
        AppConfig::SetInstance(std::nullopt);
        engine::DeviceFolders::SetPersistent("");
        engine::DeviceFolders::SetTemporaryCache("");
    }

    // Runs frames, letting the worker reads finish between them.
    void Frames(int count = 4) {
        for (int i = 0; i < count; ++i) {
            engine::WorkerPool::Instance().WaitIdle();
            world.Step(1.0f / 60.0f);
        }
    }
    // DownloadImage started on the client's object, with a handler that records each answer.
    void DownloadImage(const std::string& url, const std::string& name, bool withHandler = true) {
        // Without a handler the function stays empty, which is how the download sees that nobody
        // wants the picture.
        std::function<void(std::optional<engine::Sprite>)> handler;
        if (withHandler) handler = [this](std::optional<engine::Sprite> sprite) { sprites.push_back(std::move(sprite)); };
        engine::StartCoroutine(api, api.DownloadImage(url, cacheFolder, name, std::move(handler)));
        Frames();
    }
    std::string Cached(const std::string& name) const { return cacheFolder + "/" + name; }

    // The order of the members matters: the world exists before the object behind api is created,
    // and the folder before cacheFolder takes a path inside it.
    engine::testing::ScratchFolder folder;
    engine::World world;
    APIHandler& api = engine::GameObject::Create("APIHandler").AddComponent<APIHandler>();
    engine::FakeHttpClient* http = nullptr;
    const std::string cacheFolder = folder.File("cache/TBImages");
    const std::string png = devserver::EncodeSolidPng(8, 4, {200, 10, 10});
    std::vector<std::optional<engine::Sprite>> sprites;
};

TEST_F(DownloadTest, AnImageIsFetchedOnceThenServedFromItsCachedFile) {
    http->Script(HttpMethod::Get, IMAGE_URL, Bytes(png));
    DownloadImage(IMAGE_URL, "17.png");
    ASSERT_EQ(sprites.size(), 1u);
    ASSERT_TRUE(sprites[0]);
    EXPECT_EQ(sprites[0]->name, "17.png");
    EXPECT_EQ(sprites[0]->rect.width, 8);
    EXPECT_EQ(sprites[0]->rect.height, 4);
    EXPECT_EQ(sprites[0]->pivot.x, 0.5f);
    // The cache holds the server's bytes unchanged, not a picture encoded again.
    EXPECT_EQ(engine::testing::ScratchFolder::Read(Cached("17.png")), png);
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_TRUE(http->Requests()[0].headers.empty());

    DownloadImage(IMAGE_URL, "17.png");
    ASSERT_EQ(sprites.size(), 2u);
    ASSERT_TRUE(sprites[1]);
    EXPECT_EQ(sprites[1]->texture->width, 8);
    EXPECT_EQ(http->Requests().size(), 1u);  // the cached file answered

    // Another address ending in the same name shares the cached file.
    DownloadImage("http://cdn.test/other/17.png", "17.png");
    EXPECT_EQ(http->Requests().size(), 1u);
    EXPECT_TRUE(sprites[2]);
}

TEST_F(DownloadTest, RefusedOrBrokenImagesGiveNothingAndLeaveNoFile) {
    struct Case {
        const char* name;
        FakeReply reply;
    };
    // The 404 case carries a valid picture, so the status alone has to refuse it. The storage
    // refusal comes with status 200, so there the content has to. Twenty bytes of a PNG reach just
    // past the width in its header, which leaves a proper start but no picture.
    const std::vector<Case> cases = {
        {"no connection", Failure()},
        {"not found", Bytes(png, 404)},
        {"server error", Bytes("<html>oops</html>", 500)},
        {"storage refusal", Bytes("<?xml version=\"1.0\"?><Error><Code>AccessDenied</Code></Error>")},
        {"not an image", Bytes("<html>captive portal</html>")},
        {"empty", Bytes("")},
        {"cut short", Bytes(png.substr(0, 20))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprites.clear();
        http->Script(HttpMethod::Get, IMAGE_URL, c.reply);
        DownloadImage(IMAGE_URL, "17.png");
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_FALSE(sprites[0]);
        EXPECT_FALSE(fs::exists(Cached("17.png")));
        // This check throws when the folder is missing, so it also relies on the failed download
        // having created it.
        EXPECT_TRUE(fs::is_empty(cacheFolder));  // no temporary file either
    }
}

TEST_F(DownloadTest, APictureFromAHostTheSettingsDoNotNameIsNeverFetched) {
    fs::create_directories(cacheFolder);
    // A good cached file is in place, so an empty answer shows that the host is checked before the
    // cache is used.
    folder.Write("cache/TBImages/17.png", png);
    for (const std::string url : {"http://host.test/track.png?victim=eve", "http://cdn.test@host.test/17.png",
                                  "http://cdn.test.host.test/17.png", "ftp://cdn.test/17.png",
                                  "http://cdn.test:8080/17.png", "https://cdn.test:8443/17.png"}) {
        SCOPED_TRACE(url);
        sprites.clear();
        DownloadImage(url, "17.png");
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_FALSE(sprites[0]) << "the placeholder stays";
    }
    EXPECT_TRUE(http->Requests().empty());
    AppConfig::SetInstance(std::nullopt);
    // Uses a name that is not cached, so an image allowed by mistake would show up as a request.
    DownloadImage(IMAGE_URL, "18.png");
    EXPECT_TRUE(http->Requests().empty()) << "without settings no host is named";
}

TEST_F(DownloadTest, AnAllowedOriginIsFetchedAndAnotherPortOfItsHostIsNot) {
    AppConfig config;
    // An entry may name a whole origin. Scheme, host and port then all have to match, as the three
    // refused addresses each differ in port, scheme or both.
    config.imageHosts = "http://pics.test:8080";
    AppConfig::SetInstance(config);
    const std::string allowed = "http://pics.test:8080/cards/17.png";
    http->Script(HttpMethod::Get, allowed, Bytes(png));
    for (const std::string url : {"http://pics.test:8081/cards/17.png", "http://pics.test/cards/17.png",
                                  "https://pics.test:8080/cards/17.png"}) {
        // The refused addresses get a good reply too, so that a missing script cannot be the
        // reason for their empty answers.
        http->Script(HttpMethod::Get, url, Bytes(png));
        DownloadImage(url, "17.png");
    }
    ASSERT_EQ(sprites.size(), 3u);
    for (const auto& sprite : sprites) EXPECT_FALSE(sprite);
    EXPECT_TRUE(http->Requests().empty());
    DownloadImage(allowed, "17.png");
    ASSERT_EQ(sprites.size(), 4u);
    EXPECT_TRUE(sprites[3]);
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(http->Requests()[0].url, allowed);
}

TEST_F(DownloadTest, WithoutAnAddressNothingIsFetchedEvenWhenAFileIsCached) {
    fs::create_directories(cacheFolder);
    folder.Write("cache/TBImages/17.png", png);
    // The handler is still called, once and with nothing, so a caller waiting for the answer is
    // not left hanging.
    DownloadImage("", "17.png");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_FALSE(sprites[0]);
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(DownloadTest, ACachedImageWithoutAHandlerDoesNothingAtAll) {
    fs::create_directories(cacheFolder);
    // The content is deliberately no picture. With a handler such a file would be fetched again
    // and replaced, so its survival shows that it was not even checked.
    folder.Write("cache/TBImages/17.png", "whatever is there");
    DownloadImage(IMAGE_URL, "17.png", false);
    EXPECT_TRUE(http->Requests().empty());
    EXPECT_EQ(engine::testing::ScratchFolder::Read(Cached("17.png")), "whatever is there");

    // Without a cached file and without a handler the image only fills the cache.
    http->Script(HttpMethod::Get, IMAGE_URL, Bytes(png));
    DownloadImage(IMAGE_URL, "18.png", false);
    EXPECT_EQ(engine::testing::ScratchFolder::Read(Cached("18.png")), png);
    EXPECT_TRUE(sprites.empty());
}

// With no name there is nowhere to store the picture, so each call makes its own request. The
// single scripted reply serves both.
TEST_F(DownloadTest, AnImageWithoutAFileNameIsFetchedEveryTimeAndNeverCached) {
    http->Script(HttpMethod::Get, IMAGE_URL, Bytes(png));
    DownloadImage(IMAGE_URL, "");
    DownloadImage(IMAGE_URL, "");
    EXPECT_EQ(http->Requests().size(), 2u);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_TRUE(sprites[0] && sprites[1]);
    EXPECT_TRUE(fs::is_empty(cacheFolder));
}

// A cached file that cannot be decoded counts as missing: the picture is fetched, handed over, and
// its bytes take the place of the damaged ones.
TEST_F(DownloadTest, ADamagedCachedFileIsFetchedAgainAndReplaced) {
    fs::create_directories(cacheFolder);
    folder.Write("cache/TBImages/17.png", "not a png");
    http->Script(HttpMethod::Get, IMAGE_URL, Bytes(png));
    DownloadImage(IMAGE_URL, "17.png");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_TRUE(sprites[0]);
    EXPECT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(engine::testing::ScratchFolder::Read(Cached("17.png")), png);
}

TEST_F(DownloadTest, AFileNameFromTheServerCannotPlaceTheFileOutsideItsFolder) {
    http->Script(HttpMethod::Get, IMAGE_URL, Bytes(png));
    // A name is used only if it stays a plain file name. Even "sub/17.png", which would remain
    // below the folder, is not cached.
    for (const std::string name : {"../escaped.png", "..", "sub/17.png"}) {
        SCOPED_TRACE(name);
        sprites.clear();
        DownloadImage(IMAGE_URL, name);
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_TRUE(sprites[0]);  // still shown, only not cached
    }
    // From cache/TBImages, "../escaped.png" would land here.
    EXPECT_FALSE(fs::exists(folder.File("cache/escaped.png")));
    EXPECT_TRUE(fs::is_empty(cacheFolder));
}

// The coroutine runs on a separate owner, so destroying that owner must end the download while the
// client lives on.
TEST_F(DownloadTest, ATaskStoppedWithItsOwnerCallsNothingLater) {
    auto& owner = engine::GameObject::Create("Owner").AddComponent<Owner>();
    FakeReply slow = Bytes(png);
    // The reply is held back for three polls, so the owner is gone before it can arrive. The eight
    // frames below leave ample time for a late answer to show.
    slow.delayPolls = 3;
    http->Script(HttpMethod::Get, IMAGE_URL, slow);
    engine::StartCoroutine(owner, api.DownloadImage(IMAGE_URL, cacheFolder, "17.png",
                                                    [this](std::optional<engine::Sprite> s) { sprites.push_back(s); }));
    engine::Destroy(owner.gameObject());
    Frames(8);
    EXPECT_TRUE(sprites.empty());
}

// Adds a recorder for the yes-or-no answer of a plain file download. Such a file goes to the cache
// folder without being decoded.
struct DownloadFileTest : DownloadTest {
    // Download into the temporary cache; the answers are collected.
    void Download(const std::string& url, const std::string& name) {
        api.Download(url, cacheFolder, name, [this](bool done) { answers.push_back(done); });
        Frames();
    }
    std::vector<bool> answers;
};

TEST_F(DownloadFileTest, AnArchiveIsSavedWholeUnderItsName) {
    http->Script(HttpMethod::Get, ARCHIVE_URL, Bytes("PK\x03\x04 archive bytes"));
    Download(ARCHIVE_URL, "TeamLogos.zip");
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(engine::testing::ScratchFolder::Read(Cached("TeamLogos.zip")), "PK\x03\x04 archive bytes");
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_TRUE(http->Requests()[0].headers.empty());
}

// An existing file counts as success whatever it contains. To get a newer archive under the same
// name, the old file has to be removed first.
TEST_F(DownloadFileTest, AnExistingTargetIsKeptAndNothingIsFetched) {
    fs::create_directories(cacheFolder);
    folder.Write("cache/TBImages/TeamLogos.zip", "old archive");
    Download(ARCHIVE_URL, "TeamLogos.zip");
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(http->Requests().empty());
    EXPECT_EQ(engine::testing::ScratchFolder::Read(Cached("TeamLogos.zip")), "old archive");
}

TEST_F(DownloadFileTest, AFailedDownloadReportsFalseAndLeavesNoFileUnderTheName) {
    // A lost connection and a refused status look the same to the caller: one false, and neither
    // the error page nor a partial file is left in the folder.
    for (const FakeReply& reply : {Failure(), Bytes("<html>not found</html>", 404), Bytes("busy", 503)}) {
        answers.clear();
        http->Script(HttpMethod::Get, ARCHIVE_URL, reply);
        Download(ARCHIVE_URL, "TeamLogos.zip");
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_FALSE(fs::exists(Cached("TeamLogos.zip")));
        EXPECT_TRUE(fs::is_empty(cacheFolder));
    }
}

}  // namespace
}  // namespace game
