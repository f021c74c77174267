#include "NetFixture.h"

#include "src/base/JsonRecord.h"

#include <ostream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Replies a hostile server sends to the user-details request, over libcurl on loopback.
class HostileRepliesTest : public NetTest {
protected:
    // Starts the devserver answering the user-details request with the body.
    void Serve(std::string body) {
        StartDevServer([body = std::move(body)](devserver::DevServer& dev) {
            dev.Handle("GET", "/user-service/v4/user", [body](const devserver::DevRequest&, nlohmann::ordered_json&) {
                devserver::DevReply reply;
                reply.body = body;
                return reply;
            });
        });
    }
    Calls<bool, std::optional<UserDetailsResponseModel>, bool> AskForUserDetails() {
        Calls<bool, std::optional<UserDetailsResponseModel>, bool> calls;
        api().GetUserDetails(true, calls.Callback());
        EXPECT_TRUE(StepUntil([&] { return !calls.seen.empty(); }, 60)) << "the user details were answered within 60 s";
        StepFrames(3);
        return calls;
    }
};

const std::string ENVELOPE = R"({"status":200,"message":"OK","timestamp":"1700000000","data":{"user_id":"u1")";

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct HostileReply {
    const char* name;
    std::string body;
    bool ok;  // read as the user; otherwise refused as an unreadable reply
};
void PrintTo(const HostileReply& c, std::ostream* out) { *out << c.name; }

class HostileReplyCases : public HostileRepliesTest, public ::testing::WithParamInterface<HostileReply> {};

// Each reply ends in one completion: a sound one read, a hostile one refused as a connection
// failure would be, without a crash and without keeping the body.
TEST_P(HostileReplyCases, EndsInOneCompletion) {
    const HostileReply& c = GetParam();
    Serve(c.body);
    const auto calls = AskForUserDetails();
    ASSERT_TRUE(calls.Once());
    const auto& [ok, data, isTimeout] = calls.seen[0];
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(data.has_value(), c.ok);
    EXPECT_EQ(isTimeout, !c.ok);
    if (c.ok) {
        EXPECT_EQ(data->user_id, "u1");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileReplyCases,
    ::testing::Values(
        // 150,000 levels in 300 KB: once a stack overflow in the value's copy.
        HostileReply{"DeepValue", ENVELOPE + R"(,"later":)" + Nested(150000) + "}}", false},
        HostileReply{"OneLevelPastTheLimit", ENVELOPE + R"(,"later":)" + Nested(255) + "}}", false},
        HostileReply{"AtTheLimit", ENVELOPE + R"(,"later":)" + Nested(254) + "}}", true},
        HostileReply{"BracketsInsideTextsDoNotCount", ENVELOPE + R"(,"nick_name":")" + std::string(5000, '[') + "\"}}",
                     true},
        // 33 MB, one more than a reply kept in memory may hold.
        HostileReply{"PastTheMemoryBound",
                     ENVELOPE + R"(,"nick_name":")" + std::string(33u << 20, 'a') + "\"}}", false}),
    [](const ::testing::TestParamInfo<HostileReply>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
