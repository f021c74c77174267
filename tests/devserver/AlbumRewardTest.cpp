/*
 * Claims the reward of an album group over HTTP and checks how the group's counter changes. The
 * counters are read afresh before and after the claim, since the claim's effect shows in them: the
 * rule moves from rule_ids to com_rule_ids. A second group whose reward is not ready is refused.
 */
#include "DevServerFixture.h"

#include "devserver/Endpoints.h"

#include <nlohmann/json.hpp>

#include <string>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

constexpr char COUNTERS[] = "/inventory-service/v5/user/collection/sub/stats";

class AlbumRewardTest : public DevServerTest {
protected:
    void SetUp() override {
        StartServer();
        InstallEndpoints(*server);
    }
    // Gives a null value when the reply is malformed or the group is not listed.
    ordered_json Counter(const std::string& groupId) const {
        auto reply = ordered_json::parse(Request("GET", COUNTERS).body, nullptr, false);
        if (!reply.is_object()) return {};
        for (const auto& counter : reply["data"]["group_counters"])
            if (counter.value("group_id", "") == groupId) return counter;
        return {};
    }
    std::string FirstGroup() const {
        auto reply = ordered_json::parse(Request("GET", COUNTERS).body, nullptr, false);
        return reply.is_object() ? reply["data"]["group_counters"][0].value("group_id", "") : "";
    }
    // Returns the status from the reply body, or 0 when there is none, which matches no expected
    // status.
    int Claim(const std::string& group, const std::string& rule) const {
        auto reply = ordered_json::parse(Request("GET", "/catalogue-service/group/" + group + "/rule/" + rule + "/claim").body,
                                         nullptr, false);
        return reply.is_object() ? reply.value("status", 0) : 0;
    }
};

TEST_F(AlbumRewardTest, TheFirstGroupsRewardIsClaimableOnceAndThenCountsAsClaimed) {
    const std::string group = FirstGroup();
    // The ids below are built from this ending: the rule appends "-r1", and the second group swaps
    // the last digit, turning "-g1" into "-g2".
    ASSERT_EQ(group.substr(group.size() - 3), "-g1");
    const std::string rule = group + "-r1";
    ordered_json counter = Counter(group);
    // The fallback -1 is neither of the flag's expected values, so a missing field fails instead
    // of passing as 0.
    EXPECT_EQ(counter.value("is_enabled", -1), 1);
    EXPECT_EQ(counter["rule_ids"], ordered_json::array({rule}));
    EXPECT_EQ(counter["com_rule_ids"], ordered_json::array());
    EXPECT_GT(counter.value("cnt", 0), 0);

    EXPECT_EQ(Claim(group, rule), 200);
    EXPECT_EQ(Claim(group, rule), 400);  // once only
    counter = Counter(group);
    EXPECT_EQ(counter.value("is_enabled", -1), 0);
    EXPECT_EQ(counter.value("is_claimed", -1), 1);
    EXPECT_EQ(counter["com_rule_ids"], ordered_json::array({rule}));

    const std::string second = group.substr(0, group.size() - 1) + "2";
    EXPECT_EQ(Counter(second).value("is_enabled", -1), 0);
    EXPECT_EQ(Claim(second, second + "-r1"), 400);  // not ready
}

}  // namespace
}  // namespace devserver::testing
