/*
 * Runs the real social client against the devserver's routes within one process, so paging,
 * searching, following and blocking are checked as round trips. The fixture points the user
 * service at a made-up host and hands requests for it to the server object. Helpers make a call,
 * run Frames() and return the list, and the tests change the graph and then read it back.
 */
#include "social/SocialEndpointFixture.h"
#include "common/DevServerBridge.h"

#include "devserver/DevServer.h"
#include "devserver/social/SocialEndpoints.h"
#include "src/social/net/SocialReplies.h"
#include "src/social/net/SocialAPI.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// The REST client against the devserver's follow graph, in process: each request the client
// starts is answered by the devserver's routes.
class SocialDevServerTest : public SocialEndpointTest {
protected:
    // The address set here begins with the prefix given to the bridge below; the two must stay in
    // step or the client's requests would not reach the routes.
    SocialDevServerTest() : server(devserver::DevServerOptions{}) {
        AppConfig config = *AppConfig::Instance();
        config.remoteConfigURLForUser = "http://dev/user-service";
        AppConfig::SetInstance(config);
        devserver::InstallSocialEndpoints(server);
        testing_support::AnswerFromDevServer(*http, server, "http://dev");
    }
    // The callback fills a local by reference, so Frames() has to run before the return. A failed
    // call leaves the page empty, just like a real last page.
    std::vector<UserDetailsResponseModel> AllUsersPage(const std::string& cursor, const std::string& key = "") {
        std::vector<UserDetailsResponseModel> page;
        SocialAPI(&api).GetAllUsers(true, cursor, 300, key, [&](bool, std::optional<UserCountResponseModel> data, std::string, std::string) {
            if (data) page = data->list;
        });
        Frames();
        return page;
    }
    std::vector<UserDetailsResponseModel> Followings(int pageNo, const std::string& key = "") {
        std::vector<UserDetailsResponseModel> page;
        SocialAPI(&api).GetFollowingList(pageNo, 300, key, [&](bool, std::vector<UserDetailsResponseModel> users, int, std::string) {
            page = std::move(users);
        });
        Frames();
        return page;
    }

    devserver::DevServer server;
};

TEST_F(SocialDevServerTest, AllUsersPageByTheLastUsersTimeUntilAnEmptyPage) {
    const auto first = AllUsersPage("0");
    ASSERT_EQ(first.size(), 300u);
    EXPECT_EQ(first.front().user_id, "p001");
    // The last user's creation time is the next cursor: 400 users less 10 blocked make 390, so 300
    // on the first page leave 90, starting at p301 with none repeated or skipped.
    const auto second = AllUsersPage(first.back().created_date_time);
    ASSERT_EQ(second.size(), 90u) << "400 users, 10 of them blocked";
    EXPECT_EQ(second.front().user_id, "p301");
    EXPECT_TRUE(AllUsersPage(second.back().created_date_time).empty());
    EXPECT_EQ(AllUsersPage("0", "player 01").size(), 10u);
}

TEST_F(SocialDevServerTest, FollowingAndBlockingChangeTheLists) {
    // 400 / 5 = 80 followed users, less the two blocked ones, gives 78.
    EXPECT_EQ(Followings(0).size(), 78u) << "every fifth user, less the blocked p395 and p400";
    bool ok = false;
    SocialAPI(&api).FollowUser("p001", true, [&](bool done) { ok = done; });
    Frames();
    EXPECT_TRUE(ok);
    const auto found = Followings(0, "player 001");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].relation, 3);
    SocialAPI(&api).UnfollowUser("p001", true, {});
    SocialAPI(&api).BlockUser("p005", true, {});
    Frames();
    EXPECT_TRUE(Followings(0, "player 001").empty());
    // Following p001 made 79; unfollowing it and blocking p005, one of the followed fifths, takes
    // two away and leaves 77.
    EXPECT_EQ(Followings(0).size(), 77u);

    std::vector<std::string> blocked;
    SocialAPI(&api).GetBlockedUsers("", 100, 0, [&](bool, std::vector<BlockedUserDetails> list) {
        for (const auto& user : list) blocked.push_back(user.user_id);
    });
    Frames();
    // The ten users blocked at the start plus p005.
    EXPECT_EQ(blocked.size(), 11u);
    // ok is still true from the first follow, so reading false afterwards proves that this
    // callback ran.
    SocialAPI(&api).FollowUser("nobody", true, [&](bool done) { ok = done; });
    Frames();
    EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace game::testing
