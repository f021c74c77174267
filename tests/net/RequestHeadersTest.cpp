/*
 * Checks the headers that a request carries when it arrives, the signature and nonce inside them,
 * where the two login tokens are read from, and how form text is escaped before signing. SendWith
 * builds a header set, sends it over HTTP to the local devserver and hands back the request that
 * came in, so the header tests compare received data. StoreToken writes the encrypted token file
 * from which the Authorization value is taken. A test starts the devserver or the fake client
 * before it sends anything or asks for a token, while the nonce and escaping tests call static
 * methods and need neither.
 */
#include "NetFixture.h"

#include "src/base/FileEncryptor.h"
#include "src/base/TimeCalculation.h"
#include "src/base/JsonRecord.h"

#include "engine/device/DeviceInfo.h"
#include "engine/formats/Md5.h"

#include <fstream>
#include <regex>

namespace game::testing {
namespace {

class RequestHeadersTest : public NetTest {
protected:
    // Sends the header set on a request to the devserver and returns what arrived.
    devserver::DevRequest SendWith(EHeaderType type, const std::string& body, engine::HttpMethod method) {
        // The count check below expects exactly one request and the first one is returned, so
        // requests left from an earlier call in the same test have to go first.
        server->ClearRequests();
        bool done = false;
        const std::string url = "http://127.0.0.1:" + std::to_string(server->Port()) + "/echo";
        auto finish = [&](std::string) { done = true; };
        // A GET has no body to send, but the body argument still goes into GetHeaders, where it
        // takes part in the signature. GET callers here pass "" so that the signature matches what
        // is sent.
        if (method == engine::HttpMethod::Get) {
            api().nativeAPIHandler->Get(url, "application/json", api().GetHeaders(type, body), finish);
        } else {
            api().nativeAPIHandler->Post(url, body, "application/json", api().GetHeaders(type, body), true, finish);
        }
        EXPECT_TRUE(StepUntil([&] { return done; }));
        EXPECT_EQ(Requests().size(), 1u);
        // Calling front() on an empty list would be undefined, so a request that never arrived
        // comes back as a blank one and the caller's own checks fail normally.
        return Requests().empty() ? devserver::DevRequest{} : Requests().front();
    }

    // Writes only the file. A token that the API handler has already cached stays in use after
    // this call, while the refresh token is read anew from the file each time.
    void StoreToken(const std::string& token, const std::string& refreshToken) {
        TokenModel model;
        model.token = token;
        model.refreshToken = refreshToken;
        model.isLoggedIn = true;
        ASSERT_TRUE(FileEncryptor::Write(settings().TokenPath(), ToJsonText(model)));
    }
};

// The names are compared as an ordered list, so a missing, extra or moved header fails. The last
// case casts 9 to the enum to show that a value outside the listed sets is handled like None and
// sends just the appid.
TEST_F(RequestHeadersTest, EachSetSendsItsHeadersInOrder) {
    StartDevServer();
    StoreToken("tok-1", "refresh-1");
    using Names = std::vector<std::string>;
    const std::vector<std::pair<EHeaderType, Names>> cases = {
        {EHeaderType::Login, {"X-Requested-With", "app_version", "os_version", "os_type", "signature", "nonce", "appid"}},
        {EHeaderType::Generic, {"Authorization", "app_version", "os_version", "os_type", "signature", "nonce", "appid"}},
        {EHeaderType::Basic, {"app_version", "os_version", "os_type", "appid"}},
        {EHeaderType::Token,
         {"X-Requested-With", "Authorization", "app_version", "os_version", "os_type", "signature", "nonce", "appid"}},
        {EHeaderType::None, {"appid"}},
        {static_cast<EHeaderType>(9), {"appid"}},
    };
    for (const auto& [type, names] : cases) {
        const devserver::DevRequest sent = SendWith(type, "{}", engine::HttpMethod::Post);
        EXPECT_EQ(HeaderNames(sent), names) << static_cast<int>(type);
        EXPECT_EQ(HeaderValue(sent, "appid"), TEST_APP_ID);
        // Which sets carry this header is settled by the name list above. The condition only keeps
        // the value checks away from None and the out-of-range case.
        if (sent.Header("os_type")) {
            EXPECT_EQ(HeaderValue(sent, "os_type"), "Android");
            EXPECT_EQ(HeaderValue(sent, "app_version"), engine::DeviceInfo::AppVersion());
        }
        if (sent.Header("X-Requested-With")) {
            EXPECT_EQ(HeaderValue(sent, "X-Requested-With"), "XMLHttpRequest");
        }
    }
    // The two sets differ in the token they carry: Generic sends the login token and Token sends
    // the refresh token, both after the same "Bearer " prefix.
    EXPECT_EQ(HeaderValue(SendWith(EHeaderType::Generic, "", engine::HttpMethod::Get), "Authorization"), "Bearer tok-1");
    EXPECT_EQ(HeaderValue(SendWith(EHeaderType::Token, "", engine::HttpMethod::Get), "Authorization"),
              "Bearer refresh-1");
}

// The OS description is cut at its first "(" and the text before it kept as it is, trailing
// blank and all; the support ticket carries the same text.
TEST_F(RequestHeadersTest, TheOsVersionIsTheDescriptionBeforeItsFirstParenthesis) {
    StartDevServer();
    // The operating system text is global state in DeviceInfo. The destructor resets it even when
    // a failed ASSERT leaves the test early, so later tests don't inherit it.
    struct SystemGuard {
        ~SystemGuard() { engine::DeviceInfo::SetOperatingSystem(""); }
    } guard;
    // The second case has two parentheses and no blank before the first, so the result ends in
    // "17.2". The third has none and is sent whole.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Android OS 14 (API 34)", "Android OS 14 "},
        {"iPhone OS 17.2(21C62) (x)", "iPhone OS 17.2"},
        {"Linux 6.1.0 x86_64", "Linux 6.1.0 x86_64"},
    };
    for (const auto& [description, sent] : cases) {
        engine::DeviceInfo::SetOperatingSystem(description);
        EXPECT_EQ(HeaderValue(SendWith(EHeaderType::Basic, "", engine::HttpMethod::Get), "os_version"), sent);
    }
    engine::DeviceInfo::SetOperatingSystem("Android OS 14 (API 34)");
    // The loop leaves its last request behind, and the count below must cover the ticket alone.
    server->ClearRequests();
    bool done = false;
    api().UpdateContactTokenDetails(true, "u-1", "Ann", "annie", 7, "ann@example.com", "billing", "555", "help",
                                    [&](bool) { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    ASSERT_EQ(Requests().size(), 1u);
    // With exceptions turned off, a body that is not JSON parses to a discarded value, which the
    // is_object check then rejects as a plain test failure.
    const auto ticket = nlohmann::ordered_json::parse(Requests().front().body, nullptr, false);
    ASSERT_TRUE(ticket.is_object());
    EXPECT_EQ(ticket.value("device_os", ""), "Android OS 14 ");
    EXPECT_EQ(HeaderValue(Requests().front(), "os_version"), "Android OS 14 ");
}

// The expected signature is the MD5 of the Authorization value (if the set has one), the salt, the
// nonce and the body, joined in that order with no separators. The nonce has to be taken from the
// received header because each request gets a new one.
TEST_F(RequestHeadersTest, SignaturesRecomputeFromWhatWasSent) {
    StartDevServer();
    StoreToken("tok-9", "");
    const std::string body = R"({"loginType":"guest","guestId":"g"})";
    // The Login set has no Authorization header, so its signature starts directly with the salt
    // even though a token is stored.
    const devserver::DevRequest login = SendWith(EHeaderType::Login, body, engine::HttpMethod::Post);
    const std::string loginNonce = HeaderValue(login, "nonce");
    EXPECT_EQ(login.body, body);
    EXPECT_EQ(HeaderValue(login, "signature"), engine::Md5Hex(std::string(TEST_SALT) + loginNonce + body));

    const devserver::DevRequest generic = SendWith(EHeaderType::Generic, body, engine::HttpMethod::Post);
    EXPECT_EQ(HeaderValue(generic, "signature"),
              engine::Md5Hex("Bearer tok-9" + std::string(TEST_SALT) + HeaderValue(generic, "nonce") + body));

    // Without a body, the signed text simply ends after the nonce.
    const devserver::DevRequest get = SendWith(EHeaderType::Generic, "", engine::HttpMethod::Get);
    EXPECT_TRUE(get.body.empty());
    EXPECT_EQ(HeaderValue(get, "signature"),
              engine::Md5Hex("Bearer tok-9" + std::string(TEST_SALT) + HeaderValue(get, "nonce")));

    // The Token set signs over the refresh token, then the salt, the nonce and the body.
    StoreToken("tok-9", "refresh-9");
    const devserver::DevRequest refresh = SendWith(EHeaderType::Token, body, engine::HttpMethod::Post);
    EXPECT_EQ(HeaderValue(refresh, "signature"),
              engine::Md5Hex("Bearer refresh-9" + std::string(TEST_SALT) + HeaderValue(refresh, "nonce") + body));
}

TEST_F(RequestHeadersTest, NonceIsANewGuidFollowedByTheLocalTimeStamp) {
    // Taking the time before and after gives a range for the stamps, so the test holds even if the
    // clock moves on a second between the two nonces.
    const std::int32_t before = TimeCalculation::LocalTimeStamp();
    const std::string first = APIHandler::GetNonce();
    const std::string second = APIHandler::GetNonce();
    const std::int32_t after = TimeCalculation::LocalTimeStamp();
    // The GUID part is 32 hex digits and 4 hyphens, 36 characters. Only that part is compared,
    // because two nonces made in the same second share their stamp.
    EXPECT_NE(first.substr(0, 36), second.substr(0, 36));
    for (const std::string& nonce : {first, second}) {
        // The stamp follows the GUID without a separator. The optional "-" is the sign of a
        // negative stamp, which stoll reads along with the digits from position 36.
        ASSERT_TRUE(std::regex_match(nonce, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}-?[0-9]+")))
            << nonce;
        const long long stamp = std::stoll(nonce.substr(36));
        EXPECT_GE(stamp, before);
        EXPECT_LE(stamp, after);
    }
    EXPECT_EQ(APIHandler::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// The steps depend on each other. The first empty answer must not be cached, or the token stored
// next would not be found; the one read after that is cached and hides the newer file.
TEST_F(RequestHeadersTest, AuthTokenComesFromTheCacheThenTheFile) {
    UseFakeClient();
    EXPECT_EQ(api().GetAuthToken(), "") << "no login stored";
    StoreToken("from-file", "r-1");
    EXPECT_EQ(api().GetAuthToken(), "from-file");
    StoreToken("newer-file", "r-2");
    EXPECT_EQ(api().GetAuthToken(), "from-file") << "the cache wins";
    EXPECT_EQ(api().GetRefreshToken(), "r-2") << "read from the file on every call";

    // With the cached token still in place, the file would not be read and the damaged content
    // would go unnoticed.
    api().authToken.clear();
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the next call reads it. It is written without encryption, which makes decryption
    // fail.
    std::ofstream(FileEncryptor::EncryptedPath(settings().TokenPath()), std::ios::binary | std::ios::trunc)
        << "not a cipher text at all";
    EXPECT_EQ(api().GetAuthToken(), "") << "a damaged file counts as no login";
    EXPECT_EQ(api().GetRefreshToken(), "");
    // This file decrypts properly and holds valid JSON, but an array where an object is expected,
    // so it reaches a later step than the damaged one.
    ASSERT_TRUE(FileEncryptor::Write(settings().TokenPath(), "[1, 2, 3]"));
    EXPECT_EQ(api().GetAuthToken(), "") << "a file that is not a token counts as no login";
}

TEST_F(RequestHeadersTest, SignedFormTextEscapesAllButPrintableAscii) {
    // Bytes are decoded as UTF-8 and written as UTF-16 escapes: F0 9F 8F 88 is U+1F3C8, beyond 16
    // bits, and becomes the pair d83c dfc8. The invalid byte FF turns into fffd. The string with
    // the zero byte needs its length of 11, since it would otherwise end at that byte.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain / slash", R"("plain / slash")"},
        {"quote \" and backslash \\", R"("quote \" and backslash \\")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("nul \0 del \x7f", 11), R"("nul \u0000 del \u007f")"},
        {"caf\xC3\xA9 \xE2\x82\xAC", R"("caf\u00e9 \u20ac")"},
        {"\xF0\x9F\x8F\x88", R"("\ud83c\udfc8")"},
        {"bad \xFF byte", R"("bad \ufffd byte")"},
    };
    for (const auto& [value, escaped] : cases) {
        EXPECT_EQ(APIHandler::SignedFormText(FormFields{{"k", value}}), "{\"k\":" + escaped + "}") << escaped;
    }
    // A value that is itself JSON stays a string, so its quotes are escaped, and the fields keep
    // the order they were given in. Absent fields give an empty object.
    EXPECT_EQ(APIHandler::SignedFormText(FormFields{{"attributes", R"({"nick_name":"Ann"})"}, {"referral_user", "c1"}}),
              R"({"attributes":"{\"nick_name\":\"Ann\"}","referral_user":"c1"})");
    EXPECT_EQ(APIHandler::SignedFormText(std::nullopt), "{}");
}

}  // namespace
}  // namespace game::testing
