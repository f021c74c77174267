/*
 * Checks a queue that downloads bytes by URL: its order, its limit on parallel requests, the
 * sharing of one download among equal URLs, and its failures. Tests reach it through Instance(),
 * enqueue requests and then step frames, as starts and replies come with the world's steps. The
 * callbacks append to lists owned by the test, and what arrived is read from those lists and from
 * the fake HTTP client's log.
 */
#include "ImageFixture.h"

#include "src/ui/SimpleImageDownloader.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using game::SimpleImageDownloader;

class DownloaderTest : public uitest::ImageTest {
protected:
    static std::string Url(int i) { return "https://cdn.example/img" + std::to_string(i) + ".png"; }
    // The lists are captured by reference and must outlive the request; the URL is copied. With
    // failed left null the request carries no onError at all.
    SimpleImageDownloader::Request Request(const std::string& url, std::vector<std::string>& done,
                                           std::vector<std::string>* failed = nullptr) {
        SimpleImageDownloader::Request request;
        request.url = url;
        request.onDone = [&done, url](SimpleImageDownloader::Result result) {
            done.push_back(url + ":" + std::string(result.getByteData().begin(), result.getByteData().end()));
        };
        if (failed) request.onError = [failed, url] { failed->push_back(url); };
        return request;
    }
};

TEST_F(DownloaderTest, NewestFirstAtMostFifteenOneStartPerFrame) {
    std::vector<double> starts;
    http->SetHandler([this, &starts](const engine::HttpRequest&) -> std::optional<engine::FakeReply> {
        // The world's time at each request is what later proves the spacing between starts.
        starts.push_back(world.clock().time);
        return Reply("x", 200, 30);  // half a second
    });
    std::vector<std::string> done;
    auto& downloader = SimpleImageDownloader::Instance();
    for (int i = 0; i < 20; ++i) downloader.Enqueue(Request(Url(i), done));
    // Replies take 30 frames, so none ends within these 20 and no place is freed: the count stops
    // at the limit.
    Frame(20);
    EXPECT_EQ(downloader.MaxConcurrentRequests, 15);
    ASSERT_EQ(http->Requests().size(), 15u);
    // The last one enqueued goes first, so this runs from image 19 down to 5, and 4 to 0 are left
    // waiting.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(http->Requests()[i].url, Url(19 - i));
    for (int i = 1; i < 15; ++i) EXPECT_NEAR(starts[i] - starts[i - 1], FRAME, 1e-4) << i;

    // While full the queue looks again once a second: the rest start a second after the
    // fifteenth, then one a frame.
    Frame(120);
    ASSERT_EQ(http->Requests().size(), 20u);
    for (int i = 15; i < 20; ++i) EXPECT_EQ(http->Requests()[i].url, Url(19 - i));
    // Two frames of tolerance, since the wait of a second ends on a frame boundary.
    EXPECT_NEAR(starts[15] - starts[14], 1.0 + FRAME, 2 * FRAME);
    for (int i = 16; i < 20; ++i) EXPECT_NEAR(starts[i] - starts[i - 1], FRAME, 1e-4) << i;
    Frame(60);
    EXPECT_EQ(done.size(), 20u);
    EXPECT_EQ(downloader.ExecutingCount(), 0);
}

TEST_F(DownloaderTest, RequestsForOneUrlShareOneDownload) {
    http->Script(engine::HttpMethod::Get, Url(1), Reply("bytes", 200, 3));
    std::vector<std::string> done;
    auto& downloader = SimpleImageDownloader::Instance();
    downloader.Enqueue(Request(Url(1), done));
    downloader.Enqueue(Request(Url(1), done));  // still queued
    Frame(2);
    downloader.Enqueue(Request(Url(1), done));  // under way
    Frame(10);
    EXPECT_EQ(http->Requests().size(), 1u);
    EXPECT_THAT(done, testing::Each(Url(1) + ":bytes"));
    // Each also passes on an empty list; the size is what proves that the three callers were
    // answered.
    EXPECT_EQ(done.size(), 3u);
}

TEST_F(DownloaderTest, ErrorStatusCallsOnErrorOnly) {
    http->Script(engine::HttpMethod::Get, Url(2), Reply("nope", 500));
    std::vector<std::string> done, failed;
    SimpleImageDownloader::Instance().Enqueue(Request(Url(2), done, &failed));
    SimpleImageDownloader::Instance().Enqueue(Request(Url(2), done, &failed));
    Frame(5);
    EXPECT_TRUE(done.empty());
    // Both requests for the URL hear of the failure, not just the first.
    EXPECT_EQ(failed.size(), 2u);
}

TEST_F(DownloaderTest, APictureFromAHostTheSettingsDoNotNameFailsWithoutARequest) {
    std::vector<std::string> done, failed;
    // The host must match as a whole. In the second URL the part before the @ is user information
    // and the host is host.test; in the third, cdn.example is merely the beginning of a longer
    // host name.
    for (const std::string url : {"http://host.test/track.png?victim=eve", "https://cdn.example@host.test/a.png",
                                  "https://cdn.example.host.test/a.png"})
        SimpleImageDownloader::Instance().Enqueue(Request(url, done, &failed));
    Frame(5);
    EXPECT_TRUE(http->Requests().empty());
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(failed.size(), 3u);
    EXPECT_EQ(SimpleImageDownloader::Instance().ExecutingCount(), 0);
}

}  // namespace
