/*
 * Checks downloads that go to a file, against a loopback server and raw listeners that fail on
 * purpose. A request carries the target path, Exchange runs it on the client, and the tests then
 * look at both the result and the folder. The rule under test is all or nothing: the target name
 * holds the complete new body or whatever was there before, and no temporary stays behind. SetUp
 * makes a new folder for every test and TearDown removes it.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/net/Exchange.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/RawListener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <stdlib.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using nettest::Exchange;
using nettest::MakeRequest;

constexpr std::size_t FULL_SIZE = 200000;

std::string Payload() {
    std::string payload(FULL_SIZE, '\0');
    // The pattern 0, 7, 14 and so on goes through all 256 byte values before it repeats, so zero
    // bytes and line ends are included and any text conversion would show.
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 7 % 256);
    return payload;
}

std::string ReadPayloadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const fs::path& path, const std::string& content) {
    // The unnamed stream is closed at the end of the statement, so the content is on disk when
    // this returns.
    std::ofstream(path, std::ios::binary) << content;
}

class CurlDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/huddle-download-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        target = folder / "image.png";
        server.Routes().Get("/whole", [this](const httplib::Request& request, httplib::Response& response) {
            server.Record(request);
            response.set_content(Payload(), "image/png");
        });
        // Promises the whole payload, sends half of it, then drops the connection.
        server.Routes().Get("/cut", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(
                FULL_SIZE, "image/png", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // The first call, at offset 0, writes 100000 bytes. The next comes with offset
                    // 100000, and returning false there ends the transfer early.
                    if (offset >= FULL_SIZE / 2) return false;
                    const std::string half = Payload().substr(0, FULL_SIZE / 2);
                    return sink.write(half.data(), half.size());
                });
        });
        server.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("<html>not found</html>", "text/html");
        });
        ASSERT_TRUE(server.Start());
    }

    void TearDown() override { fs::remove_all(folder); }

    HttpRequest Download(std::string url, const fs::path& path) const {
        HttpRequest request = MakeRequest(HttpMethod::Get, std::move(url));
        request.downloadPath = path.string();
        request.timeoutSeconds = 1.0;
        return request;
    }

    // Names in the folder, so a temporary left behind shows up.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    }

    nettest::LoopbackServer server;
    CurlHttpClient client;
    fs::path folder;
    fs::path target;
};

TEST_F(CurlDownloadTest, WholeBodyLandsUnderItsName) {
    // The download must replace an existing file, not fail on it or append to it.
    WriteFile(target, "an older copy");
    Exchange exchange(client, Download(server.Url("/whole"), target));
    ASSERT_TRUE(exchange.Wait());
    EXPECT_EQ(exchange.Result().status, 200) << exchange.Result().error;
    // The bytes went to the file, so none are kept in memory.
    EXPECT_TRUE(exchange.Result().body.empty());
    // Compared as a bool so that a failure doesn't print two payloads of 200000 bytes.
    EXPECT_TRUE(ReadPayloadFile(target) == Payload());
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"image.png"});
}

// A body cut short, by a dropped connection or a reply shorter than its Content-Length, or
// an error reply: no file under the target name, the earlier file untouched, no temporary left.
TEST_F(CurlDownloadTest, FailedDownloadLeavesNoFileBehind) {
    // Promises 1000 bytes and sends 400.
    const std::string shortReply = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(400, 'p');
    struct Case {
        const char* name;
        std::string path;  // on the loopback server; empty: the raw short reply
        int status;
    };
    const Case cases[] = {
        {"connection dropped halfway", "/cut", 0},
        {"shorter than its length", "", 0},
        {"not found", "/missing", 404},
    };
    for (const Case& c : cases) {
        for (bool earlierFile : {false, true}) {
            const std::string name = std::string(c.name) + (earlierFile ? ", over a file" : "");
            fs::remove(target);
            if (earlierFile) WriteFile(target, "earlier");
            nettest::RawListener raw;
            std::thread serve;
            // The listener answers from its own thread because the client is polled on this one.
            if (c.path.empty()) serve = std::thread([&] { raw.ServeOnce(shortReply); });
            Exchange exchange(client, Download(c.path.empty() ? raw.Url("/") : server.Url(c.path), target));
            // A failed wait must not leave the function here: destroying a thread that hasn't been
            // joined ends the program, and the join comes next.
            EXPECT_TRUE(exchange.Wait()) << name;
            if (serve.joinable()) serve.join();

            EXPECT_EQ(exchange.Result().status, c.status) << name;
            // A 404 is a complete reply and counts as received, though its page must not reach the
            // target. A broken transfer counts as no reply, with status 0.
            EXPECT_EQ(exchange.Result().replyReceived, c.status != 0) << name;
            EXPECT_EQ(fs::exists(target), earlierFile) << name;
            if (earlierFile) {
                EXPECT_EQ(ReadPayloadFile(target), "earlier") << name;
            }
            EXPECT_EQ(FolderNames().size(), earlierFile ? 1u : 0u) << name;
        }
    }
}

TEST_F(CurlDownloadTest, CancelledDownloadRemovesItsTemporary) {
    nettest::RawListener silent;
    Exchange exchange(client, Download(silent.Url("/"), target));
    // Polls a little so the request is under way before it is cancelled; nothing serves this
    // listener, so it can't finish by itself.
    exchange.PollMore(2);
    exchange.Handle().Cancel();
    // Cancelling is reported through a later poll, so one more is needed before the result can be
    // read.
    exchange.PollMore(1);
    EXPECT_TRUE(exchange.Result().cancelled);
    EXPECT_TRUE(FolderNames().empty());
}

TEST_F(CurlDownloadTest, UnwritablePathFailsWithoutFetching) {
    // The first path has a missing parent folder, the second names a folder and no file.
    const std::string paths[] = {(folder / "no-such-folder" / "x.png").string(), folder.string() + "/"};
    for (const std::string& path : paths) {
        Exchange exchange(client, Download(server.Url("/whole"), path));
        ASSERT_TRUE(exchange.Wait()) << path;
        EXPECT_FALSE(exchange.Result().replyReceived) << path;
        EXPECT_FALSE(exchange.Result().error.empty()) << path;
    }
    // The /whole route records its visits, so an empty list shows that the path was refused before
    // any request went out.
    EXPECT_TRUE(server.Seen().empty());
}

}  // namespace
}  // namespace engine
