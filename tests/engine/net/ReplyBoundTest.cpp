/*
 * Checks the limit on reply size against a real server on the loopback address. The fixture sets
 * up two routes that send the same bytes, one announcing the length and one streaming in chunks,
 * and the test asks them for sizes on either side of the limit. A reply within the limit must
 * arrive whole, in memory or in its file. One past it must give no status, no body and an error
 * that says so.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/net/Exchange.h"
#include "engine/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <stdlib.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using nettest::Exchange;
using nettest::MakeRequest;

// 1 MiB, both the largest block a handler writes at once and the unit of the `mb` parameter.
constexpr std::size_t CHUNK = 1 << 20;

// Replies past the bound a request is held to end as connection failures, whether the length
// is announced or only counted as the body streams in; no download file is left.
class ReplyBoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/huddle-bound-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        // ?mb=N: N MiB, with a Content-Length; /stream: the same without one.
        for (const char* path : {"/sized", "/stream"}) {
            const bool sized = std::string(path) == "/sized";
            // `sized` is captured by value because the handler runs on a server thread after this
            // loop has ended.
            server.Routes().Get(path, [sized](const httplib::Request& request, httplib::Response& response) {
                const std::size_t total = std::stoul(request.get_param_value("mb")) * CHUNK;
                // A sized reply ends at its length; a chunked one says when it is done.
                auto provide = [total, sized](std::size_t offset, httplib::DataSink& sink) {
                    // For mb=3 the blocks start at 0, 1 and 2 MiB; the third reaches the total,
                    // and that is when a chunked reply calls done().
                    const std::string block(std::min(CHUNK, total - offset), 'x');
                    sink.write(block.data(), block.size());
                    if (!sized && offset + block.size() >= total) sink.done();
                    return true;
                };
                if (sized) {
                    response.set_content_provider(total, "application/octet-stream",
                                                  [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                                      return provide(offset, sink);
                                                  });
                } else {
                    response.set_chunked_content_provider(
                        "application/octet-stream", [provide, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                            const bool more = provide(sent, sink);
                            // The position is kept here, starting from 0 for each request. Adding
                            // a whole CHUNK matches what was written, since totals are multiples
                            // of it.
                            sent += CHUNK;
                            return more;
                        });
                }
            });
        }
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override { fs::remove_all(folder); }

    // Members are destroyed in reverse order, so the client is gone before the server stops and
    // joins its thread.
    nettest::LoopbackServer server;
    CurlHttpClient client;
    fs::path folder;
};

struct BoundCase {
    const char* name;
    const char* path;
    int megabytes;
    bool toFile;
    // With nullopt the default applies: 32 MiB in memory or 256 MiB for a download, as the end of
    // the test checks.
    std::optional<std::uint64_t> expected;  // the caller's own bound
    bool received;
};

TEST_F(ReplyBoundTest, RepliesPastTheirBoundFailAsConnectionFailures) {
    // The limit itself is still allowed: 32 MiB passes in memory and 33 fails, and with a bound of
    // 2 MiB (2u << 20, or 2097152 bytes) a file of 2 MiB passes and one of 3 fails.
    const BoundCase cases[] = {
        {"in memory, announced, one past 32 MiB", "/sized", 33, false, std::nullopt, false},
        {"in memory, streamed, one past 32 MiB", "/stream", 33, false, std::nullopt, false},
        {"in memory, 32 MiB", "/stream", 32, false, std::nullopt, true},
        {"to a file, past the size expected", "/stream", 3, true, 2u << 20, false},
        {"to a file, announced past the size expected", "/sized", 3, true, 2u << 20, false},
        {"to a file, within the size expected", "/stream", 2, true, 2u << 20, true},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request = MakeRequest(HttpMethod::Get, server.Url(c.path) + "?mb=" + std::to_string(c.megabytes));
        request.timeoutSeconds = 30;
        request.maxReplyBytes = c.expected;
        const fs::path target = folder / "download.bin";
        if (c.toFile) request.downloadPath = target.string();
        Exchange exchange(client, request);
        // Waits as long as the request's own timeout, since the default of two seconds could be
        // too short for 33 MiB.
        ASSERT_TRUE(exchange.Wait(std::chrono::seconds(30)));
        const HttpResult& result = exchange.Result();
        EXPECT_EQ(result.replyReceived, c.received) << result.error;
        if (c.received) {
            EXPECT_EQ(c.toFile ? fs::file_size(target) : result.body.size(),
                      static_cast<std::uintmax_t>(c.megabytes) * CHUNK);
        } else {
            EXPECT_EQ(result.status, 0);
            EXPECT_TRUE(result.body.empty());
            EXPECT_NE(result.error.find("larger than"), std::string::npos) << result.error;
            EXPECT_TRUE(fs::is_empty(folder)) << "no file, no temporary";
        }
        // The check for an empty folder in later rows relies on this removal.
        fs::remove(target);
    }
    EXPECT_EQ(ReplyBytesLimit(MakeRequest(HttpMethod::Get, "http://x.test/")), 32u << 20);
    HttpRequest download = MakeRequest(HttpMethod::Get, "http://x.test/");
    download.downloadPath = "/tmp/x";
    EXPECT_EQ(ReplyBytesLimit(download), 256u << 20);
}

}  // namespace
}  // namespace engine
