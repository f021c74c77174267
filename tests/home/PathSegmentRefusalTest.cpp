#include "home/HomeEndpointFixture.h"

#include "src/home/HomeAPI.h"

#include <string>

namespace game::testing {
namespace {

using HomePathSegmentTest = HomeEndpointTest;

// An achievement, tier or quest id of "", "." or ".." is refused at once, as a refusal and not a
// time-out, exactly once, and nothing is sent; other ids go out encoded.
TEST_F(HomePathSegmentTest, AClaimWhoseIdNamesNoSegmentIsRefusedBeforeAnyRequest) {
    AnswerAll(Envelope("{}"));
    for (const char* id : {"", ".", ".."}) {
        std::string answers;
        HomeAPI(&api).ClaimAchievement(true, id, "gold", [&](bool ok, bool isTimeout) {
            answers += std::to_string(ok) + std::to_string(isTimeout);
        });
        HomeAPI(&api).ClaimAchievement(true, "a1", id, [&](bool ok, bool isTimeout) {
            answers += std::to_string(ok) + std::to_string(isTimeout);
        });
        HomeAPI(&api).UpdateQuestClaim(id, [&](bool ok, bool isTimeout) {
            answers += std::to_string(ok) + std::to_string(isTimeout);
        });
        Frames();
        EXPECT_EQ(answers, "000000") << '"' << id << '"';
    }
    EXPECT_EQ(RequestCount(), 0u);
    HomeAPI(&api).ClaimAchievement(true, "a/1", "gold tier", {});
    HomeAPI(&api).UpdateQuestClaim("q?1", {});
    ASSERT_EQ(RequestCount(), 2u);
    EXPECT_EQ(http->Requests()[0].url, "http://test/achievements/a%2F1/tier/gold%20tier/claim");
    EXPECT_EQ(http->Requests()[1].url, "http://test/quests/q%3F1/claim");
}

}  // namespace
}  // namespace game::testing
