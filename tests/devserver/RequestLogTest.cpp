/*
 * Checks what the dev server records of the requests it gets, and how secrets are kept out of the
 * places where that record is shown. Requests go over real connections; server->Requests() then
 * returns them unredacted, while the /__log view and the log file hold redacted copies. The last
 * tests call the redaction functions directly, for names and for bodies. SIGNED_HEADERS and
 * LOGIN_BODY are shared by the server tests, so their order and secret values are relied on in
 * several places.
 */
#include "DevServerFixture.h"

#include "devserver/http/LogRedaction.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace devserver::testing {
namespace {

// A signed request as the app sends it: its own header order, mixed case, a repeated name.
const FieldList SIGNED_HEADERS = {
    {"X-Requested-With", "XMLHttpRequest"},
    {"Authorization", "Bearer tok-123"},
    {"app_version", "1.2.3"},
    {"os_version", "Linux 6.1 "},
    {"os_type", "Android"},
    {"signature", "0123456789abcdef0123456789abcdef"},
    {"nonce", "6f1c2a9e-3b7d-4f8a-9c0e-1d2b3a4c5e6f1700000000"},
    {"appid", "app-secret"},
    {"Content-Type", "application/json"},
    {"x-extra", "first"},
    {"X-Extra", "second"},
};
// Written without spaces, so that its redacted form can be compared as text with only the
// password's value changed.
const std::string LOGIN_BODY = R"({"loginType":"byUserName","username":"a@b.c","password":"hunter2"})";

class RequestLogTest : public DevServerTest {};

TEST_F(RequestLogTest, RecordsEachRequestAsSent) {
    StartServer();
    Request("POST", "/api/v1/login?q=a%2Bb%40c.d&x=1+2", SIGNED_HEADERS, LOGIN_BODY);
    // The length is given because the text holds a NUL, at which a plain C string would end: 8 + 2
    // + 8 characters, the NUL and "!" make 20.
    const std::string binaryBody("line one\r\nline two\0!", 20);
    Request("DELETE", "/api/v1/cards/%E2%82%AC", {}, binaryBody);
    Request("GET", "/api/v1/teams");

    auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 3u);
    const DevRequest& login = requests[0];
    EXPECT_EQ(login.method, "POST");
    EXPECT_EQ(login.path, "/api/v1/login");
    // The query is recorded still encoded; decoding happens in QueryValue, where %2B becomes "+"
    // but a bare "+" becomes a space.
    EXPECT_EQ(login.query, "q=a%2Bb%40c.d&x=1+2");
    EXPECT_EQ(login.QueryValue("q"), "a+b@c.d");
    EXPECT_EQ(login.QueryValue("x"), "1 2");
    // The client writes Host ahead of the given headers and Content-Length after them, so the
    // expected list is built in that order.
    FieldList expected = {{"Host", "127.0.0.1"}};
    expected.insert(expected.end(), SIGNED_HEADERS.begin(), SIGNED_HEADERS.end());
    expected.emplace_back("Content-Length", std::to_string(LOGIN_BODY.size()));
    // Compares order, letter case, the repeated name and even the space at the end of os_version.
    EXPECT_EQ(login.headers, expected);
    EXPECT_EQ(login.Header("AUTHORIZATION"), "Bearer tok-123");
    // Of "x-extra" and "X-Extra" the first one sent is returned, whatever the case asked for.
    EXPECT_EQ(login.Header("x-EXTRA"), "first");
    EXPECT_EQ(login.body, LOGIN_BODY);

    EXPECT_EQ(requests[1].method, "DELETE");
    EXPECT_EQ(requests[1].path, "/api/v1/cards/%E2%82%AC");
    // The path keeps its escapes, and the body must survive the line break and the NUL.
    EXPECT_EQ(requests[1].body, binaryBody);
    EXPECT_EQ(requests[2].method, "GET");
    // An empty body is sent without Content-Length, which leaves Host alone.
    EXPECT_EQ(requests[2].headers, (FieldList{{"Host", "127.0.0.1"}}));
    EXPECT_EQ(requests[2].body, "");
}

TEST_F(RequestLogTest, MultipartBodiesArriveAsSentWithTheirContentType) {
    StartServer();
    // As the app builds it: no line break after the closing delimiter.
    const std::string body =
        "--XYZ\r\nContent-Disposition: form-data; name=\"attributes\"\r\n\r\n{\"nick_name\":\"bob\"}\r\n--XYZ--";
    const FieldList headers = {{"content-type", "Multipart/Form-Data; boundary=XYZ"}};
    Request("POST", "/api/v1/form", headers, body);
    auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, body);
    // The lookup ignores the case of the name, but the value comes back with its own capitals.
    EXPECT_EQ(requests[0].Header("Content-Type"), "Multipart/Form-Data; boundary=XYZ");
}

TEST_F(RequestLogTest, TheHttpViewRedactsSecretsAndDeleteClearsIt) {
    StartServer();
    Request("POST", "/api/v1/login", SIGNED_HEADERS, LOGIN_BODY);

    HttpReply listed = Request("GET", "/__log");
    ASSERT_EQ(listed.status, 200);
    auto records = nlohmann::ordered_json::parse(listed.body, nullptr, false);
    ASSERT_TRUE(records.is_array());
    ASSERT_EQ(records.size(), 1u) << "requests to /__log are not recorded";
    const auto& record = records[0];
    EXPECT_EQ(record["method"], "POST");
    EXPECT_EQ(record["path"], "/api/v1/login");
    // Host takes index 0 in the record, so each signed header sits one place later than in
    // SIGNED_HEADERS: signature, at 5 there, is at 6 here.
    EXPECT_EQ(record["headers"][2], nlohmann::ordered_json::array({"Authorization", REDACTED}));
    EXPECT_EQ(record["headers"][6], nlohmann::ordered_json::array({"signature", SIGNED_HEADERS[5].second}));
    EXPECT_EQ(record["headers"][8], nlohmann::ordered_json::array({"appid", REDACTED}));
    EXPECT_EQ(record["body"], R"({"loginType":"byUserName","username":"a@b.c","password":"[redacted]"})");
    // Searches the whole listing, so a secret leaking through any other field is found as well.
    EXPECT_EQ(listed.body.find("hunter2"), std::string::npos);
    EXPECT_EQ(listed.body.find("tok-123"), std::string::npos);

    EXPECT_EQ(Request("DELETE", "/__log").status, 204);
    EXPECT_TRUE(server->Requests().empty());
    // Still empty although two /__log requests came after the start of the test, one of them the
    // DELETE itself.
    EXPECT_EQ(Request("GET", "/__log").body, "[]");
    EXPECT_EQ(Request("PUT", "/__log").status, 405);
}

TEST_F(RequestLogTest, TheLogFileGetsOneRedactedJsonLineARequestAppended) {
    std::filesystem::path file = data.Path() / "requests.jsonl";
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // server starts with the file.
    std::ofstream(file) << "an earlier run\n";
    DevServerOptions options;
    options.logFile = file;
    StartServer(options);
    Request("POST", "/api/v1/login", SIGNED_HEADERS, LOGIN_BODY);
    Request("GET", "/api/v1/teams?page=2");
    // The file is read back only once the server has stopped and can write no more.
    server->Stop();

    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // One line from before and one for each of the two requests; a server that truncated the file
    // on opening would leave two.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "an earlier run");
    EXPECT_EQ(lines[1].find("hunter2"), std::string::npos);
    EXPECT_EQ(lines[1].find("tok-123"), std::string::npos);
    auto second = nlohmann::ordered_json::parse(lines[2], nullptr, false);
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["query"], "page=2");
}

TEST(LogRedactionTest, SecretNamesAreRecognisedWhateverTheirCase) {
    // "at" counts only as a complete name: "data" and "signature" contain it and are not secret.
    // "token" and "password", by contrast, are also found inside longer names such as refreshToken
    // and oldPassword.
    const std::pair<const char*, bool> names[] = {
        {"Authorization", true}, {"appid", true},      {"token", true},         {"refreshToken", true},
        {"password", true},      {"oldPassword", true}, {"signingSalt", true},  {"filePassPhrase", true},
        {"api_key", true},       {"SECRET", true},      {"at", true},           {"signature", false},
        {"nonce", false},        {"app_version", false}, {"os_type", false},    {"username", false},
        {"attributes", false},   {"data", false},
    };
    for (const auto& [name, secret] : names) EXPECT_EQ(IsSecretName(name), secret) << name;
}

TEST(LogRedactionTest, JsonBodiesLoseSecretValuesAtAnyDepth) {
    // The last two bodies do not parse either, yet they are replaced whole: one is 100000 brackets
    // deep, the other names a password inside deep, unclosed nesting. Compare the plain text above
    // them, which is kept as it is.
    const std::pair<std::string, std::string> bodies[] = {
        {R"({"user":{"token":"t","name":"n"},"list":[{"password":1}]})",
         R"({"user":{"token":"[redacted]","name":"n"},"list":[{"password":"[redacted]"}]})"},
        // Left untouched, byte for byte, when nothing is secret or it is not JSON.
        {R"({ "name" : "n" })", R"({ "name" : "n" })"},
        {"plain text, not JSON", "plain text, not JSON"},
        {"", ""},
        {std::string(100000, '['), REDACTED},
        {"[" + std::string(70, '{') + "\"password\":1", REDACTED},
    };
    // The failure message is cut to 60 characters because one of the bodies is 100000 long.
    for (const auto& [body, redacted] : bodies) EXPECT_EQ(RedactBody(body), redacted) << body.substr(0, 60);
}

}  // namespace
}  // namespace devserver::testing
