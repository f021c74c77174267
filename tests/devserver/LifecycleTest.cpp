/*
 * Covers starting, stopping and restarting a server, and how it copes with broken or incomplete
 * requests. SetUp only writes a route file, so that GET /ping can serve as a sign of life; each
 * test starts its own server, through StartServer or directly from OnPort options. Raw requests go
 * through SendRaw where the exact bytes or the state of the connection matter.
 */
#include "DevServerFixture.h"

#include <chrono>

namespace devserver::testing {
namespace {

class LifecycleTest : public DevServerTest {
protected:
    void SetUp() override { data.Write("routes/GET/ping.json", R"({"pong": true})"); }

    // Sets dataDir itself because servers built straight from these options bypass the default
    // that StartServer fills in.
    DevServerOptions OnPort(int port) const {
        DevServerOptions options;
        options.port = port;
        options.dataDir = data.Path();
        return options;
    }
};

TEST_F(LifecycleTest, PortZeroPicksAFreePortAndABusyPortIsRefused) {
    DevServer first(OnPort(0));
    DevServer second(OnPort(0));
    std::string error;
    ASSERT_TRUE(first.Start(error)) << error;
    ASSERT_TRUE(second.Start(error)) << error;
    EXPECT_GT(first.Port(), 0);
    EXPECT_GT(second.Port(), 0);
    EXPECT_NE(first.Port(), second.Port());
    EXPECT_EQ(Send(first.Port(), "GET", "/ping").status, 200);
    EXPECT_EQ(Send(second.Port(), "GET", "/ping").status, 200);

    DevServer clash(OnPort(first.Port()));
    // Cleared so that the search below sees only the text of this failure.
    error.clear();
    EXPECT_FALSE(clash.Start(error));
    EXPECT_NE(error.find(std::to_string(first.Port())), std::string::npos) << error;
    // A server that failed to start reports port 0, as a stopped one does.
    EXPECT_EQ(clash.Port(), 0);

    // Stopping frees the port for a server asked for it by number.
    int port = first.Port();
    first.Stop();
    EXPECT_EQ(first.Port(), 0);
    // No value means no reply came back: nothing answers on the port any more.
    EXPECT_FALSE(SendRaw(port, BuildRequest("GET", "/ping")).has_value());
    DevServer again(OnPort(port));
    ASSERT_TRUE(again.Start(error)) << error;
    EXPECT_EQ(again.Port(), port);
    EXPECT_EQ(Send(port, "GET", "/ping").status, 200);
}

TEST_F(LifecycleTest, StartReportsWhatIsWrong) {
    std::string error;
    DevServerOptions missingData = OnPort(0);
    missingData.dataDir = data.Path() / "absent";
    DevServer noData(missingData);
    EXPECT_FALSE(noData.Start(error));
    EXPECT_NE(error.find("absent"), std::string::npos) << error;

    DevServerOptions badLog = OnPort(0);
    badLog.logFile = data.Path() / "no-such-folder" / "log.jsonl";
    DevServer noLog(badLog);
    error.clear();
    EXPECT_FALSE(noLog.Start(error));
    EXPECT_NE(error.find("log"), std::string::npos) << error;

    StartServer();
    error.clear();
    // Starting twice is an error that leaves the running server in place.
    EXPECT_FALSE(server->Start(error));
    EXPECT_EQ(error, "already running");
}

TEST_F(LifecycleTest, AStoppedServerStartsAgain) {
    StartServer();
    server->Stop();
    // A second Stop must do no harm, and the same object can be started again afterwards.
    server->Stop();
    std::string error;
    ASSERT_TRUE(server->Start(error)) << error;
    // Request reads the port anew, so it works even if the restart picked another one.
    EXPECT_EQ(Request("GET", "/ping").status, 200);
}

TEST_F(LifecycleTest, RequestsWithoutABodyAreAnsweredWhileTheClientKeepsTheConnectionOpen) {
    StartServer();
    // Registered for POST only, after the server has started; the other methods therefore get 404,
    // which must arrive just as promptly.
    server->Handle("POST", "/logout", [](const DevRequest&, nlohmann::ordered_json&) { return DevReply::Json(200, 1); });
    for (const char* method : {"POST", "PUT", "PATCH", "DELETE"}) {
        SCOPED_TRACE(method);
        auto started = std::chrono::steady_clock::now();
        // The last argument leaves the connection open after sending, so the server cannot take a
        // closed connection as the end of the request.
        auto reply = SendRaw(server->Port(), BuildRequest(method, "/logout"), true);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->status, std::string(method) == "POST" ? 200 : 404);
        // A server waiting for a body that is not coming would take its read time limit (seconds).
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    }
    EXPECT_EQ(server->Requests().front().body, "");
}

TEST_F(LifecycleTest, MalformedRequestsLeaveTheServerServing) {
    StartServer();
    const std::string inputs[] = {
        "",
        "\r\n\r\n",
        "garbage without any structure",
        std::string("GET /ping HTTP/1.1\r\nHost: x\r\n\0\0\0\r\n\r\n", 33),
        "GET /ping HTTP/1.1\r\nno colon here\r\n: empty name\r\n\r\n",
        "GET /" + std::string(100000, 'a') + " HTTP/1.1\r\n\r\n",
        "GET /ping HTTP/1.1\r\nX-Long: " + std::string(200000, 'b') + "\r\n\r\n",
        "POST /ping HTTP/1.1\r\nContent-Length: 100\r\n\r\nshort",
        "POST /ping HTTP/1.1\r\nContent-Length: -5\r\n\r\n",
        "POST /ping HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n",
        "POST /ping HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
        "GET /images/x.png?w=%&h=%zz HTTP/1.1\r\n\r\n",
    };
    for (const auto& input : inputs) {
        // The reply is ignored on purpose: a malformed request may be answered or dropped, and
        // only the ping after it has to succeed.
        SendRaw(server->Port(), input);
        ASSERT_EQ(Request("GET", "/ping").status, 200) << input.substr(0, 60);
    }
    // A head line without a colon is not taken as a header.
    Request("GET", "/ping", {{"X-Ok", "yes"}});
    // The broken line must not end the head: X-B after it is still read, even without a space
    // behind the colon. Had this request not been recorded, back() would show the X-Ok header of
    // the one before.
    SendRaw(server->Port(), "GET /ping HTTP/1.1\r\nX-A: 1\r\nbroken line\r\nX-B:2\r\n\r\n");
    EXPECT_EQ(server->Requests().back().headers, (FieldList{{"X-A", "1"}, {"X-B", "2"}}));
}

}  // namespace
}  // namespace devserver::testing
