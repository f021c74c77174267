/*
 * Drives the login, registration and user-details endpoints of a running dev server over HTTP,
 * checking who may hold a nick name, when the sign-up bonus is paid and what a guest keeps on
 * becoming a user. Each test logs in as a guest first, because the returned token, sent as a
 * bearer header, is what picks the account. SendDetails then writes to that account and User reads
 * it back, so effects are seen the way a client sees them. One test also edits the server's state
 * directly to get a coin balance that no fresh account has.
 */
#include "DevServerFixture.h"

#include "devserver/Endpoints.h"

#include <nlohmann/json.hpp>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

constexpr const char* BOUNDARY = "nick-boundary";
// Compared with the whole reply body as text, so key order and spacing count too.
constexpr const char* TAKEN = R"({"status":409,"message":"This nick name is taken"})";

// The account endpoints over an empty data folder.
class NickNameTest : public DevServerTest {
protected:
    void SetUp() override {
        // InstallEndpoints dereferences server, so the server has to be started first.
        StartServer();
        InstallEndpoints(*server);
    }

    std::string LogInAsGuest(const std::string& guestId) const {
        const ordered_json login = {{"loginType", "guest"}, {"guestId", guestId}};
        // With exceptions turned off, text that is not JSON parses to a discarded value, which is
        // no object; the caller then gets an empty token instead of a throw.
        auto reply = ordered_json::parse(Request("POST", "/auth/login", {}, login.dump()).body, nullptr, false);
        return reply.is_object() ? reply["data"].value("token", "") : "";
    }

    // The user-details form with one "attributes" part.
    HttpReply SendDetails(const std::string& method, const std::string& token, const ordered_json& attributes) const {
        // A delimiter is "--" plus the boundary, and the closing one has "--" after it as well.
        // The line break ahead of the closing delimiter belongs to the delimiter, not to the JSON.
        const std::string body = std::string("--") + BOUNDARY +
                                 "\r\nContent-Disposition: form-data; name=\"attributes\"\r\n\r\n" +
                                 attributes.dump() + "\r\n--" + BOUNDARY + "--\r\n";
        return Request(method, "/user-service/v5/user",
                       {{"Authorization", "Bearer " + token},
                        {"Content-Type", std::string("multipart/form-data; boundary=") + BOUNDARY}},
                       body);
    }

    ordered_json User(const std::string& token) const {
        auto reply = ordered_json::parse(
            Request("GET", "/user-service/v4/user", {{"Authorization", "Bearer " + token}}).body, nullptr, false);
        // Without "data" the result is null, for which empty() is true; the sign-up test relies on
        // this to see that a session has ended.
        return reply.is_object() ? reply.value("data", ordered_json()) : ordered_json();
    }
};

TEST_F(NickNameTest, ANickNameHeldByAnotherAccountIsRefusedUntilItIsFreed) {
    // Three guest ids give three separate accounts; Step::who is an index into this array.
    const std::string tokens[] = {LogInAsGuest("g-a"), LogInAsGuest("g-b"), LogInAsGuest("g-c")};
    for (const auto& token : tokens) ASSERT_FALSE(token.empty());
    struct Step {
        int who;
        const char* method;
        const char* nickName;
        int status;
    };
    // The steps share one server and run in order, each depending on the names the earlier ones
    // left behind, so moving or removing one changes what the later ones should expect.
    const Step steps[] = {
        {0, "PUT", "Blitz", 200},
        {1, "PUT", "Blitz", 409},   // another account has it
        {1, "POST", "Blitz", 409},  // the new-details form as well
        {0, "PUT", "Blitz", 200},   // its own name again
        {1, "PUT", "", 200},        // the empty name of a fresh account is no one's
        {2, "PUT", "", 200},
        {1, "PUT", "Sack", 200},
        {2, "PUT", "Sack", 409},
        {0, "PUT", "Ace", 200},     // frees "Blitz"
        {2, "PUT", "Blitz", 200},
        {0, "PUT", "Blitz", 409},
    };
    for (const auto& step : steps) {
        // Every step fails on the same source line, so the trace is what tells them apart.
        SCOPED_TRACE(std::to_string(step.who) + " " + step.method + " " + step.nickName);
        const HttpReply reply = SendDetails(step.method, tokens[step.who], {{"nick_name", step.nickName}});
        EXPECT_EQ(reply.status, step.status);
        if (step.status == 409) {
            EXPECT_EQ(reply.body, TAKEN);
        }
    }
    // The last step asked for "Blitz" while account 2 held it, so account 0 must still have "Ace"
    // from its last accepted form.
    EXPECT_EQ(User(tokens[0])["nick_name"], "Ace");
    EXPECT_EQ(User(tokens[1])["nick_name"], "Sack");
    EXPECT_EQ(User(tokens[2])["nick_name"], "Blitz");
}

TEST_F(NickNameTest, ARefusedFormChangesNothingOfTheAccount) {
    const std::string first = LogInAsGuest("g-a");
    const std::string second = LogInAsGuest("g-b");
    ASSERT_EQ(SendDetails("PUT", first, {{"nick_name", "Blitz"}}).status, 200);
    // The whole record is kept for comparison, so a change to any key the endpoint reports shows
    // up.
    const ordered_json before = User(second);

    // The taken name stands between two other keys: a handler that saved keys while reading them
    // would already have stored first_name when it came to refuse.
    const HttpReply refused =
        SendDetails("POST", second, {{"first_name", "Sam"}, {"nick_name", "Blitz"}, {"on_boarding_v2", "1"}});
    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(refused.body, TAKEN);
    EXPECT_EQ(User(second), before) << "no other key saved and the guest not made a user";
    EXPECT_EQ(User(first)["nick_name"], "Blitz");
}

// The sign-up bonus is offered while the account is a guest's: saving a team keeps it one, an
// e-mail in the new-details form makes it a user's.
TEST_F(NickNameTest, AGuestSavingItsTeamIsStillOfferedTheSignUpBonus) {
    const std::string token = LogInAsGuest("g-a");
    // Gives the coins on offer, 0 when there is no offer, and -1 for an unreadable reply so that a
    // failure is not mistaken for "no offer".
    auto bonus = [&] {
        auto reply = ordered_json::parse(
            Request("GET", "/user-service/v4/user?reg_coins=1", {{"Authorization", "Bearer " + token}}).body, nullptr,
            false);
        return reply.is_object() ? reply["data"].value("reg_coins", 0) : -1;
    };
    ASSERT_EQ(SendDetails("POST", token, {{"team_id", "NE"}, {"source", "Guest"}}).status, 200);
    EXPECT_EQ(bonus(), 100);
    // The offer is only a promise at this point: the balance is still 500 without the 100.
    EXPECT_EQ(User(token)["score"]["coins"], 500);
    ASSERT_EQ(SendDetails("POST", token, {{"email_id", "sam@example.com"}}).status, 200);
    // The e-mail turns the offer into coins: it drops from 100 to 0 while the balance goes from
    // 500 to 600.
    EXPECT_EQ(bonus(), 0);
    EXPECT_EQ(User(token)["score"]["coins"], 600) << "the promised bonus is credited";
    ASSERT_EQ(SendDetails("POST", token, {{"email_id", "sam@example.com"}}).status, 200);
    EXPECT_EQ(User(token)["score"]["coins"], 600) << "and only once";
}

// A guest who signs up keeps the guest's account (its id, coins and cards) and gets the sign-up
// bonus it was offered; a sign-up naming no known guest starts fresh, with no bonus.
TEST_F(NickNameTest, AGuestWhoSignsUpKeepsTheGuestsProgress) {
    const std::string guestToken = LogInAsGuest("g-7");
    // Read before signing up, as the guest's token no longer finds an account afterwards.
    const std::string guestUser = User(guestToken).value("user_id", "");
    ASSERT_FALSE(guestUser.empty());
    // 850 differs from the 500 a fresh account has, so the balance after sign-up shows whether the
    // guest's coins came along.
    server->WithState([](ordered_json& state) { state["accounts"]["guest:g-7"]["score"]["coins"] = 850; });
    // Registers, logs in with the same e-mail and password, and returns the user record seen
    // through the new token.
    const auto signUp = [this](const std::string& email, const std::string& guestId) {
        const ordered_json body = {{"firstName", "A"}, {"secondName", "B"}, {"email", email}, {"password", "pw-1"}, {"guestId", guestId}};
        EXPECT_EQ(Request("POST", "/auth/register", {}, body.dump()).status, 200) << email;
        const ordered_json login = {{"loginType", "byUserName"}, {"username", email}, {"password", "pw-1"}};
        auto reply = ordered_json::parse(Request("POST", "/auth/login", {}, login.dump()).body, nullptr, false);
        return User(reply.is_object() ? reply["data"].value("token", "") : "");
    };
    const ordered_json kept = signUp("ann@example.com", "g-7");
    EXPECT_EQ(kept.value("user_id", ""), guestUser);
    // The guest's 850 plus the bonus of 100; a fresh account would show 500 here.
    EXPECT_EQ(kept["score"]["coins"], 950);
    EXPECT_EQ(kept["source"], "Email");
    EXPECT_EQ(kept["email_id"], "ann@example.com");
    EXPECT_TRUE(User(guestToken).empty()) << "the guest's session ends with the guest account";

    const ordered_json fresh = signUp("bob@example.com", "g-unknown");
    EXPECT_NE(fresh.value("user_id", ""), guestUser);
    EXPECT_EQ(fresh["score"]["coins"], 500);
}

}  // namespace
}  // namespace devserver::testing
