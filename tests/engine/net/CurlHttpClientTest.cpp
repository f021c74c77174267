/*
 * Tests the curl-backed HTTP client end to end over the loopback interface. An httplib server
 * records and answers ordinary requests, while a RawListener is used where the exact bytes on the
 * wire matter or where no answer should come. Start takes a request and a callback, and Poll,
 * called on the test's own thread, delivers the result; Run and Exchange wrap that cycle. Requests
 * that can't succeed are expected to end in the same callback, with an error text and status 0.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/net/Exchange.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/RawListener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using nettest::Exchange;
using nettest::MakeRequest;

class CurlHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Replies with the method and body size, such as "POST:5", so the reply shows what
        // arrived; the recorded request holds the headers and the body itself.
        auto echo = [this](const httplib::Request& request, httplib::Response& response) {
            server.Record(request);
            response.set_content(request.method + ":" + std::to_string(request.body.size()),
                                 "text/plain");
        };
        server.Routes().Get("/echo", echo).Post("/echo", echo).Put("/echo", echo).Delete("/echo", echo);
        server.Routes().Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content(ERROR_PAGE, "text/html");
        });
        server.Routes().Get("/latin", [](const httplib::Request&, httplib::Response& response) {
            // E9 and E8 are the accented letters in ISO-8859-1. Neither is valid UTF-8 where it
            // stands, so passing the bytes through unchanged would be noticed.
            response.set_content("Caf\xE9 cr\xE8me", "text/plain; charset=ISO-8859-1");
        });
        server.Routes().Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/landed");
        });
        server.Routes().Get("/landed", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("landed", "text/plain");
        });
        ASSERT_TRUE(server.Start());
    }

    // Runs one request to its end. A timeout in Wait is reported as a failure, but the result is
    // still returned, so the caller's own checks run too.
    HttpResult Run(HttpRequest request) {
        Exchange exchange(client, std::move(request));
        EXPECT_TRUE(exchange.Wait());
        return exchange.Result();
    }

    static constexpr const char* ERROR_PAGE = "<html><body><h1>Internal error</h1></body></html>";
    nettest::LoopbackServer server;
    // Declared after the server, so it is destroyed first, while the server is still there.
    CurlHttpClient client;
};

bool HasHeader(const nettest::SeenRequest& seen, const char* name) {
    return seen.headers.find(name) != seen.headers.end();
}

TEST_F(CurlHttpClientTest, EachVerbSendsItsBodyAsGiven) {
    // Five bytes, two of them zero, with the length given because a plain literal would end at the
    // first zero. A body handled as a C string would arrive as one byte.
    const std::string binary("\x01\0\x02\0\xFF", 5);
    struct Case {
        HttpMethod method;
        std::optional<std::string> body;
        std::optional<std::string> contentType;
    };
    const Case cases[] = {
        {HttpMethod::Get, std::nullopt, std::nullopt},
        {HttpMethod::Post, std::nullopt, std::nullopt},
        {HttpMethod::Post, binary, std::nullopt},
        {HttpMethod::Post, "{\"a\":1}", "application/json"},
        {HttpMethod::Put, std::nullopt, std::nullopt},
        {HttpMethod::Put, "put body", std::nullopt},
        {HttpMethod::Delete, std::nullopt, std::nullopt},
        {HttpMethod::Delete, binary, "application/octet-stream"},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(MethodName(c.method)) + (c.body ? " with body" : "");
        HttpRequest request = MakeRequest(c.method, server.Url("/echo"));
        // A case without a body leaves the field unset, which must still go out under the right
        // verb and arrive as 0 bytes.
        if (c.body) request.body = ToBytes(*c.body);
        if (c.contentType) request.headers.push_back({"Content-Type", *c.contentType});
        const HttpResult result = Run(std::move(request));

        EXPECT_TRUE(result.replyReceived) << name << ": " << result.error;
        EXPECT_EQ(result.status, 200) << name;
        const std::string size = std::to_string(c.body ? c.body->size() : 0);
        EXPECT_EQ(result.text, std::string(MethodName(c.method)) + ":" + size) << name;
        // The list grows over the whole loop, so the last entry is the one that belongs to this
        // case.
        const std::vector<nettest::SeenRequest> seen = server.Seen();
        ASSERT_FALSE(seen.empty()) << name;
        EXPECT_EQ(seen.back().method, MethodName(c.method)) << name;
        EXPECT_EQ(seen.back().body, c.body.value_or("")) << name;
        // Left alone, libcurl adds a form content type to a POST. The header must appear once when
        // the caller gave it and not at all otherwise.
        EXPECT_EQ(seen.back().headers.count("Content-Type"), c.contentType ? 1u : 0u) << name;
        if (c.contentType) {
            EXPECT_EQ(seen.back().headers.find("Content-Type")->second, *c.contentType) << name;
        }
        EXPECT_FALSE(HasHeader(seen.back(), "Expect")) << name;
    }
}

TEST_F(CurlHttpClientTest, LargePostGoesOutWhole) {
    std::string body(3 * 1024 * 1024, 'x');
    // Changes one byte in every 4099, a step that doesn't line up with usual buffer sizes, so a
    // block lost, repeated or out of place alters the comparison below.
    for (std::size_t i = 0; i < body.size(); i += 4099) body[i] = static_cast<char>(i % 251);
    HttpRequest request = MakeRequest(HttpMethod::Post, server.Url("/echo"));
    request.body = ToBytes(body);
    const HttpResult result = Run(std::move(request));

    EXPECT_EQ(result.status, 200) << result.error;
    ASSERT_EQ(server.Seen().size(), 1u);
    // libcurl can add "Expect: 100-continue" to large uploads and hold the body back until the
    // server answers, which costs time with servers that ignore it.
    EXPECT_FALSE(HasHeader(server.Seen()[0], "Expect"));
    EXPECT_FALSE(HasHeader(server.Seen()[0], "Content-Type"));
    // Compared as a bool so that a failure doesn't print 3 MiB twice.
    EXPECT_TRUE(server.Seen()[0].body == body);
}

// The server shows headers sorted by name, so order is checked on the raw request.
TEST_F(CurlHttpClientTest, HeadersGoOnTheWireInTheGivenOrder) {
    nettest::RawListener listener;
    std::string wire;
    // Serves from a second thread because Run polls on this one. The thread writes wire, so the
    // text may be read only after the join.
    std::thread serve([&] { wire = listener.ServeOnce("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n"); });
    HttpRequest request = MakeRequest(HttpMethod::Get, listener.Url("/q"));
    // Out of alphabetical order, with one empty value and one name used twice: sorting, dropping
    // or merging would change the block searched for below.
    request.headers = {{"X-Zulu", "1"}, {"X-Alpha", "two words"}, {"X-Empty", ""}, {"X-Alpha", "3"}};
    // Giving libcurl a body normally turns a request into a POST, so this also checks that the
    // verb stays GET.
    request.body = ToBytes("abc");
    const HttpResult result = Run(std::move(request));
    serve.join();

    EXPECT_EQ(result.status, 204) << result.error;
    const std::size_t headEnd = wire.find("\r\n\r\n");
    ASSERT_NE(headEnd, std::string::npos) << wire;
    // Keeps the line break of the last header, so that a pattern ending in one can match there
    // too.
    const std::string head = wire.substr(0, headEnd + 2);
    EXPECT_TRUE(head.starts_with("GET /q HTTP/1.1\r\n")) << head;
    EXPECT_NE(head.find("\r\nX-Zulu: 1\r\nX-Alpha: two words\r\nX-Empty:\r\nX-Alpha: 3\r\n"),
              std::string::npos)
        << head;
    EXPECT_EQ(wire.substr(headEnd + 4), "abc");
    // The leading line break ties the match to the start of a header line. libcurl sends an Accept
    // header by itself unless told not to.
    for (const char* absent : {"\r\nContent-Type", "\r\nExpect", "\r\nAccept", "\r\nUser-Agent"}) {
        EXPECT_EQ(head.find(absent), std::string::npos) << absent << " in " << head;
    }
}

TEST_F(CurlHttpClientTest, ErrorStatusStillBringsTheBodyAsText) {
    const HttpResult result = Run(MakeRequest(HttpMethod::Get, server.Url("/broken")));
    EXPECT_TRUE(result.replyReceived);
    EXPECT_EQ(result.status, 500);
    // A 500 is a reply like any other: the status tells of the error, and the page is handed over
    // both as text and as bytes.
    EXPECT_EQ(result.text, ERROR_PAGE);
    EXPECT_EQ(std::string(result.body.begin(), result.body.end()), ERROR_PAGE);
    // Looked up in lower case although the server writes "Content-Type", so the search must ignore
    // case.
    ASSERT_NE(FindHeader(result.headers, "content-type"), nullptr);
    EXPECT_EQ(FindHeader(result.headers, "content-type")->value, "text/html");
}

TEST_F(CurlHttpClientTest, ReplyTextFollowsTheDeclaredCharset) {
    const HttpResult result = Run(MakeRequest(HttpMethod::Get, server.Url("/latin")));
    // Each accented letter becomes two bytes in UTF-8, E9 turning into C3 A9, so 10 bytes of body
    // give 12 bytes of text.
    EXPECT_EQ(result.text, "Caf\xC3\xA9 cr\xC3\xA8me");
    EXPECT_EQ(result.body.size(), 10u);  // the bytes stay as they came
}

TEST_F(CurlHttpClientTest, RedirectsAreFollowedOnlyWhenAsked) {
    for (bool follow : {false, true}) {
        HttpRequest request = MakeRequest(HttpMethod::Get, server.Url("/moved"));
        request.followRedirects = follow;
        const HttpResult result = Run(std::move(request));
        // 302 is what set_redirect answers with by default; when not followed, that reply is the
        // final result.
        EXPECT_EQ(result.status, follow ? 200 : 302) << follow;
        EXPECT_EQ(result.text, follow ? "landed" : "") << follow;
        // Only the final reply's headers are kept.
        EXPECT_EQ(FindHeader(result.headers, "Location") != nullptr, !follow) << follow;
    }
}

TEST_F(CurlHttpClientTest, NoReplyEndsAsAConnectionFailure) {
    nettest::RawListener silent;
    int refusedPort = 0;
    {
        // Binding a port and letting it go gives a number on which nothing listens, so a
        // connection is refused at once.
        nettest::RawListener closed;
        refusedPort = closed.Port();
    }
    struct Case {
        const char* name;
        std::string url;
        double timeoutSeconds;
    };
    const Case cases[] = {
        {"refused port", "http://127.0.0.1:" + std::to_string(refusedPort) + "/", 1.0},
        {"stalled server", silent.Url("/"), 0.2},
        // libcurl reads a limit of 0 ms as none at all.
        {"limit under a millisecond", silent.Url("/"), 0.0001},
        {"not the web", "file:///etc/hostname", 1.0},
        {"malformed URL", "http://", 1.0},
    };
    for (const Case& c : cases) {
        HttpRequest request = MakeRequest(HttpMethod::Get, c.url);
        request.timeoutSeconds = c.timeoutSeconds;
        const auto began = std::chrono::steady_clock::now();
        const HttpResult result = Run(std::move(request));
        // Above the longest limit, 1 s, with room for a slow machine. A limit that was ignored or
        // rounded to none would keep the request waiting on the silent listener and miss this
        // bound.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(1500)) << c.name;
        EXPECT_FALSE(result.replyReceived) << c.name;
        EXPECT_FALSE(result.cancelled) << c.name;
        EXPECT_EQ(result.status, 0) << c.name;
        EXPECT_TRUE(result.body.empty() && result.text.empty()) << c.name;
        EXPECT_FALSE(result.error.empty()) << c.name;
    }
}

// A header that could end its line early would let a value smuggle in headers of its own.
TEST_F(CurlHttpClientTest, MalformedHeadersAreNeverSent) {
    const HttpHeader cases[] = {
        {"", "value"},
        {"Two Words", "value"},
        {"X-Colon:", "value"},
        {"X-Injected", "a\r\nX-Admin: 1"},
        {"X-Newline", "a\nb"},
        {"X-Nul", std::string("a\0b", 3)},
    };
    for (const HttpHeader& header : cases) {
        HttpRequest request = MakeRequest(HttpMethod::Get, server.Url("/echo"));
        // A good header goes first, so the test also shows that one bad entry fails the whole
        // request and isn't just left out.
        request.headers = {{"X-Fine", "1"}, header};
        const HttpResult result = Run(std::move(request));
        EXPECT_FALSE(result.replyReceived) << header.name;
        EXPECT_NE(result.error.find("header"), std::string::npos) << result.error;
    }
    // The echo route records every visit, so an empty list means that none of these requests
    // reached the server.
    EXPECT_TRUE(server.Seen().empty());
}

TEST_F(CurlHttpClientTest, CallbackRunsOnceFromPollAndMayStartAnother) {
    int firstCalls = 0;
    // Optional because the second exchange is created inside the first callback, while the client
    // is still within Poll.
    std::optional<Exchange> second;
    client.Start(MakeRequest(HttpMethod::Get, server.Url("/echo")), [&](HttpResult result) {
        ++firstCalls;
        EXPECT_EQ(result.status, 200);
        second.emplace(client, MakeRequest(HttpMethod::Post, server.Url("/echo")));
    });
    EXPECT_EQ(firstCalls, 0);  // never from inside Start

    HttpRequest rejected = MakeRequest(HttpMethod::Get, server.Url("/echo"));
    // An empty header name is refused without any network traffic, which makes it the likeliest
    // request to call back too early.
    rejected.headers = {{"", "x"}};
    Exchange early(client, std::move(rejected));
    EXPECT_EQ(early.Calls(), 0);  // not even a request that fails at once

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The second exchange doesn't exist until the first callback has run, so it is tested before
    // use. The deadline keeps a lost callback from hanging the test.
    while (!(second && second->Calls() > 0) && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(second && second->Calls() > 0) << "the second request was answered within 2 s";
    // Twenty more polls give a repeated callback the chance to show up in the counts below.
    second->PollMore(20);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second->Calls(), 1);
    EXPECT_EQ(second->Result().text, "POST:0");
    EXPECT_EQ(early.Calls(), 1);
}

TEST_F(CurlHttpClientTest, CancelledRequestCallsBackOnceAsCancelled) {
    nettest::RawListener silent;
    Exchange exchange(client, MakeRequest(HttpMethod::Get, silent.Url("/")));
    // Nothing answers on this listener, so after three polls the request must still be waiting.
    exchange.PollMore(3);
    EXPECT_TRUE(exchange.Handle().IsPending());
    exchange.Handle().Cancel();
    exchange.PollMore(1);
    EXPECT_EQ(exchange.Calls(), 1);
    EXPECT_TRUE(exchange.Result().cancelled);
    EXPECT_FALSE(exchange.Result().replyReceived);
    EXPECT_FALSE(exchange.Handle().IsPending());

    // A second cancel on a finished request must neither call back again nor change the result.
    exchange.Handle().Cancel();
    exchange.PollMore(3);
    EXPECT_EQ(exchange.Calls(), 1);
}

TEST_F(CurlHttpClientTest, CancelAfterTheReplyChangesNothing) {
    Exchange exchange(client, MakeRequest(HttpMethod::Get, server.Url("/echo")));
    ASSERT_TRUE(exchange.Wait());
    // The callback has already run, so the cancel comes too late and the result must keep its
    // status and stay uncancelled.
    exchange.Handle().Cancel();
    exchange.PollMore(3);
    EXPECT_EQ(exchange.Calls(), 1);
    EXPECT_FALSE(exchange.Result().cancelled);
    EXPECT_EQ(exchange.Result().status, 200);
}

TEST_F(CurlHttpClientTest, ClientDestroyedWithRequestsOutCallsNobody) {
    nettest::RawListener silent;
    int calls = 0;
    HttpRequestHandle handle;
    {
        CurlHttpClient doomed;
        handle = doomed.Start(MakeRequest(HttpMethod::Get, silent.Url("/")), [&](HttpResult) { ++calls; });
        // One poll gets the request going, so the client is destroyed with a transfer in progress
        // and not just a queued one.
        doomed.Poll();
    }
    handle.Cancel();  // outliving its client is harmless
    // Destroying the client drops the callback altogether, without even a cancelled result, so a
    // callback may not be relied on for cleanup once its client is gone.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle.IsPending());
}

}  // namespace
}  // namespace engine
