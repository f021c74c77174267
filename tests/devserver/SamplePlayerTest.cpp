/*
 * Checks that accounts listed in a data file can be used to log in, and that unusable entries are
 * skipped. Requests go over HTTP: a login yields a token, and the token gives access to the user,
 * modules and achievements. The first tests write their own player files to temporary folders,
 * while the last one uses the project's real data file and holds it to what the app needs. The
 * player file has to be in place before the server is started and its endpoints are installed.
 */
#include "DevServerFixture.h"
#include "TestPaths.h"

#include "devserver/Endpoints.h"
#include "devserver/http/JsonFile.h"

#include <nlohmann/json.hpp>

#include <string>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

// Text that is not JSON gives a discarded value, not an exception, and callers detect it with
// is_object.
ordered_json Parse(const std::string& text) { return ordered_json::parse(text, nullptr, false); }

class SamplePlayerTest : public DevServerTest {
protected:
    // Returns the raw reply so that tests can also check the status of a refused login.
    HttpReply LogIn(const std::string& email, const std::string& password) const {
        const ordered_json body = {{"loginType", "byUserName"}, {"username", email}, {"password", password}};
        return Request("POST", "/auth/login", {}, body.dump());
    }
    // An empty string means there was no usable token, for example after a refused login.
    std::string Token(const std::string& email, const std::string& password) const {
        const ordered_json reply = Parse(LogIn(email, password).body);
        return reply.is_object() && reply["data"].is_object() ? reply["data"].value("token", "") : "";
    }
    // Gives the "data" part of the reply, or null when the reply is not an object or has no such
    // part.
    ordered_json Get(const std::string& path, const std::string& token) const {
        const ordered_json reply = Parse(Request("GET", path, {{"Authorization", "Bearer " + token}}).body);
        return reply.is_object() ? reply.value("data", ordered_json()) : ordered_json();
    }
};

// Only whole entries become accounts; the others are passed over without harm to the rest.
TEST_F(SamplePlayerTest, TheDataFilesPlayersLogInWithTheirPasswordsAndNoOtherEntryDoes) {
    // Only the first entry is complete and new. The others lack a password, have an empty one,
    // have no at sign in the address, lack the account, are not objects, or repeat an address
    // already taken.
    data.Write("accounts/sample-players.json", R"({"players": [
        {"email": "pat@team.test", "password": "first-down", "account": {"user_id": "s-1", "nick_name": "PAT",
         "score": {"level": 14, "coins": 9000}, "on_boarding_v2": 1}},
        {"email": "nopass@team.test", "account": {"user_id": "s-2"}},
        {"email": "empty@team.test", "password": "", "account": {"user_id": "s-3"}},
        {"email": "no-at-sign", "password": "x", "account": {"user_id": "s-4"}},
        {"email": "noaccount@team.test", "password": "x"},
        "not a player",
        {"email": "pat@team.test", "password": "second", "account": {"user_id": "s-5"}}]})");
    StartServer();
    InstallEndpoints(*server);

    const std::string token = Token("pat@team.test", "first-down");
    ASSERT_FALSE(token.empty());
    const ordered_json user = Get("/user-service/v4/user", token);
    EXPECT_EQ(user.value("user_id", ""), "s-1");
    // The account in the file has no email of its own, so this value comes from the entry's login
    // address.
    EXPECT_EQ(user.value("email_id", ""), "pat@team.test");
    EXPECT_EQ(user["score"].value("level", 0), 14);
    EXPECT_EQ(user["score"].value("coins", 0), 9000);

    struct Refused {
        const char* email;
        const char* password;
    };
    // The second password for pat is refused because the first entry with an address wins. Empty
    // passwords are tried too, so a missing or empty one in the file must not match them.
    for (const Refused& refused : {Refused{"pat@team.test", "second"}, Refused{"pat@team.test", ""},
                                   Refused{"nopass@team.test", ""}, Refused{"empty@team.test", ""},
                                   Refused{"no-at-sign", "x"}, Refused{"noaccount@team.test", "x"}}) {
        EXPECT_EQ(LogIn(refused.email, refused.password).status, 400) << refused.email << " / " << refused.password;
    }
    // The address is taken: a sign-up with it is refused.
    const ordered_json signUp = {{"email", "pat@team.test"}, {"password", "other"}};
    // 409 and not 400: the request is well formed but clashes with the account from the file.
    EXPECT_EQ(Request("POST", "/auth/register", {}, signUp.dump()).status, 409);
}

TEST_F(SamplePlayerTest, AMissingOrBrokenFileBringsNoPlayers) {
    // The empty string stands for no file at all, "{" is cut-off JSON, and in the last one
    // "players" is an object where a list is expected.
    for (const char* file : {"", "{", R"({"players": {"email": "a@b.test"}})"}) {
        TempFolder folder;
        // Without a player file the folder still gets an unrelated route, so only the accounts are
        // missing from it.
        if (*file) folder.Write("accounts/sample-players.json", file);
        else folder.Write("routes/GET/ping.json", "{}");
        DevServerOptions options;
        options.dataDir = folder.Path();
        StartServer(options);
        InstallEndpoints(*server);
        // Getting a 400 also proves that the server started and answers despite the file.
        EXPECT_EQ(LogIn("a@b.test", "x").status, 400) << file;
        // Stopped before the folder goes out of scope at the end of the pass, and before the next
        // pass starts a server again.
        server->Stop();
    }
}

// The project's sample player is past every lock the module list names, done with the tour,
// and has coins and cards to show.
class ProjectSamplePlayerTest : public ProjectDataTest {};

TEST_F(ProjectSamplePlayerTest, TheSamplePlayerIsPastEveryModuleLock) {
    // The player file is found relative to the test data folder, two levels up and then into the
    // devserver's own data.
    const ordered_json players = ListAt(
        ReadJsonObject(std::filesystem::path(HUDDLE_TEST_DATA).parent_path().parent_path() / "devserver" / "data" /
                       "accounts" / "sample-players.json"),
        "players");
    ASSERT_FALSE(players.empty());
    const ordered_json& player = players.front();
    const HttpReply login = [&] {
        // The login details are read from the same file, so changing them there does not break the
        // test.
        const ordered_json body = {{"loginType", "byUserName"}, {"username", player["email"]}, {"password", player["password"]}};
        return Request("POST", "/auth/login", {}, body.dump());
    }();
    ASSERT_EQ(login.status, 200) << login.body;
    const std::string token = Parse(login.body)["data"].value("token", "");
    const ordered_json user = [&] {
        const ordered_json reply = Parse(Request("GET", "/user-service/v4/user", {{"Authorization", "Bearer " + token}}).body);
        return reply.value("data", ordered_json());
    }();
    ASSERT_TRUE(user.is_object());
    EXPECT_EQ(user.value("type", ""), "USER");
    EXPECT_EQ(user.value("on_boarding_v2", 0), 1);
    EXPECT_GT(user["score"].value("coins", 0), 5000);
    EXPECT_GT(user["score"].value("cards", 0), 0);
    EXPECT_FALSE(user.value("nick_name", "").empty());
    EXPECT_FALSE(user.value("fav_team", "").empty());

    const ordered_json modules =
        Parse(Request("GET", "/modules/unlocked", {{"Authorization", "Bearer " + token}}).body)["data"]["modules"];
    ASSERT_TRUE(modules.is_array());
    ASSERT_FALSE(modules.empty());
    // A missing level counts as 0 for the player and as 99 for the module, so a gap in the data
    // tends to fail instead of passing unnoticed.
    for (const ordered_json& module : modules)
        EXPECT_GE(user["score"].value("level", 0), module.value("level", 99)) << module.dump();

    // Every badge it reached is claimed: home announces none.
    const ordered_json achievements =
        Parse(Request("GET", "/achievements", {{"Authorization", "Bearer " + token}}).body)["data"]["achievements"];
    ASSERT_TRUE(achievements.is_array());
    // Counts the enabled tiers. Without the count, a player who had reached no badge would pass
    // the loop with nothing checked.
    int reached = 0;
    for (const ordered_json& achievement : achievements)
        for (const ordered_json& tier : achievement["tiers"]) {
            // Tiers not reached yet may stay unclaimed. Only an enabled one has to be claimed as
            // well.
            if (!tier.value("enabled", false)) continue;
            ++reached;
            EXPECT_TRUE(tier.value("claimed", false)) << achievement.value("achievement_id", "") << " " << tier.dump();
        }
    EXPECT_GT(reached, 0) << "the sample data has badges the player reached";
}

}  // namespace
}  // namespace devserver::testing
