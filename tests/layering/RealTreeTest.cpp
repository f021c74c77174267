#include "LayeringFixtures.h"
#include "TestPaths.h"
#include "layering/check/LayerCheck.h"

#include <gtest/gtest.h>

namespace layering {
namespace {

// The tree as built passes the check that the build runs: every crossing it finds is on the
// pending list and every line of the list still matches one.
TEST(RealTreeTest, TheTreePassesWithItsPendingList) {
    CheckOptions options;
    options.top = HUDDLE_SOURCE_DIR;
    options.binaryDir = HUDDLE_BINARY_DIR;
    options.layersFile = HUDDLE_LAYERS_FILE;
    options.databaseFile = std::string(HUDDLE_BINARY_DIR) + "/compile_commands.json";
    options.pendingFile = LAYERING_PENDING_FILE;
    options.nm = LAYERING_NM;
    const CheckResult result = RunCheck(options);
    ASSERT_EQ(result.error, "");
    for (const Crossing& crossing : result.failures) ADD_FAILURE() << Describe(crossing);
    EXPECT_GT(result.files, 1000);  // the walk found the tree, tests included
}

}  // namespace
}  // namespace layering
