/*
 * Passes unusable ids to the collection operations that put an id into the URL path, and checks
 * that each reports one failure and sends nothing. All operations share one counter, which the
 * helper reads while it runs them.
 */
#include "CollectionFixture.h"

#include "src/collection/CollectionAPI.h"
#include "src/model/CollectionCounters.h"
#include "src/model/CollectionLists.h"

#include "common/RefusedSegments.h"

#include <functional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using CollectionPathSegmentTest = CollectionTest;

// An id of "", "." or ".." in a path is refused at once, exactly once, and nothing is sent.
TEST_F(CollectionPathSegmentTest, AnIdThatNamesNoSegmentIsRefusedBeforeAnyRequest) {
    // A request that slipped through would be answered with success, so it would show up in the
    // counter.
    AnswerAll(R"({"status":200,"message":"ok","data":[]})");
    int failures = 0;
    // A success adds 100 and a refusal 1, so a wrong success cannot pass for one refusal. The open
    // parameter list lets one lambda fit callbacks with different further arguments.
    auto failed = [&](bool ok, auto&&...) { failures += ok ? 100 : 1; };
    const std::vector<std::function<void(const std::string&)>> operations = {
        [&](const std::string& id) { CollectionAPI(&api).GetAllCollectionForAlbumId(id, "", "100", failed); },
        [&](const std::string& id) { CollectionAPI(&api).GetCollectionGroupForCollectionId(id, "", "100", failed); },
        [&](const std::string& id) { CollectionAPI(&api).ClaimSubCollectionCompletionReward(id, "r1", failed); },
        [&](const std::string& id) { CollectionAPI(&api).ClaimSubCollectionCompletionReward("g1", id, failed); },
        [&](const std::string& id) { CollectionAPI(&api).WishlistUserCard(true, id, failed); },
        [&](const std::string& id) { CollectionAPI(&api).RemoveWishlistUserCard(id, failed); },
        [&](const std::string& id) { CollectionAPI(&api).AddKeepSafeUserCard(id, failed); },
        [&](const std::string& id) { CollectionAPI(&api).RemoveKeepSafeUserCard(id, failed); },
        [&](const std::string& id) { CollectionAPI(&api).AddShowcaseUserCard(id, failed); },
        [&](const std::string& id) { CollectionAPI(&api).RemoveShowcaseUserCard(id, failed); },
    };
    testing_support::ExpectEachRefusedOnce(operations, failures, [this] { Frames(); });
    // Checked after all operations, so one request from any of them fails the test.
    EXPECT_TRUE(http->Requests().empty());
}

}  // namespace
}  // namespace game::testing
