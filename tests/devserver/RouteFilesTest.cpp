/*
 * Checks how the devserver answers from files and handlers over HTTP. The fixture fills a
 * temporary data folder with route files, including malformed ones, and starts the server on it;
 * the tests then send requests and compare status, headers and exact body text. Registered
 * handlers are tried before route files, and in both a literal segment is preferred to a
 * parameter. What matches nothing gets the same 404 body throughout.
 */
#include "DevServerFixture.h"

#include <nlohmann/json.hpp>

namespace devserver::testing {
namespace {

// Compared byte for byte, so the key order and the spacing count.
const std::string NOT_FOUND = R"({"status":404,"message":"Not found"})";

class RouteFilesTest : public DevServerTest {
protected:
    void SetUp() override {
        // The path of the file is the route: the method, then the URL path, then ".json". This one
        // answers GET /api/v1/teams.
        data.Write("routes/GET/api/v1/teams.json",
                   R"({"status": 200, "message": "OK", "timestamp": "1700000000", "data": [{"id": 3}]})");
        // With a "body" key the file describes the reply: only the body is sent, and status and
        // headers are taken from beside it.
        data.Write("routes/POST/api/v1/login.json",
                   R"({"status": 201, "headers": {"X-Trace": "abc"}, "body": {"token": "t1"}})");
        // A name in braces stands for one path segment, whatever it holds. The literal file next
        // to it takes priority for its own name.
        data.Write("routes/GET/api/v1/cards/{id}.json", R"({"card": "any"})");
        data.Write("routes/GET/api/v1/cards/special.json", R"({"card": "special"})");
        data.Write("routes/GET/api/v1/users/{id}/cards.json", R"({"cards": "of a user"})");
        // A body that is a string goes out as plain text, without JSON quotes.
        data.Write("routes/GET/broken/page.json", R"({"status": 502, "body": "<html>Bad gateway</html>"})");
        // The next three files each break one rule: JSON that is cut off, a status that is not a
        // number, and a header value that is not a string.
        data.Write("routes/GET/broken/json.json", R"({"status": 200, "data": )");
        data.Write("routes/GET/broken/status.json", R"({"status": "fine", "body": {}})");
        data.Write("routes/GET/broken/headers.json", R"({"headers": {"X-Count": 3}, "body": {}})");
        // Lies in the data folder but outside both "routes" and "files", so a path that climbs one
        // level from either would find it.
        data.Write("secret.txt", "outside the served folders");
        data.Write("files/public.txt", "served");
        StartServer();
    }
};

TEST_F(RouteFilesTest, RepliesComeFromTheFileOfTheMethodAndPath) {
    struct Case {
        std::string method, target;
        int status;
        std::string contentType, body;
    };
    // The same teams reply is expected with a trailing slash and with a query, as neither takes
    // part in the match. For cards/{id} there must be exactly one segment: none and two both end
    // in 404.
    const Case cases[] = {
        // A file without "body" is the body itself, its keys in the file's order.
        {"GET", "/api/v1/teams", 200, "application/json",
         R"({"status":200,"message":"OK","timestamp":"1700000000","data":[{"id":3}]})"},
        {"GET", "/api/v1/teams/", 200, "application/json",
         R"({"status":200,"message":"OK","timestamp":"1700000000","data":[{"id":3}]})"},
        {"GET", "/api/v1/teams?page=2", 200, "application/json",
         R"({"status":200,"message":"OK","timestamp":"1700000000","data":[{"id":3}]})"},
        {"POST", "/api/v1/login", 201, "application/json", R"({"token":"t1"})"},
        {"GET", "/api/v1/cards/42", 200, "application/json", R"({"card":"any"})"},
        {"GET", "/api/v1/cards/a%20b", 200, "application/json", R"({"card":"any"})"},
        {"GET", "/api/v1/cards/special", 200, "application/json", R"({"card":"special"})"},
        {"GET", "/api/v1/users/9/cards", 200, "application/json", R"({"cards":"of a user"})"},
        {"GET", "/broken/page", 502, "text/plain; charset=utf-8", "<html>Bad gateway</html>"},
        // The method is part of the route.
        {"POST", "/api/v1/teams", 404, "application/json", NOT_FOUND},
        {"GET", "/api/v1/login", 404, "application/json", NOT_FOUND},
        {"GET", "/api/v1/cards", 404, "application/json", NOT_FOUND},
        {"GET", "/api/v1/cards/42/extra", 404, "application/json", NOT_FOUND},
        {"DELETE", "/nowhere", 404, "application/json", NOT_FOUND},
        {"GET", "/", 404, "application/json", NOT_FOUND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method + " " + c.target);
        HttpReply reply = Request(c.method, c.target);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.Header("Content-Type"), c.contentType);
        EXPECT_EQ(reply.body, c.body);
    }
    EXPECT_EQ(Request("POST", "/api/v1/login").Header("X-Trace"), "abc");
}

TEST_F(RouteFilesTest, PathsCannotReachOutsideTheirFolders) {
    // Parent steps written plainly, percent-encoded, with an encoded slash or backslash, and a
    // name with an encoded null. The one through /api/v1/%2e%2e/v1/teams would lead to a real
    // route if it were resolved, and is still not found.
    const char* targets[] = {
        "/../secret.txt",
        "/%2e%2e/secret.txt",
        "/%2E%2E%2Fsecret.txt",
        "/./public.txt/..",
        "/..%5Csecret.txt",
        "/%2e%2e/%2e%2e/routes/GET/api/v1/teams.json",
        "/api/v1/%2e%2e/v1/teams",
        "/public.txt%00.zip",
    };
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        HttpReply reply = Request("GET", target);
        EXPECT_EQ(reply.status, 404);
        // The same body as for any unknown path, so the reply does not tell that a file exists
        // there.
        EXPECT_EQ(reply.body, NOT_FOUND);
    }
    // Shows that the "files" folder is being served, so the 404s above are not due to it being
    // absent.
    EXPECT_EQ(Request("GET", "/public.txt").body, "served");
}

TEST_F(RouteFilesTest, AnInvalidRouteFileAnswers500NamingTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"/broken/json", "not JSON"},
        {"/broken/status", "\"status\""},
        {"/broken/headers", "X-Count"},
    };
    for (const auto& [target, fault] : cases) {
        SCOPED_TRACE(target);
        HttpReply reply = Request("GET", target);
        EXPECT_EQ(reply.status, 500);
        auto body = nlohmann::json::parse(reply.body, nullptr, false);
        // Stops here if the error reply is not an object, since the lookups below need one.
        ASSERT_TRUE(body.is_object());
        EXPECT_EQ(body["status"], 500);
        // The message has to name the cause, either the kind of error or the offending key, not
        // just report a failure.
        EXPECT_NE(body["message"].get<std::string>().find(fault), std::string::npos) << body["message"];
    }
}

TEST_F(RouteFilesTest, FilesDroppedInWhileRunningAreAnsweredAtOnce) {
    // Asking first makes sure that an earlier miss is not remembered once the file is there.
    EXPECT_EQ(Request("GET", "/api/v1/news").status, 404);
    data.Write("routes/GET/api/v1/news.json", R"({"items": []})");
    HttpReply reply = Request("GET", "/api/v1/news");
    EXPECT_EQ(reply.status, 200);
    // The space in the file is gone: the reply is written anew from the parsed JSON, not copied
    // from the file.
    EXPECT_EQ(reply.body, R"({"items":[]})");
}

TEST_F(RouteFilesTest, HandlersComeBeforeFilesAndTheMostLiteralPatternWins) {
    // Builds a handler that reports its own label and the parameters it was given, so the reply
    // body shows which pattern won.
    auto answer = [](std::string text) {
        return [text](const DevRequest& request, nlohmann::ordered_json&) {
            nlohmann::ordered_json body = {{"by", text}};
            for (const auto& [name, value] : request.params) body[name] = value;
            return DevReply::Json(200, body);
        };
    };
    server->Handle("GET", "/api/v1/cards/{id}", answer("one param"));
    server->Handle("GET", "/api/v1/{kind}/{id}", answer("two params"));
    // Has the same shape as the first pattern and differs only in the parameter's name. The
    // earlier registration keeps the route.
    server->Handle("GET", "/api/v1/cards/{other}", answer("registered later"));
    server->Handle("POST", "/api/v1/teams", answer("post"));

    // The encoded slash is decoded only after the path is split, so "a/b" stays one segment and
    // one parameter.
    EXPECT_EQ(Request("GET", "/api/v1/cards/a%2Fb").body, R"({"by":"one param","id":"a/b"})");
    // The parameters come out as id before kind, although the pattern names kind first.
    EXPECT_EQ(Request("GET", "/api/v1/packs/7").body, R"({"by":"two params","id":"7","kind":"packs"})");
    EXPECT_EQ(Request("POST", "/api/v1/teams").body, R"({"by":"post"})");
    // Other methods still reach the file.
    EXPECT_EQ(Request("GET", "/api/v1/teams").status, 200);
    EXPECT_NE(Request("GET", "/api/v1/teams").body.find("1700000000"), std::string::npos);
}

}  // namespace
}  // namespace devserver::testing
