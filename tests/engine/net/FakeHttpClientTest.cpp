/*
 * Checks a client that answers from prepared replies: which source a reply comes from, at which
 * poll it arrives, and what is recorded or written to disk. Each test builds its own client,
 * starts requests on it, mostly through Exchange, and then polls by hand, so that a count of polls
 * takes the place of time. Exchanges made on one client share it, so polling through one of them
 * moves the others on as well.
 */
#include "engine/net/FakeHttpClient.h"

#include "engine/net/Exchange.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using nettest::Exchange;
using nettest::MakeRequest;

TEST(FakeHttpClientTest, ReplyComesFromScriptThenHandlerThenQueue) {
    FakeHttpClient client;
    client.Script(HttpMethod::Get, "http://x/a", FakeReply::Text("scripted"));
    // Returning nullopt passes the request on to the queue, so only the URL with "/h" gets the
    // 201.
    client.SetHandler([](const HttpRequest& request) -> std::optional<FakeReply> {
        if (request.url.find("/h") == std::string::npos) return std::nullopt;
        return FakeReply::Text("handled " + std::string(MethodName(request.method)), 201);
    });
    client.Queue(FakeReply::Text("first queued"));
    FakeReply down;
    down.connectionFailure = true;
    client.Queue(down);

    struct Case {
        HttpMethod method;
        const char* url;
        int status;  // 0: no reply
        const char* text;
    };
    // The order of the rows matters, because queued replies are used up: the POST takes the first
    // one, the GET for /b takes the failure, and the DELETE then finds the queue empty.
    const Case cases[] = {
        {HttpMethod::Get, "http://x/a", 200, "scripted"},
        {HttpMethod::Post, "http://x/a", 200, "first queued"},  // the script is for GET only
        {HttpMethod::Put, "http://x/h", 201, "handled PUT"},
        {HttpMethod::Get, "http://x/a", 200, "scripted"},  // scripts answer every time
        {HttpMethod::Get, "http://x/b", 0, ""},            // the queued failure
        {HttpMethod::Delete, "http://x/c", 0, ""},         // nothing left: no reply
    };
    for (const Case& c : cases) {
        Exchange exchange(client, MakeRequest(c.method, c.url));
        // Starting a request must not run its callback; the result comes with the next poll.
        EXPECT_EQ(exchange.Calls(), 0) << c.url;
        client.Poll();
        EXPECT_EQ(exchange.Calls(), 1) << c.url;
        EXPECT_EQ(exchange.Result().status, c.status) << c.url;
        EXPECT_EQ(exchange.Result().replyReceived, c.status != 0) << c.url;
        EXPECT_EQ(exchange.Result().text, c.text) << c.url;
    }
    // A queued failure and a request without a reply both end with status 0, so the error text has
    // to tell them apart by naming the method and URL.
    Exchange unscripted(client, MakeRequest(HttpMethod::Delete, "http://x/c"));
    client.Poll();
    EXPECT_NE(unscripted.Result().error.find("DELETE http://x/c"), std::string::npos);
}

TEST(FakeHttpClientTest, DelayHoldsTheReplyForThatManyPolls) {
    FakeHttpClient client;
    for (int delay : {0, 1, 3}) {
        FakeReply reply = FakeReply::Text("late");
        reply.delayPolls = delay;
        client.Queue(reply);
        Exchange exchange(client, MakeRequest(HttpMethod::Get, "http://x/"));
        // With a delay of 3, three polls leave the count at 0 and the fourth brings the reply;
        // with a delay of 0 the first poll does.
        exchange.PollMore(delay);
        EXPECT_EQ(exchange.Calls(), 0) << delay;
        exchange.PollMore(1);
        EXPECT_EQ(exchange.Calls(), 1) << delay;
        exchange.PollMore(3);
        EXPECT_EQ(exchange.Calls(), 1) << delay;
    }
}

TEST(FakeHttpClientTest, RequestsAreRecordedAsGiven) {
    FakeHttpClient client;
    HttpRequest request = MakeRequest(HttpMethod::Delete, "http://x/item?id=1");
    // The repeated name and the unsorted order would be lost in a container that sorts or merges
    // headers, and the comparison below would then fail.
    request.headers = {{"Zeta", "1"}, {"Alpha", "2"}, {"Zeta", "3"}};
    // The length is given because a view made from the literal alone would end at the NUL and hold
    // just "a".
    request.body = ToBytes(std::string_view("a\0b", 3));
    // The copy is taken before the move below, which may leave `request` empty.
    const HttpRequest given = request;
    Exchange exchange(client, std::move(request));
    Exchange second(client, MakeRequest(HttpMethod::Get, "http://x/next"));

    // Nothing has been polled yet, so requests have to be recorded when they are started, not when
    // they are answered.
    ASSERT_EQ(client.Requests().size(), 2u);
    const HttpRequest& seen = client.Requests()[0];
    EXPECT_EQ(seen.method, given.method);
    EXPECT_EQ(seen.url, given.url);
    EXPECT_EQ(seen.headers, given.headers);
    EXPECT_EQ(seen.body, given.body);
    EXPECT_EQ(client.Requests()[1].url, "http://x/next");
}

TEST(FakeHttpClientTest, CancelAndMalformedHeadersEndAsTheRealClientDoes) {
    FakeHttpClient client;
    FakeReply slow = FakeReply::Text("never seen");
    // Long enough that the request is still pending after the single poll that comes before
    // Cancel.
    slow.delayPolls = 5;
    client.Script(HttpMethod::Get, "http://x/", slow);

    Exchange cancelled(client, MakeRequest(HttpMethod::Get, "http://x/"));
    HttpRequest bad = MakeRequest(HttpMethod::Get, "http://x/");
    // The line break inside the value would split this header in two on the wire, so the request
    // has to fail with an error about the header.
    bad.headers = {{"X-Split", "a\r\nb: c"}};
    Exchange rejected(client, std::move(bad));
    client.Poll();
    cancelled.Handle().Cancel();
    // Ten polls go past the delay of 5, so a reply that survived the cancel would show up as a
    // second call or as text.
    cancelled.PollMore(10);

    EXPECT_EQ(cancelled.Calls(), 1);
    EXPECT_TRUE(cancelled.Result().cancelled);
    EXPECT_EQ(cancelled.Result().text, "");
    EXPECT_EQ(rejected.Calls(), 1);
    EXPECT_FALSE(rejected.Result().replyReceived);
    EXPECT_NE(rejected.Result().error.find("header"), std::string::npos);
}

TEST(FakeHttpClientTest, CallbackStartingARequestIsAnsweredAtALaterPoll) {
    FakeHttpClient client;
    client.Script(HttpMethod::Get, "http://x/", FakeReply::Text("ok"));
    std::unique_ptr<Exchange> chained;
    client.Start(MakeRequest(HttpMethod::Get, "http://x/"),
                 [&](HttpResult) { chained = std::make_unique<Exchange>(client, MakeRequest(HttpMethod::Get, "http://x/")); });
    // This poll runs the callback, which starts the chained request while the client is still
    // inside Poll. That request must wait for the next poll and not be answered in the same pass.
    client.Poll();
    ASSERT_NE(chained, nullptr);
    EXPECT_EQ(chained->Calls(), 0);
    client.Poll();
    EXPECT_EQ(chained->Calls(), 1);
}

TEST(FakeHttpClientTest, DownloadsWriteOnlySuccessfulBodies) {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array.
    char pattern[] = "/tmp/huddle-fake-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    FakeHttpClient client;
    client.Script(HttpMethod::Get, "http://x/ok", FakeReply::Text("fresh bytes"));
    client.Script(HttpMethod::Get, "http://x/gone", FakeReply::Text("missing", 404));
    struct Case {
        const char* url;
        const char* expected;  // the file's content afterwards
    };
    for (const Case& c : {Case{"http://x/ok", "fresh bytes"}, Case{"http://x/gone", "old"}}) {
        const fs::path target = folder / "file.bin";
        // Each round starts from "old": the 200 must replace it and the 404 must leave it alone.
        // The unnamed stream closes at the end of the statement, so the content is on disk before
        // the request starts.
        std::ofstream(target) << "old";
        HttpRequest request = MakeRequest(HttpMethod::Get, c.url);
        request.downloadPath = target.string();
        Exchange exchange(client, std::move(request));
        client.Poll();
        EXPECT_TRUE(exchange.Result().body.empty()) << c.url;
        std::ifstream in(target);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.expected) << c.url;
        // One entry means that only the target is there, with no temporary file left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << c.url;
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace engine
