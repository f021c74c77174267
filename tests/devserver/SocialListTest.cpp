/*
 * Asks the installed endpoints for two listed users and compares their level, experience and card
 * count with fixed sample values, which must change together with the sample users.
 */
#include "DevServerFixture.h"

#include "devserver/Endpoints.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

// The sample users come with a score, so lists that show a user's cards or level show some.
TEST_F(DevServerTest, ListedUsersCarryTheirScores) {
    StartServer();
    InstallEndpoints(*server);
    const ordered_json reply = ordered_json::parse(Request("GET", "/user-service/v2/users?l=2").body, nullptr, false);
    ASSERT_TRUE(reply.is_object());
    // A reference into reply, which has to outlive it.
    const ordered_json& list = reply["data"]["list"];
    ASSERT_GE(list.size(), 2u);
    struct Expected {
        const char* id;
        int level, xp, cards;
    };
    const Expected expected[] = {{"p001", 2, 500, 49}, {"p002", 3, 1000, 86}};
    for (const Expected& user : expected) {
        // Users are looked up by id, so the test does not depend on their order in the list.
        const auto it = std::find_if(list.begin(), list.end(), [&](const ordered_json& u) { return u.value("user_id", "") == user.id; });
        ASSERT_NE(it, list.end()) << user.id;
        // The default of 0 differs from each expected number, so a missing field fails like a
        // wrong one.
        EXPECT_EQ((*it)["score"].value("level", 0), user.level) << user.id;
        EXPECT_EQ((*it)["score"].value("xp_points", 0), user.xp) << user.id;
        EXPECT_EQ((*it)["score"].value("cards", 0), user.cards) << user.id;
    }
}

}  // namespace
}  // namespace devserver::testing
