/*
 * Checks the tutorial's four steps and the preference keys that end them. Steps one to three run
 * over the builder and step four over the captain screen. Going through the first three stores
 * nothing, so they return with the next builder, while finishing step four or skipping on the
 * builder marks them completed. The hub must have listed its contests before a sub-screen is
 * opened, and open sub-screens are dismissed before the builder comes up a second time.
 */
#include "contest/ContestScreenFixture.h"

#include "src/contest/ContestHost.h"
#include "src/contest/ContestScreens.h"
#include "src/contest/builder/ContestTeamCreation.h"
#include "src/contest/captain/ContestCaptainSelection.h"
#include "src/contest/tutorial/ContestTutorial.h"

#include "engine/core/RectTransform.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"

#include <chrono>
#include <string>

namespace game::testing {
namespace {

class ContestTutorialTest : public ContestScreenTest {
protected:
    ContestTutorial* Tutorial() { return Find<ContestTutorial>(); }
    // The builder over the listed hub; null (and a failure) when the hub never listed.
    ContestTutorial* OpenBuilder() {
        if (!HubListed()) {
            ADD_FAILURE() << "the contest hub never listed its contests";
            return nullptr;
        }
        // One frame later the tutorial is there if it is due. A null result without a recorded
        // failure therefore means that the steps are over.
        ContestScreens::OpenBuilder(FreeContestOpenAnHour(), std::nullopt);
        harness.StepFrames(1);
        return Tutorial();
    }
    // The two frames let the dismissed screens go, so that Find does not return an old tutorial.
    void CloseBuilder() {
        ContestHost::DismissAllSubviews(0);
        harness.StepFrames(2);
    }
    // Only the presence of the key counts, not its value.
    static bool Seen(const char* key) { return engine::Preferences::Instance().HasKey(key); }
};

TEST_F(ContestTutorialTest, StepsOneToThreeComeBackUntilStepFourIsSeen) {
    ContestTutorial* tutorial = OpenBuilder();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->stepCount, 1);
    // Matches the total_multiplier of 100 in FreeContestOpenAnHour.
    EXPECT_EQ(tutorial->multiplierValueText->text(), "100");
    struct Step {
        int number;
        const char* hint;
        engine::Vector2 hintAt, handAt;
    };
    const Step steps[] = {
        {1, "Select your cards within the multiplier value", {157, 89}, {365, 250}},
        {2, "Scroll between position", {-8, -197}, {-15, -75}},
        {3, "Select minimum of 4 cards to proceed further", {134, 312}, {400, 464}},
    };
    for (const Step& step : steps) {
        // Asserted, since going on with another step would compare the wrong texts and positions
        // for the rest of the round.
        ASSERT_EQ(tutorial->stepCount, step.number);
        EXPECT_TRUE(tutorial->steps[step.number - 1]->activeSelf());
        EXPECT_EQ(tutorial->tutorialHandText->text(), step.hint);
        EXPECT_EQ(tutorial->tutorialHandText->gameObject().transform().anchoredPosition(), step.hintAt);
        EXPECT_EQ(tutorial->go_tutorialHand->transform().anchoredPosition(), step.handAt);
        EXPECT_TRUE(tutorial->skipButtonObject->activeSelf());
        // Moves to the next step; from step three it closes the tutorial, which is why none is
        // left after the loop.
        tutorial->NextButtonAction();
        harness.StepFrames(1);
    }
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_FALSE(Seen("contest_tutorial_completed"));

    CloseBuilder();
    tutorial = OpenBuilder();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->stepCount, 1);
}

TEST_F(ContestTutorialTest, TheCaptainScreenShowsStepFourOnceWithItsFirstSlotAndItsNextEndsTheSteps) {
    ASSERT_TRUE(HubListed());
    // Made directly and filled by hand, so no cards have to be picked in a builder first.
    auto* captain = ContestHost::CreateSubScreen(ContestTeamCreation::CAPTAIN_PATH)->GetComponent<ContestCaptainSelection>();
    CreateTeamBody team;
    // Two slots are filled so that the one shown is a real choice: the kicker has to come before
    // the flex.
    team.kicker.card_id = "k-1";
    team.kicker.player_name = "Kai Kick";
    team.kicker.player_position = "k";
    team.kicker.multiplier = 8;
    team.flex.card_id = "f-1";
    team.flex.player_name = "Flo Flex";
    team.flex.player_position = "wr";
    team.flex.multiplier = 6;
    captain->SetData(team, ContestData{}, false, "");
    harness.StepFrames(1);
    ASSERT_EQ(engine::GameObject::FindObjectsOfType<ContestTutorial>().size(), 1u);
    ContestTutorial& tutorial = *Tutorial();
    EXPECT_EQ(tutorial.stepCount, 4);
    EXPECT_EQ(tutorial.playerNameText->text(), "KAI KICK");  // the first filled slot of the captain order
    EXPECT_EQ(tutorial.positionText->text(), "K");
    EXPECT_EQ(tutorial.multiplierText->text(), "8x");
    tutorial.NextButtonAction();
    harness.StepFrames(1);
    EXPECT_TRUE(Seen("contest_tutorial_completed"));
    // Finishing the steps leaves the second key unset, whereas Skip on the builder sets both.
    EXPECT_FALSE(Seen("contest_team_tutorial_completed"));
    CloseBuilder();
    EXPECT_EQ(OpenBuilder(), nullptr);
}

TEST_F(ContestTutorialTest, SkipOnTheBuilderAlsoSuppressesTheDetailsStep) {
    ContestTutorial* tutorial = OpenBuilder();
    ASSERT_NE(tutorial, nullptr);
    tutorial->SkipButtonAction();
    harness.StepFrames(1);
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_TRUE(Seen("contest_tutorial_completed"));
    EXPECT_TRUE(Seen("contest_team_tutorial_completed"));
}

}  // namespace
}  // namespace game::testing
