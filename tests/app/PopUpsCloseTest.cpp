#include "app/AppScriptFixture.h"

#include <string>
#include <vector>

namespace {

using namespace app_testing;

// Each pop-up the gallery walk opens closes with everything it raised: after them a bottom-menu
// tab still switches the scene.
class PopUpsCloseTest : public AppScriptTest {};

TEST_F(PopUpsCloseTest, AfterEachPopUpClosesTheBottomMenuStillSwitches) {
    const std::string bar = "TopCanvas/TopPanel/TopPanelinfo/";
    const std::string script = std::string(TO_HOME) + ThroughTheTour() +
                               // The coins and level pop-ups and the notifications drawer, each closed by the back key.
                               "tap " + bar + "Coin_group/CoinsButton\nwait 2\nback\nwait 2\n" +
                               "tap " + bar + "Level_group/LevelButton\nwait 2\nback\nwait 2\n" +
                               "tap " + bar + "RightButton\nwait 2\nback\nwait 2\n" +
                               "tap TopCanvas/TopPanel/BottomMenu/Store\nwait 4\n" +
                               // The album's tip, closed by its button; then the guest's sign-up prompt.
                               "tap TopCanvas/TopPanel/BottomMenu/Collection\nwait 4\ntap OK\nwait 1\n" +
                               "tap TopCanvas/TopPanel/BottomMenu/Social\nwait 2\ntap \"GUEST USER\"\nwait 1\n" +
                               "tap TopCanvas/TopPanel/BottomMenu/News\nwait 4\n";
    ASSERT_EQ(Run(script, 150), 0) << ReadAll(dir / "out");
    EXPECT_EQ(Scenes(), (std::vector<std::string>{"LoginScene", "HomeScene", "StoreScene", "AlbumScene", "NewsFeedScene"}));
}

}  // namespace
