/*
 * Checks what the HTTP transport puts on a request for each verb and what it hands back for
 * replies, error pages and lost connections. Tests with the fake client look at the recorded
 * request or script a reply; those that need real traffic use the devserver, and one reads the raw
 * bytes through a listener on its own thread. Calls that need an answer go through Reply, which
 * steps frames until the callback has run. The last test covers the multipart boundary and body
 * builders directly, without sending.
 */
#include "NetFixture.h"

#include "src/net/APIHandlerNativeAndroid.h"

#include "engine/formats/Bytes.h"

#include "engine/net/RawListener.h"

#include <regex>
#include <thread>

namespace game::testing {
namespace {

using engine::FakeReply;
using engine::HttpMethod;

// Content-Length has to equal the size of the body, here the 2 bytes of "{}", so the two must be
// changed together.
const std::string OK_REPLY = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";

class TransportTest : public NetTest {
protected:
    APIHandlerNativeAndroid& transport() { return *api().nativeAPIHandler; }
    // The reply text of one verb call, once it has come.
    std::optional<std::string> Reply(const std::function<void(APIHandlerNativeAndroid::ResponseData)>& send) {
        // Stays without a value if the callback never runs, which keeps that case apart from a
        // callback that delivers empty text.
        std::optional<std::string> text;
        int calls = 0;
        send([&](std::string reply) {
            ++calls;
            text = std::move(reply);
        });
        EXPECT_TRUE(StepUntil([&] { return calls > 0; })) << "the request was answered";
        // A few more frames give a second, unwanted callback the chance to show up before the
        // count is checked.
        StepFrames(3);
        EXPECT_EQ(calls, 1);
        return text;
    }
};

// One row of the verb table: the call to make and what the recorded request must then contain. The
// name is printed when a check fails.
struct VerbCase {
    const char* name;
    HttpMethod method;
    std::string data;
    // False for GET even though the test passes a content type to that call as well, which shows
    // that the argument is dropped.
    bool sendsContentType;
    // Tells a missing body from an empty one: with empty data the request must have no body at
    // all.
    bool sendsBody;
};

TEST_F(TransportTest, EveryVerbSendsItsBodyAndContentTypeWithAMinuteLimit) {
    UseFakeClient();
    const std::vector<VerbCase> cases = {
        {"GET ignores the content type", HttpMethod::Get, "", false, false},
        {"POST with data", HttpMethod::Post, "{\"a\":1}", true, true},
        {"POST without data", HttpMethod::Post, "", true, false},
        {"PUT without data", HttpMethod::Put, "", true, false},
        {"PUT with data", HttpMethod::Put, "x", true, true},
        {"DELETE with data", HttpMethod::Delete, "{\"id\":7}", true, true},
        {"DELETE without data", HttpMethod::Delete, "", true, false},
    };
    for (const VerbCase& c : cases) {
        const std::size_t before = fake->Requests().size();
        const std::string url = std::string(FAKE_BASE) + "/verb";
        auto ignore = [](std::string) {};
        switch (c.method) {
            case HttpMethod::Get: transport().Get(url, "application/json", std::nullopt, ignore); break;
            case HttpMethod::Post: transport().Post(url, c.data, "application/json", std::nullopt, true, ignore); break;
            case HttpMethod::Put: transport().Put(url, c.data, "application/json", std::nullopt, true, ignore); break;
            case HttpMethod::Delete: transport().Delete(url, c.data, "application/json", std::nullopt, ignore); break;
        }
        // No frame is stepped between the call and this check, so the request must reach the
        // client within the call itself.
        ASSERT_EQ(fake->Requests().size(), before + 1) << c.name;
        const engine::HttpRequest& sent = fake->Requests().back();
        EXPECT_EQ(sent.method, c.method) << c.name;
        EXPECT_EQ(sent.timeoutSeconds, 60.0) << c.name;
        EXPECT_EQ(engine::FindHeader(sent.headers, "Content-Type") != nullptr, c.sendsContentType) << c.name;
        EXPECT_EQ(sent.body.has_value(), c.sendsBody) << c.name;
        // Reading the optional body is valid only when one is expected and present.
        if (c.sendsBody) {
            EXPECT_EQ(engine::ToText(*sent.body), c.data) << c.name;
        }
    }
    // Multipart requests have the same limit.
    transport().MultipartPost(std::string(FAKE_BASE) + "/form", FormFields{{"a", "b"}}, {}, "", "", std::nullopt,
                              true, [](std::string) {});
    EXPECT_EQ(fake->Requests().back().timeoutSeconds, 60.0);
}

// The caller's "content-type" matches the transport's own header regardless of case. It replaces
// the value but keeps the first place and the original spelling; the header with the empty name is
// left out and b stays ahead of a.
TEST_F(TransportTest, HeadersKeepTheirOrderSkipEmptyNamesAndMayReplaceTheContentType) {
    UseFakeClient();
    const std::string url = std::string(FAKE_BASE) + "/h";
    transport().Post(url, "x", "application/json",
                     HeaderDictionary{{"b", "2"}, {"", "dropped"}, {"a", "1"}, {"content-type", "text/plain"}}, true,
                     [](std::string) {});
    EXPECT_EQ(fake->Requests().back().headers,
              (std::vector<engine::HttpHeader>{{"Content-Type", "text/plain"}, {"b", "2"}, {"a", "1"}}));

    // A GET without caller headers carries none, again ignoring the content type.
    transport().Get(url, "application/json", std::nullopt, [](std::string) {});
    EXPECT_TRUE(fake->Requests().back().headers.empty());
}

// A status of 404 or 500 does not turn the body into an error: the caller gets the text and has to
// judge it. A failed connection still runs the callback, with empty text.
TEST_F(TransportTest, AnyHttpReplyIsItsTextAndOnlyNoReplyIsEmpty) {
    UseFakeClient();
    const std::string url = std::string(FAKE_BASE) + "/r";
    fake->Script(HttpMethod::Get, url + "/500", FakeReply::Text("<html><body>Internal error</body></html>", 500));
    fake->Script(HttpMethod::Get, url + "/404", FakeReply::Text("{\"status\":404}", 404));
    FakeReply failure;
    failure.connectionFailure = true;
    fake->Script(HttpMethod::Get, url + "/down", failure);

    auto get = [&](const std::string& path) {
        // The callback is generic because Reply passes its own function, which is moved on into
        // the transport.
        return Reply([&](auto done) { transport().Get(url + path, "", std::nullopt, std::move(done)); });
    };
    EXPECT_EQ(get("/500"), "<html><body>Internal error</body></html>");
    EXPECT_EQ(get("/404"), "{\"status\":404}");
    EXPECT_EQ(get("/down"), "");
}

// Same rule as for the scripted replies, this time with a 500 page sent over a real connection.
TEST_F(TransportTest, HtmlErrorPageOnTheWireReachesTheCaller) {
    StartDevServer();
    server->Handle("GET", "/broken", [](const devserver::DevRequest&, nlohmann::ordered_json&) {
        devserver::DevReply reply;
        reply.status = 500;
        reply.contentType = "text/html";
        reply.body = "<html><h1>500 Internal Server Error</h1></html>";
        return reply;
    });
    const std::string url = "http://127.0.0.1:" + std::to_string(server->Port()) + "/broken";
    EXPECT_EQ(Reply([&](auto done) { transport().Get(url, "", std::nullopt, std::move(done)); }),
              "<html><h1>500 Internal Server Error</h1></html>");
}

TEST_F(TransportTest, MultipartBodyIsExactOnTheWire) {
    StartDevServer();
    // The listener returns the request as raw text, which the exact comparison of the delimiters
    // and line ends below needs.
    nettest::RawListener listener;
    ASSERT_NE(listener.Port(), 0);
    std::string received;
    // ServeOnce waits for the connection, so it runs beside the main thread, which has to keep
    // stepping frames for the request to go out.
    std::thread serve([&] { received = listener.ServeOnce(OK_REPLY); });
    // Contains quotes, backslashes and UTF-8 bytes, all of which must appear in the part
    // unchanged. Unlike the text used for signing, form values are not escaped.
    const std::string attributes = "{\"nick_name\":\"Zo\xC3\xAB \\\"Z\\\"\"}";
    const FormFields fields = {{"attributes", attributes}, {"", "skipped"}, {"referral_user", "c-42"}};
    const engine::Bytes file = engine::ToBytes("PNG-BYTES");
    const auto text = Reply([&](auto done) {
        transport().MultipartPut(listener.Url("/form"), fields, file, "image/png", "profile_picture",
                                 HeaderDictionary{{"appid", "x"}}, true, std::move(done));
    });
    // The thread writes the received text, so it must have ended before that is read. Joining
    // ahead of the ASSERTs also matters because destroying a running std::thread would end the
    // program.
    serve.join();
    EXPECT_EQ(text, "{}");

    const std::size_t headEnd = received.find("\r\n\r\n");
    ASSERT_NE(headEnd, std::string::npos) << received;
    const std::string head = received.substr(0, headEnd);
    // Skips the 4 bytes of the blank line that ends the head.
    const std::string body = received.substr(headEnd + 4);
    EXPECT_TRUE(head.starts_with("PUT /form HTTP/1.1\r\n")) << head;
    std::smatch match;
    // The match refers into the head string, which therefore has to be a named variable that lives
    // as long as the match is used.
    ASSERT_TRUE(std::regex_search(head, match, std::regex("\r\nContent-Type: multipart/form-data; boundary=(-{27}[0-9a-f]+)\r\n")))
        << head;
    const std::string b = match[1];
    // In the body each delimiter is "--" followed by the boundary from the header. The field with
    // the empty name leaves no part, and the closing delimiter ends in "--" with no line break
    // after it.
    EXPECT_EQ(body, "--" + b + "\r\nContent-Disposition: form-data; name=\"attributes\"\r\n\r\n" + attributes +
                        "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"referral_user\"\r\n\r\nc-42\r\n--" + b +
                        "--");
    EXPECT_EQ(received.find("PNG-BYTES"), std::string::npos) << "no file part is ever sent";
    EXPECT_NE(head.find("\r\nappid: x"), std::string::npos);
}

TEST_F(TransportTest, BoundaryIsTheTickCountInHexAndAvoidsTheFormValues) {
    // 2024-01-01 00:00 in ticks of 100 ns since 0001-01-01.
    constexpr std::uint64_t TICKS = 638396640000000000ULL;
    // 27 hyphens come first, then the ticks in lower-case hex without leading zeros, so zero ticks
    // give a single "0".
    EXPECT_EQ(APIHandlerNativeAndroid::FormDataBoundary(TICKS), "---------------------------8dc0a5c9900c000");
    EXPECT_EQ(APIHandlerNativeAndroid::FormDataBoundary(0), "---------------------------0");

    const std::string taken = APIHandlerNativeAndroid::FormDataBoundary(TICKS);
    // Places the boundary that these ticks would give inside a form value. Used unchanged, it
    // could be read there as the end of a part, so BoundaryFor has to come up with another.
    const FormFields fields = {{"attributes", "text with " + taken + " inside"}};
    const std::string drawn = APIHandlerNativeAndroid::BoundaryFor(fields, TICKS);
    EXPECT_NE(drawn, taken);
    EXPECT_EQ(fields[0].second.find(drawn), std::string::npos);
    // Without fields nothing can collide, and the boundary made from the ticks is used as it is.
    EXPECT_EQ(APIHandlerNativeAndroid::BoundaryFor(std::nullopt, TICKS), taken);

    // With no parts the body consists of the closing delimiter alone.
    const engine::Bytes empty = APIHandlerNativeAndroid::MultipartBody(std::nullopt, "B");
    EXPECT_EQ(engine::ToText(empty), "--B--");
}

}  // namespace
}  // namespace game::testing
