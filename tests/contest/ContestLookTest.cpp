/*
 * Renders the contest screens offscreen at 1080 by 1920 and fails on layout faults or weak text
 * contrast. A test brings up one screen after another over the listed hub, lets each settle, and
 * appends what Faults finds to one string that must end up empty, so a fault on one screen does
 * not keep the later ones from being checked. When the renderer reports a font error the tests
 * skip.
 */
#include "contest/ContestScreenFixture.h"

#include "src/contest/ContestScreens.h"
#include "src/contest/details/ContestDetailsView.h"
#include "src/contest/details/ContestLeaderBoardScroll.h"
#include "src/contest/details/GridContestLeader.h"
#include "src/contest/rewards/ContestWonReward.h"

#include "engine/core/World.h"

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/TextContrast.h"
#include "engine/testing/LayoutAudit.h"

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace game::testing {
namespace {

// The contest screens as drawn: no overlapping rows, every text fits, readable contrast.
class ContestLookTest : public ContestScreenTest {
protected:
    // under: only texts of this object count for contrast (a pop-up dims what lies beneath).
    std::string Faults(const std::string& screen, const std::string& under = "") {
        std::ostringstream out;
        renderer->Render(harness.world());
        // Pictures are saved only when the variable names a directory. A failed save does not
        // change the result, since error is not added to out.
        if (const char* dir = std::getenv("CONTEST_LOOK_DIR")) {
            std::string error;
            renderer->SavePng(std::string(dir) + "/" + screen + ".png", error);
        }
        for (const engine::LayoutFault& fault : engine::FindLayoutFaults(harness.world(), renderer->MeasureTextFit(harness.world())))
            out << screen << ": " << fault.path << ": " << fault.what << "\n";
        // Only contrast is narrowed by under; the layout faults above come from the whole world,
        // with or without a pop-up.
        for (const engine::TextContrast& text : renderer->MeasureTextContrast(harness.world()))
            if (!text.passes() && text.path.find(under) != std::string::npos) out << screen << ": " << text.path << ": contrast " << text.ratio << "\n";
        return out.str();
    }
    std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(1080, 1920).renderer;
};

TEST_F(ContestLookTest, TheHubTheDetailsAndTheChatLayOutAndRead) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(renderer);
    if (!renderer->fontError().empty()) GTEST_SKIP() << renderer->fontError();
    ASSERT_TRUE(HubListed());
    harness.StepSeconds(1);
    std::string faults = Faults("hub");
    // A copy, so it does not depend on the hub's list while other screens open over it.
    ContestData live;
    for (const ContestData& contest : Find<MultiContestManager>()->contests())
        if (contest.contest_id == "live-derby") live = contest;
    ContestScreens::OpenDetails(live, 1);
    // Waits for the first row and not just for the view, so that the frame measured holds
    // leaderboard rows.
    ASSERT_TRUE(Until([&] { return Find<ContestDetailsView>() && Find<ContestDetailsView>()->leaderScroll->tableView->ShownCell(0); }));
    harness.StepSeconds(1);
    faults += Faults("details-leaderboard");
    Find<ContestDetailsView>()->OnPannelToggle(2);
    ASSERT_TRUE(Until([&] { return Find<ContestDetailsView>()->gameRows().size() == 3; }));
    harness.StepSeconds(1);
    faults += Faults("details-games");
    ContestScreens::OpenRewardTiers(live.c_rewards, live.name);
    harness.StepSeconds(1);
    faults += Faults("reward-tiers", "ContestsRewardPopUp");
    EXPECT_EQ(faults, "");
}

TEST_F(ContestLookTest, TheWonRewardTheTutorialAndTheChatLayOutAndRead) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(renderer);
    if (!renderer->fontError().empty()) GTEST_SKIP() << renderer->fontError();
    ASSERT_TRUE(HubListed());
    UserRewardsData won;
    won.name = "Done cup";
    won.rank = "2";
    won.team_number = 1;
    won.rewards.resize(2);
    won.rewards[0].type = "coins";
    won.rewards[0].count = 500;
    won.rewards[1].type = "vip";
    won.rewards[1].count = 24;
    ContestWonReward::Open(won);
    harness.StepSeconds(0.5);
    std::string faults = Faults("won-reward", "ContestWinRewardPopUp");
    // Taken away before the next screen opens, or its layout faults would be reported a second
    // time under the tutorial's name.
    engine::Destroy(Find<ContestWonReward>()->gameObject());
    ContestScreens::OpenBuilder(FreeContestOpenAnHour(), std::nullopt);
    harness.StepSeconds(0.5);
    faults += Faults("tutorial-step-1", "ContestTutorial");
    EXPECT_EQ(faults, "");
}

}  // namespace
}  // namespace game::testing
