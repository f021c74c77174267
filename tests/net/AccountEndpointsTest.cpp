/*
 * Drives the account calls of the API client and checks two ends of each exchange: what reached
 * the server and what the callback, the clock and the alert show afterwards. A test starts a call
 * with a recording callback, steps frames until an answer is recorded, then inspects the newest
 * request. Calls that need a user first write a token, because the Authorization header and the
 * signature are built from it. The form and log-out tests set the token directly and talk to a
 * one-shot raw listener instead, so that they can compare the exact bytes sent. An alert is tapped
 * away before the next step that could raise another.
 */
#include "NetFixture.h"

#include "src/base/FileEncryptor.h"
#include "src/base/Utils.h"
#include "src/base/JsonRecord.h"

#include "engine/device/UrlOpener.h"
#include "engine/formats/Md5.h"
#include "engine/net/RawListener.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <regex>
#include <thread>

namespace game::testing {
namespace {

using nlohmann::ordered_json;

// Starts the devserver for every test here, including those that later redirect one address to a
// raw listener. The helpers cover the steps the tests share: waiting for an answer, logging in and
// reading back the last request.
class AccountEndpointsTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        StartDevServer();
    }

    // Steps frames until the recorder holds an answer, then checks that there is exactly one. It
    // needs a recorder that has not been answered yet: with an older answer in it the wait ends at
    // once.
    template <typename CallsT>
    void Wait(const CallsT& calls) {
        EXPECT_TRUE(StepUntil([&] { return !calls.seen.empty(); })) << "the request was answered";
        // The extra frames give a second, mistaken callback time to arrive, which Once would then
        // catch.
        StepFrames(3);
        EXPECT_TRUE(calls.Once());
    }

    // A guest log-in whose token the client then uses.
    TokenModel LogInAsGuest(const std::string& guestId) {
        Calls<bool, std::optional<TokenModel>> login;
        api().UserLogin(GuestLoginModel{.guestId = guestId}, true, login.Callback());
        Wait(login);
        EXPECT_TRUE(std::get<0>(login.seen.at(0)));
        TokenModel token = std::get<1>(login.seen.at(0)).value_or(TokenModel{});
        // The session fields are set here, before the token is written, so that what is stored
        // carries them next to the strings the server returned.
        token.isLoggedIn = true;
        token.guestId = guestId;
        token.eLoginType = ELoginType::Guest;
        api().WriteToken(token);
        return token;
    }

    // Needs at least one request on record. It returns a copy, so a test can keep it while later
    // calls add more requests.
    devserver::DevRequest Last() const { return Requests().back(); }

    // One call sent to a listener at the settings field, answered with reply: the raw request.
    std::string RawExchange(std::string AppConfig::*field, const std::string& path, const std::string& reply,
                            Calls<bool>& calls, const std::function<void(APIHandler::BoolCallback)>& send) {
        // The listener takes a port of its own and answers a single request. The client is pointed
        // at it by changing one address in a copy of the settings, which stays installed after
        // this returns.
        nettest::RawListener listener;
        EXPECT_NE(listener.Port(), 0);
        // Without a port nothing would be served, so the call is not sent and the recorder stays
        // empty. Callers assert on that before they read an answer.
        if (listener.Port() == 0) return "";
        AppConfig redirected = settings();
        redirected.*field = listener.Url(path);
        AppConfig::SetInstance(redirected);
        std::string received;
        // Serving runs on its own thread because this one has to keep stepping frames for the
        // client to send its request and see the reply.
        std::thread serve([&] {
            received = listener.ServeOnce("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(reply.size()) +
                                          "\r\n\r\n" + reply);
        });
        send(calls.Callback());
        Wait(calls);
        // The join comes before the return, since the thread writes received and uses the
        // listener, both of which live in this scope.
        serve.join();
        return received;
    }
};

TEST_F(AccountEndpointsTest, GuestLogInSendsItsModelAndReturnsTheToken) {
    const std::string guestId = "4f9c2a8e-0d3b-4c1e-9a77-2b6f1e3d5c80";
    const TokenModel token = LogInAsGuest(guestId);
    const devserver::DevRequest sent = Last();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/auth/login");
    // The comparison is on the exact text, so the order of the fields and the absence of spaces
    // matter. The signature is taken over these same bytes.
    EXPECT_EQ(sent.body, R"({"loginType":"guest","guestId":")" + guestId + R"("})");
    EXPECT_EQ(HeaderValue(sent, "Content-Type"), "application/json");
    // With no token yet, the signed text is the salt, the nonce and the body, in that order. Once
    // a token exists, the Authorization value goes in front.
    EXPECT_EQ(HeaderValue(sent, "signature"),
              engine::Md5Hex(std::string(TEST_SALT) + HeaderValue(sent, "nonce") + sent.body));
    EXPECT_FALSE(token.token.empty());
    EXPECT_EQ(api().GetAuthToken(), token.token);
    EXPECT_EQ(api().currentTimestamp, 0) << "a log-in does not set the clock";

    Calls<bool, std::optional<UserDetailsResponseModel>, bool> details;
    api().GetUserDetails(false, details.Callback());
    Wait(details);
    EXPECT_TRUE(std::get<0>(details.seen[0]));
    EXPECT_EQ(Last().path, "/user-service/v4/user");
    EXPECT_EQ(Last().query, "");
    EXPECT_EQ(HeaderValue(Last(), "Authorization"), "Bearer " + token.token);
    // A server time such as 1750000000123 has to end up as 1750000000. Left in milliseconds it
    // would break the upper bound, and divided once too often it would break the lower one.
    EXPECT_GT(api().currentTimestamp, 1600000000) << "13-digit server time read as milliseconds";
    EXPECT_LT(api().currentTimestamp, 2100000000);

    api().GetUserDetails(true, details.Callback());
    // Wait does not fit here: the recorder already holds the first answer, so the condition asks
    // for two.
    ASSERT_TRUE(StepUntil([&] { return details.seen.size() == 2; })) << "the second user details were answered";
    EXPECT_EQ(Last().query, "reg_coins=1");
    EXPECT_EQ(std::get<1>(details.seen[1])->reg_coins, 100);
}

// Checks the stored file with a tool outside the program, so that a matching mistake in the
// program's own encryption and decryption could not hide.
TEST_F(AccountEndpointsTest, TokenFileDecryptsWithTheOpensslTool) {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl tool";
    TokenModel token;
    token.token = "tok";
    token.refreshToken = "ref";
    token.isLoggedIn = true;
    token.email = "fan@example.com";
    token.eLoginType = ELoginType::Email;
    api().WriteToken(token);
    const std::string file = FileEncryptor::EncryptedPath(settings().TokenPath());
    const std::string out = folder.File("plain.json");
    // The key is the MD5 of the pass phrase. Its 32 hex digits are the 16 bytes that two-key
    // triple DES takes, and the mode uses no initialisation vector, so none is passed.
    const std::string command = "openssl enc -d -des-ede -K " + engine::Md5Hex(std::string(TEST_PASS_PHRASE)) +
                                " -nosalt -in '" + file + "' -out '" + out + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // Pins the field names, their order and the enum numbers, with Email stored as 1. Fields left
    // unset are still written, as empty strings, false or 0.
    EXPECT_EQ(engine::testing::ScratchFolder::Read(out),
              R"({"token":"tok","refreshToken":"ref","isLoggedIn":true,"guestId":"","firstName":"","lastName":"",)"
              R"("email":"fan@example.com","isSignedUp":false,"isGuestGameSession":false,"eSocialNetworkType":0,)"
              R"("eLoginType":1})");
}

TEST_F(AccountEndpointsTest, LogOutForgetsTheTokenForTheNextRequest) {
    LogInAsGuest("g-1");
    // Forgetting has to reach both places: the encrypted file goes, and the next request no longer
    // carries the old token.
    api().ForgetToken();
    EXPECT_FALSE(Utils::FileExist(FileEncryptor::EncryptedPath(settings().TokenPath())));
    Calls<bool, std::optional<UserDetailsResponseModel>, bool> details;
    api().GetUserDetails(false, details.Callback());
    Wait(details);
    // The header is still sent, with nothing after the space, so the refusal comes from the server
    // and not from the client holding the call back.
    EXPECT_EQ(HeaderValue(Last(), "Authorization"), "Bearer ");
    EXPECT_FALSE(std::get<0>(details.seen[0]));
    EXPECT_FALSE(std::get<2>(details.seen[0]));
    ASSERT_NE(CurrentAlert(), nullptr) << "the server refuses with 401";
    TapAlert();
}

TEST_F(AccountEndpointsTest, EmailAccountRegistersLogsInAndChangesItsPassword) {
    RegisterModel model;
    model.email = "fan@example.com";
    model.password = "touchdown";
    Calls<bool> registered;
    api().RegisterUser(model, true, registered.Callback());
    Wait(registered);
    EXPECT_TRUE(std::get<0>(registered.seen[0]));
    ASSERT_NE(CurrentAlert(), nullptr);
    EXPECT_EQ(CurrentAlert()->ShownTitle(), "SUCCESS");
    // Dismissed here so that the alert checked after the wrong password is a new one and not this
    // one.
    TapAlert();

    Calls<bool, std::optional<TokenModel>> login;
    api().UserLogin(EmailLoginModel{.username = "fan@example.com", .password = "touchdown"}, login.Callback());
    Wait(login);
    ASSERT_TRUE(std::get<0>(login.seen[0]));
    EXPECT_EQ(Last().body, R"({"loginType":"byUserName","username":"fan@example.com","password":"touchdown"})");
    // The password calls below act for this user, so the token has to be written before them.
    api().WriteToken(*std::get<1>(login.seen[0]));

    Calls<bool, std::string> wrong;
    // A wrong old password reaches the callback as false together with the message, and a warning
    // is shown as well.
    api().UpdatePassword({.oldPassword = "fumble", .newPassword = "x"}, wrong.Callback());
    Wait(wrong);
    EXPECT_EQ(wrong.seen[0], std::make_tuple(false, std::string("The old password is not correct")));
    ASSERT_NE(CurrentAlert(), nullptr);
    EXPECT_EQ(CurrentAlert()->ShownTitle(), "WARNING");
    TapAlert();

    Calls<bool, std::string> changed;
    api().UpdatePassword({.oldPassword = "touchdown", .newPassword = "fieldgoal"}, changed.Callback());
    Wait(changed);
    EXPECT_EQ(changed.seen[0], std::make_tuple(true, std::string("Your password has been changed")));
    // The Authorization value is signed whole, with its Bearer prefix, followed by the salt, the
    // nonce and the body.
    EXPECT_EQ(HeaderValue(Last(), "signature"),
              engine::Md5Hex(HeaderValue(Last(), "Authorization") + TEST_SALT + HeaderValue(Last(), "nonce") +
                             Last().body));

    // Logging in again with the old password shows that the change took effect on the server and
    // was not just reported.
    Calls<bool, std::optional<TokenModel>> refused;
    api().UserLogin(EmailLoginModel{.username = "fan@example.com", .password = "touchdown"}, refused.Callback());
    Wait(refused);
    EXPECT_FALSE(std::get<0>(refused.seen[0])) << "the old password no longer logs in";
    EXPECT_FALSE(std::get<1>(refused.seen[0]).has_value());
}

// The address holds characters with a meaning of their own in a query. Unescaped, the ampersand
// would end the value after "fan+news" and the plus could be read as a space.
TEST_F(AccountEndpointsTest, ForgotPasswordKeepsTheAddressIntact) {
    Calls<bool> sent;
    api().ForgotPassword("fan+news&more@example.com", sent.Callback());
    Wait(sent);
    EXPECT_TRUE(std::get<0>(sent.seen[0]));
    EXPECT_EQ(Last().path, "/auth/forgot-pwd");
    EXPECT_EQ(Last().query, "q=fan%2Bnews%26more%40example.com");
    EXPECT_EQ(Last().QueryValue("q"), "fan+news&more@example.com");
    // The request has no body, and its query is not part of the signed text, so only the salt and
    // the nonce are hashed.
    EXPECT_EQ(HeaderValue(Last(), "signature"), engine::Md5Hex(std::string(TEST_SALT) + HeaderValue(Last(), "nonce")));
    ASSERT_NE(CurrentAlert(), nullptr);
    // The alert shows its whole text in capitals, the address included. The request itself kept
    // the address as typed.
    EXPECT_EQ(CurrentAlert()->ShownText(), "A LINK TO RESET YOUR PASSWORD HAS BEEN SENT TO FAN+NEWS&MORE@EXAMPLE.COM");
}

TEST_F(AccountEndpointsTest, NickNameTeamsAndAvatars) {
    LogInAsGuest("g-2");
    Calls<bool> nick;
    api().UpdateNickName(true, "Blitz \"B\"", nick.Callback());
    Wait(nick);
    EXPECT_TRUE(std::get<0>(nick.seen[0]));
    EXPECT_EQ(Last().method, "PUT");
    // The quotes in the name have to arrive escaped, or the body would stop being valid JSON.
    EXPECT_EQ(Last().body, R"({"attributes":{"nick_name":"Blitz \"B\""}})");

    Calls<bool, std::optional<TeamsZipModel>> teams;
    api().GetTeamsList(teams.Callback());
    Wait(teams);
    ASSERT_TRUE(std::get<0>(teams.seen[0]));
    EXPECT_EQ(std::get<1>(teams.seen[0])->list.at(1).FullTeamName(), "GREEN BAY CHEESEMAKERS");
    // No headers means no signature and no token either, although a guest is logged in at this
    // point.
    EXPECT_EQ(HeaderNames(Last()), std::vector<std::string>{}) << "the teams list goes without headers";

    Calls<bool, std::vector<AvatarDataResponseModel>> avatars;
    api().GetProfilePics(avatars.Callback());
    Wait(avatars);
    ASSERT_TRUE(std::get<0>(avatars.seen[0]));
    EXPECT_EQ(std::get<1>(avatars.seen[0]).at(0).feature_trade_cost, 50);
}

TEST_F(AccountEndpointsTest, ProfilePicsMoveTheClockEvenWhenRefusedAnd426OpensNothing) {
    // The reply is HTTP 200 and carries 426 only in its body, so the refusal has to be read from
    // the body's status. The timestamp comes as a string here.
    server->Handle("GET", "/avatars", [](const devserver::DevRequest&, ordered_json&) {
        return devserver::DevReply::Json(
            200, {{"status", 426}, {"message", "Please update"}, {"timestamp", "1750000000"},
                  {"data", ordered_json::array({{{"url", "https://store.example/app"}}})}});
    });
    // The opener is shared by the whole process and may already hold entries, so the test compares
    // its count before and after.
    const std::size_t opened = engine::UrlOpener::Instance().Opened().size();
    Calls<bool, std::vector<AvatarDataResponseModel>> avatars;
    api().GetProfilePics(avatars.Callback());
    Wait(avatars);
    EXPECT_FALSE(std::get<0>(avatars.seen[0]));
    // Ten digits are taken as seconds and kept as they are, and the clock moves although the call
    // itself failed.
    EXPECT_EQ(api().currentTimestamp, 1750000000);
    ASSERT_NE(CurrentAlert(), nullptr);
    TapAlert();
    EXPECT_EQ(engine::UrlOpener::Instance().Opened().size(), opened);
}

TEST_F(AccountEndpointsTest, SupportTicketIsSignedOverItsWrapperAndEscapesHtml) {
    const TokenModel token = LogInAsGuest("g-3");
    Calls<bool> ticket;
    api().UpdateContactTokenDetails(true, "u-1", "Ann <b>", "annie", 7, "ann@example.com", "billing", "555",
                                    "My <script>coins</script> & cards", ticket.Callback());
    Wait(ticket);
    EXPECT_TRUE(std::get<0>(ticket.seen[0]));
    const devserver::DevRequest sent = Last();
    EXPECT_EQ(sent.path, "/support/tickets");
    // The ordered parser keeps the fields as they were sent. A plain JSON object would sort them
    // and make the check of their order below meaningless.
    const auto body = ordered_json::parse(sent.body);
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"userid", "name", "email", "topicId", "level", "phone", "nickname",
                                              "app_version", "device_os", "device_type", "message"}));
    // Only the copy inside the message is escaped for HTML. The field itself keeps the name as
    // typed, and the level is passed as a number but sent as a string.
    EXPECT_EQ(body["name"], "Ann <b>");
    EXPECT_EQ(body["level"], "7");
    const std::string message = body["message"];
    EXPECT_TRUE(message.starts_with("userid: u-1<br/>name: Ann &lt;b&gt;<br/>email: ann@example.com<br/>phone: 555<br/>"
                                    "nickname: annie<br/>level: 7<br/>app_version: "))
        << message;
    // Each character is escaped once: the ampersand becomes &amp; while those of &lt; and &gt; are
    // not escaped again.
    EXPECT_TRUE(message.ends_with("<br/><br/>My &lt;script&gt;coins&lt;/script&gt; &amp; cards")) << message;
    // The signature covers the body wrapped in an attributes object, while the body that is sent
    // has no such wrapper. Signing the sent bytes would give another hash.
    const std::string wrapped = R"({"attributes":)" + sent.body + "}";
    EXPECT_EQ(HeaderValue(sent, "signature"),
              engine::Md5Hex("Bearer " + token.token + TEST_SALT + HeaderValue(sent, "nonce") + wrapped));
}

TEST_F(AccountEndpointsTest, UserDetailsFormsAreSignedOverTheirFieldsAsJsonAndSentWithTheirVerb) {
    using Send = void (APIHandler::*)(const FormFields&, const engine::Bytes&, const std::string&, const std::string&,
                                      bool, APIHandler::BoolCallback);
    // Both methods share one signature, so a member pointer lets the same checks run for each.
    // They differ only in the verb of the request line.
    struct Case {
        const char* name;
        Send send;
        const char* requestLine;
    };
    const Case cases[] = {
        {"add", &APIHandler::AddUserDetails, "POST /user-service/v5/user HTTP/1.1\r\n"},
        {"update", &APIHandler::UpdateUserDetails, "PUT /user-service/v5/user HTTP/1.1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        api().authToken = "tok-form";
        // The ë is spelled as its two UTF-8 bytes in an ordinary literal, because escapes are not
        // read inside a raw one.
        const std::string attributes = R"({"nick_name":"Zo)" "\xC3\xAB" R"(","source":"Guest"})";
        Calls<bool> saved;
        const std::string received =
            RawExchange(&AppConfig::remoteConfigURLForUser, "/user-service", R"({"status":200,"message":"ok"})", saved,
                        [&](APIHandler::BoolCallback done) {
                            (api().*c.send)({{"attributes", attributes}}, {}, "", "", true, std::move(done));
                        });
        ASSERT_FALSE(saved.seen.empty());
        EXPECT_TRUE(std::get<0>(saved.seen[0]));

        std::smatch nonce;
        // The client picks the nonce, so it has to be read from the request before the expected
        // signature can be worked out.
        ASSERT_TRUE(std::regex_search(received, nonce, std::regex("\r\nnonce: ([^\r]+)\r\n"))) << received;
        std::smatch signature;
        ASSERT_TRUE(std::regex_search(received, signature, std::regex("\r\nsignature: ([0-9a-f]{32})\r\n")));
        const std::string signedText = R"({"attributes":"{\"nick_name\":\"Zo\u00eb\",\"source\":\"Guest\"}"})";
        EXPECT_EQ(signature[1].str(),
                  engine::Md5Hex("Bearer tok-form" + std::string(TEST_SALT) + nonce[1].str() + signedText));
        EXPECT_TRUE(received.starts_with(c.requestLine)) << received.substr(0, 40);
        // In a multipart body a part's content lies between the blank line after its headers and
        // the line break before the next boundary, which starts with two dashes.
        EXPECT_NE(received.find("\r\n\r\n" + attributes + "\r\n--"), std::string::npos) << "raw UTF-8 in the form part";
    }
}

TEST_F(AccountEndpointsTest, LogOutDetailsPostNothingSignedOverNothingAndMoveTheClockWhenRefused) {
    struct Case {
        const char* reply;
        bool success;
        std::int32_t clock;
    };
    // The two clocks differ by a second, so the refused case cannot pass on the value the first
    // one left behind.
    const Case cases[] = {
        {R"({"status":200,"message":"ok","timestamp":1750000001})", true, 1750000001},
        {R"({"status":500,"message":"no","timestamp":1750000002})", false, 1750000002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        api().authToken = "tok-out";
        Calls<bool> done;
        const std::string received =
            RawExchange(&AppConfig::remoteConfigURLForLogOut, "/auth/logout", c.reply, done,
                        [&](APIHandler::BoolCallback answer) { api().UpdateLogOutDetails(true, std::move(answer)); });
        ASSERT_FALSE(done.seen.empty());
        EXPECT_EQ(std::get<0>(done.seen[0]), c.success);
        EXPECT_EQ(api().currentTimestamp, c.clock);
        // The alert is optional here; it is dismissed when there is one so that it does not stay
        // open into the next case.
        if (CurrentAlert()) TapAlert();

        EXPECT_TRUE(received.starts_with("POST /auth/logout HTTP/1.1\r\n")) << received;
        // The blank line that closes the headers has to be the last thing received.
        EXPECT_TRUE(received.ends_with("\r\n\r\n")) << "no body";
        std::smatch nonce;
        ASSERT_TRUE(std::regex_search(received, nonce, std::regex("\r\nnonce: ([^\r]+)\r\n"))) << received;
        std::smatch signature;
        ASSERT_TRUE(std::regex_search(received, signature, std::regex("\r\nsignature: ([0-9a-f]{32})\r\n")));
        // The signed text ends with the nonce, as there is no body to add.
        EXPECT_EQ(signature[1].str(), engine::Md5Hex("Bearer tok-out" + std::string(TEST_SALT) + nonce[1].str()));
    }
}

}  // namespace
}  // namespace game::testing
