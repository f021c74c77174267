#include "common/SampleDevServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::ordered_json;

std::string GuestToken(httplib::Client& client, const std::string& guestId) {
    const auto login = client.Post("/auth/login", R"({"loginType":"guest","guestId":")" + guestId + R"("})", "application/json");
    return login ? ordered_json::parse(login->body, nullptr, false)["data"].value("token", "") : "";
}

// The lock of one group in the collection tree, as the token's account sees it; -1 when absent.
int LockOf(httplib::Client& client, const std::string& token, const std::string& groupId) {
    const auto reply = client.Get("/catalogue-service/v5/getAllCollections", {{"Authorization", "Bearer " + token}});
    if (!reply) return -1;
    const ordered_json tree = ordered_json::parse(reply->body, nullptr, false);
    if (!tree.is_object() || !tree.contains("data")) return -1;
    for (const auto& group : tree["data"]["groups"])
        if (group["_id"] == groupId) return group.value("is_lcked", -1);
    return -1;
}

// A group the user unlocked stays unlocked on the next visit, for that user only: the album
// does not announce the same unlock at every visit.
TEST(GroupUnlockTest, AnUnlockedGroupStaysUnlockedForItsAccount) {
    bool started = false;
    auto server = testing_support::StartSampleDevServer(started);
    ASSERT_TRUE(started);
    httplib::Client client(testing_support::LoopbackBase(*server));
    const std::string ann = GuestToken(client, "ann"), bob = GuestToken(client, "bob");
    ASSERT_FALSE(ann.empty());

    // The catalogue's last group of each collection starts locked.
    const auto tree = client.Get("/catalogue-service/v5/getAllCollections", {{"Authorization", "Bearer " + ann}});
    ASSERT_TRUE(tree);
    std::string locked, collection;
    const ordered_json groups = ordered_json::parse(tree->body, nullptr, false)["data"]["groups"];
    for (const auto& group : groups) {
        if (group.value("is_lcked", 0) != 1) continue;
        locked = group["_id"].get<std::string>();
        collection = group["collection_id"].get<std::string>();
        break;
    }
    ASSERT_FALSE(locked.empty());

    const ordered_json body = {{"attributes", {{"groups", {locked}}, {"coll_id", {collection}}}}};
    const auto unlock = client.Put("/catalogue-service/v3/updateGroups", {{"Authorization", "Bearer " + ann}}, body.dump(),
                                   "application/json");
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->status, 200);
    EXPECT_EQ(LockOf(client, ann, locked), 0);
    EXPECT_EQ(LockOf(client, ann, locked), 0);
    EXPECT_EQ(LockOf(client, bob, locked), 1);
    server->Stop();
}

}  // namespace
