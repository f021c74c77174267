/*
 * Checks how an image loader shows a loading texture, then a picture from the disk cache or from a
 * download, and what it reports to its callbacks. The fixture puts the loader beside a RawImage on
 * one panel, and an Outcome records the calls. A test scripts the HTTP reply or writes the cache
 * file before it calls Load, then steps frames. File reads and writes run in the background, so
 * Settle comes before a look at the final image. Pictures are of one colour, and the first pixel's
 * red value tells which one is shown.
 */
#include "ImageFixture.h"

#include "src/ui/RemoteImageBehaviour.h"

#include "engine/ui/RawImage.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <utility>

namespace {

using game::RemoteImageBehaviour;

// Completions are kept as a list and cancels as a count, so a callback that came twice would show
// up in the checks.
struct Outcome {
    std::vector<std::pair<bool, bool>> completed;  // (fromCache, success)
    int canceled = 0;
};

class RemoteImageTest : public uitest::ImageTest {
protected:
    RemoteImageTest() {
        auto& go = builder.Panel(canvas, "Image", engine::Centered(100, 100));
        image = &go.AddComponent<engine::RawImage>();
        loader = &go.AddComponent<RemoteImageBehaviour>();
        loader->_LoadingTexture = loading;
        Frame();
    }
    // The callbacks hold the outcome by reference, so it has to live for as long as this load can
    // still report.
    void Load(const std::string& url, Outcome& outcome) {
        loader->Load(
            url, true, [&outcome](bool fromCache, bool success) { outcome.completed.emplace_back(fromCache, success); },
            [&outcome] { ++outcome.canceled; });
    }
    // The red channel of the shown texture's first pixel: which image it is.
    int ShownRed() const {
        const auto& texture = image->texture();
        return texture && !texture->pixels.empty() ? texture->pixels[0] : -1;
    }

    std::shared_ptr<engine::Texture> loading = std::make_shared<engine::Texture>();
    engine::RawImage* image = nullptr;
    RemoteImageBehaviour* loader = nullptr;
};

TEST_F(RemoteImageTest, CachedFileIsShownWithoutRequest) {
    Cache("card.png", uitest::SolidPng(3, 2, '\x50'));
    // Two URLs ending in the same file name share the cached file.
    for (const std::string url : {"https://cdn.example/cards/card.png", "https://other.example/x/card.png"}) {
        Outcome outcome;
        Load(url, outcome);
        // Load puts the loading texture back before it returns. In the second pass this replaces
        // the picture left by the first.
        EXPECT_EQ(image->texture(), loading) << url;
        Settle();
        EXPECT_THAT(outcome.completed, testing::ElementsAre(std::pair(true, true))) << url;
        ASSERT_TRUE(image->texture());
        EXPECT_EQ(image->texture()->width, 3);
        EXPECT_EQ(ShownRed(), 0x50);
    }
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(RemoteImageTest, DownloadIsCachedThenShown) {
    const std::string png = uitest::SolidPng(4, 4, '\x60');
    const std::string url = "https://cdn.example/packs/pack.png?v=2";
    http->Script(engine::HttpMethod::Get, url, Reply(png));
    Outcome outcome;
    Load(url, outcome);
    // Stops at the first callback, so the check below sees the report before Settle lets the file
    // work finish.
    for (int i = 0; i < 5 && outcome.completed.empty(); ++i) Frame();
    // The caller hears once, when the bytes are in; the image follows the background write and read.
    EXPECT_THAT(outcome.completed, testing::ElementsAre(std::pair(false, true)));
    Settle();
    ASSERT_EQ(http->Requests().size(), 1u);
    // The query is part of the cache file's name, so the same picture under another v value would
    // be stored as a different file.
    EXPECT_EQ(engine::testing::ScratchFolder::Read(CacheFile("pack.png?v=2")), png);
    EXPECT_EQ(ShownRed(), 0x60);
    // Still one call after Settle: reading the stored file back does not report a second time.
    EXPECT_EQ(outcome.completed.size(), 1u);
    EXPECT_EQ(outcome.canceled, 0);

    // The next image comes in a texture object of its own: one already drawn keeps its pixels,
    // as the window's renderer takes them.
    const auto shown = image->texture();
    Cache("next.png", uitest::SolidPng(2, 2, '\x70'));
    Outcome next;
    Load("https://cdn.example/next.png", next);
    Settle();
    // The variable shown still owns the old texture, so its address cannot have been reused and
    // comparing the pointers is enough.
    EXPECT_NE(image->texture(), shown);
    EXPECT_EQ(ShownRed(), 0x70);
    ASSERT_FALSE(shown->pixels.empty());
    EXPECT_EQ(shown->pixels[0], 0x60);
}

TEST_F(RemoteImageTest, FailedDownloadShowsErrorTextureWhenSet) {
    auto error = std::make_shared<engine::Texture>();
    struct Case {
        std::shared_ptr<engine::Texture> errorTexture;
        engine::FakeReply reply;
        std::shared_ptr<engine::Texture> shown;
    };
    engine::FakeReply unreachable;
    unreachable.connectionFailure = true;
    // A refused connection is handled like a 404. Without an error texture the loading texture
    // simply stays.
    const Case cases[] = {{error, Reply("missing", 404), error},
                          {nullptr, Reply("missing", 404), loading},
                          {error, unreachable, error}};
    // A new URL for each case keeps it apart from the replies and cache files of the others.
    int n = 0;
    for (const auto& c : cases) {
        const std::string url = "https://cdn.example/fail" + std::to_string(n++) + ".png";
        http->Script(engine::HttpMethod::Get, url, c.reply);
        loader->_ErrorTexture = c.errorTexture;
        Outcome outcome;
        Load(url, outcome);
        for (int i = 0; i < 5 && outcome.completed.empty(); ++i) Frame();
        Settle();
        EXPECT_THAT(outcome.completed, testing::ElementsAre(std::pair(false, false))) << url;
        EXPECT_EQ(image->texture(), c.shown) << url;
        // n was already raised when the URL was built, hence n - 1. The 404's body must not end up
        // in the cache as a picture.
        EXPECT_FALSE(std::filesystem::exists(CacheFile("fail" + std::to_string(n - 1) + ".png"))) << url;
    }
}

TEST_F(RemoteImageTest, LateDownloadInReusedCellIsDropped) {
    // This reply is held back for 20 frames, long enough for the second load to take over the
    // loader.
    http->Script(engine::HttpMethod::Get, "https://cdn.example/first.png", Reply(uitest::SolidPng(2, 2, '\x11'), 200, 20));
    http->Script(engine::HttpMethod::Get, "https://cdn.example/second.png", Reply(uitest::SolidPng(2, 2, '\x22')));
    Outcome first, second;
    Load("https://cdn.example/first.png", first);
    // Two frames let the first request go out, so the next Load replaces a download under way.
    Frame(2);
    // The cell is bound to another item before the first download ends.
    Load("https://cdn.example/second.png", second);
    // Enough rounds to outlast the held-back reply; otherwise the checks below could pass before
    // it arrived.
    for (int i = 0; i < 40; ++i) Settle(1);
    EXPECT_TRUE(first.completed.empty());
    // A replaced load hears one cancel and no completion, and its bytes are not written to the
    // cache.
    EXPECT_EQ(first.canceled, 1);
    EXPECT_THAT(second.completed, testing::ElementsAre(std::pair(false, true)));
    EXPECT_EQ(ShownRed(), 0x22);
    EXPECT_FALSE(std::filesystem::exists(CacheFile("first.png")));
}

TEST_F(RemoteImageTest, StaleCachedReadNeverReplacesNewerImage) {
    // A large first file makes its read the slower one; whichever read ends first, the second image stays.
    Cache("big.png", uitest::SolidPng(400, 400, '\x33'));
    Cache("small.png", uitest::SolidPng(1, 1, '\x44'));
    // Which read ends first depends on background timing, so the race is run several times.
    for (int round = 0; round < 5; ++round) {
        Outcome older, newer;
        Load("https://cdn.example/big.png", older);
        Load("https://cdn.example/small.png", newer);
        Settle();
        EXPECT_EQ(ShownRed(), 0x44) << round;
        EXPECT_EQ(older.canceled, 1) << round;
        EXPECT_TRUE(older.completed.empty()) << round;
        EXPECT_THAT(newer.completed, testing::ElementsAre(std::pair(true, true))) << round;
    }
}

TEST_F(RemoteImageTest, EmptyCachedFileIsDeleted) {
    Cache("empty.png", "");
    Outcome outcome;
    Load("https://cdn.example/empty.png", outcome);
    Settle();
    // An empty file still counts as a cache hit and reports success. The image gets a texture of
    // width 1, and the file is deleted so that a later load cannot hit it again.
    EXPECT_THAT(outcome.completed, testing::ElementsAre(std::pair(true, true)));
    EXPECT_FALSE(std::filesystem::exists(CacheFile("empty.png")));
    ASSERT_TRUE(image->texture());
    EXPECT_EQ(image->texture()->width, 1);
}

TEST_F(RemoteImageTest, UrlWithoutUsableFileNameGivesNoCallbackOrRequest) {
    Outcome empty;
    Load("", empty);
    Settle();
    // An empty URL ends without a completion and leaves the loading texture up.
    EXPECT_TRUE(empty.completed.empty());
    EXPECT_EQ(image->texture(), loading);

    // A last part that would name the cache folder or its parent is never read, written or fetched.
    for (const std::string url : {"https://cdn.example/images/", "https://cdn.example/images/.."}) {
        Outcome outcome;
        Load(url, outcome);
        Settle();
        // Unlike the empty URL, these do report: one completion, as a failure that did not come
        // from the cache.
        EXPECT_THAT(outcome.completed, testing::ElementsAre(std::pair(false, false))) << url;
    }
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(RemoteImageTest, DestroyedLoaderDropsLateResults) {
    http->Script(engine::HttpMethod::Get, "https://cdn.example/late.png", Reply(uitest::SolidPng(2, 2, '\x55'), 200, 5));
    Cache("read.png", uitest::SolidPng(300, 300, '\x66'));
    // A second loader, so that a download and a cache read are both pending when their objects are
    // destroyed.
    auto& other = builder.Panel(canvas, "Other", engine::Centered(100, 100));
    other.AddComponent<engine::RawImage>();
    auto& reader = other.AddComponent<RemoteImageBehaviour>();
    Frame();
    Outcome download, read;
    Load("https://cdn.example/late.png", download);
    reader.Load("https://cdn.example/read.png", true, [&read](bool c, bool s) { read.completed.emplace_back(c, s); });
    engine::Destroy(loader->gameObject());
    engine::Destroy(other);
    Frame();
    // Runs past the five frames of the held-back reply, so a late result would have had time to
    // reach the callbacks.
    for (int i = 0; i < 10; ++i) Settle(1);
    EXPECT_TRUE(download.completed.empty());
    // Destroying the loader counts as a cancel for its caller, and the abandoned download leaves
    // no file.
    EXPECT_EQ(download.canceled, 1);
    EXPECT_TRUE(read.completed.empty());
    EXPECT_FALSE(std::filesystem::exists(CacheFile("late.png")));
}

}  // namespace
