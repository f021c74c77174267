/*
 * Takes the tour through its steps, from the welcome to its end, and checks the hand, the
 * captions, the analytics events and the user updates sent for each step. StartAtHome serves a
 * guest at a given step and returns once the tour object exists, which is before its start delay
 * has run out; tests then step the clock until the welcome or the hand appears. A tap sends an
 * update, and its reply decides whether the tour moves on. TourEvents and Updates filter the
 * recorded events and requests, keeping their order, so a test can compare whole sequences.
 */
#include "core/hub/HubFixture.h"

#include "src/core/navigation/ShowingAlert.h"
#include "home/onboarding/TourGuest.h"
#include "src/home/onboarding/OnBoardingView.h"

#include "engine/services/StandInAnalytics.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr const char* USER_UPDATE_URL = TOUR_USER_UPDATE_URL;
constexpr int ON_BOARDING_VIEW_COINS = 740;

class OnBoardingViewTest : public HubTest {
protected:
    OnBoardingViewTest() {
        auto stand = std::make_unique<engine::StandInAnalytics>();
        // The raw pointer is taken before the move, since stand is empty afterwards. The service
        // owns the object from then on, and the pointer stays good until the destructor replaces
        // the service's current one.
        analytics = stand.get();
        engine::AnalyticsService::SetCurrent(std::move(stand));
    }
    // The service is global, so it is reset here to keep one test's events from reaching the next.
    ~OnBoardingViewTest() override { engine::AnalyticsService::SetCurrent(nullptr); }

    // Starts at home; the tour is made but not shown yet.
    void StartAtHome(int step, int updateStatus = 200) {
        StoreToken(LoggedIn("guest-1", false, true));
        Reply(engine::HttpMethod::Get, USER_DETAILS_URL, Envelope(GuestAtStep(step, ON_BOARDING_VIEW_COINS)));
        Reply(engine::HttpMethod::Get, "http://test/user/v4/user", Envelope(GuestAtStep(step, ON_BOARDING_VIEW_COINS)));
        // updateStatus touches only the tour's update: with 400 the start still succeeds and just
        // the steps are refused.
        Reply(engine::HttpMethod::Put, USER_UPDATE_URL, Envelope(GuestAtStep(step, ON_BOARDING_VIEW_COINS), updateStatus));
        Initialize();
        hub->StartGame();
        ASSERT_TRUE(harness.StepUntil([] { return OnBoardingView::Active() != nullptr; }, 15)) << harness.Dump();
        shownAt = harness.Now();
    }
    OnBoardingView& Tour() { return *OnBoardingView::Active(); }
    bool HandShows() { return Tour().go_tutorialHand && Tour().go_tutorialHand->activeInHierarchy(); }
    std::string Caption() { return Tour().tutorialHandText ? Tour().tutorialHandText->text() : ""; }
    // The tour's analytics steps, in order.
    std::vector<std::string> TourEvents() const {
        std::vector<std::string> steps;
        for (const auto& event : analytics->Events())
            if (event.name == "OnboardingTutorial") steps.push_back(event.parameters.at("Steps"));
        return steps;
    }
    // The bodies of the user updates sent, in order.
    std::vector<std::string> Updates() const {
        std::vector<std::string> bodies;
        for (const auto& request : http->Requests())
            if (request.url == USER_UPDATE_URL && request.body) bodies.emplace_back(request.body->begin(), request.body->end());
        return bodies;
    }
    void TapOn(engine::GameObject& go) {
        // The tap goes to a screen position, not to the object, so anything lying over the centre
        // would take it; the check names the cause before that happens.
        ASSERT_TRUE(harness.IsTappable(go)) << harness.WhyNotTappable(go);
        harness.TapAt(go.transform().WorldRect().center());
        Frames();
    }

    engine::StandInAnalytics* analytics = nullptr;
    double shownAt = 0;
};

TEST_F(OnBoardingViewTest, AUserAtStepThreeSeesTheCoinsHandAfterThreeAndAHalfSeconds) {
    StartAtHome(3);
    // 3.3 s and then 0.4 more make 3.7, so the two looks stand on either side of the 3.5 s delay.
    harness.StepSeconds(3.3);
    EXPECT_FALSE(HandShows());
    harness.StepSeconds(0.4);
    EXPECT_TRUE(HandShows());
    EXPECT_EQ(Caption(), "GRAB YOUR FREE COINS");
    EXPECT_FALSE(Tour().step1->activeSelf());
    const engine::Vector2 at = Tour().go_tutorialHand->transform().anchoredPosition();
    EXPECT_EQ(at.x, -185);
    EXPECT_EQ(at.y, -678);
}

TEST_F(OnBoardingViewTest, EachHandTapSendsTheNextStepAndMovesTheHand) {
    StartAtHome(2);
    harness.StepSeconds(6.5);  // the start delay, then the hand's 3 s at step 2
    ASSERT_TRUE(HandShows());
    // The captions of steps 3, 4 and 5. The tour starts at step 2, so each pass taps the hand of
    // one step and expects the caption of the next.
    const std::vector<std::string> captions = {"GRAB YOUR FREE COINS", "CLAIM YOUR FREE PACK",
                                               "GO TO ACTIVITY TO EXPLORE ZARVO GAMES"};
    for (const std::string& caption : captions) {
        TapOn(*Tour().go_tutorialHand->FindChild("Image"));
        harness.StepSeconds(1);
        EXPECT_EQ(Caption(), caption);
    }
    EXPECT_EQ(hub->Data()->userDataModel->on_boarding_step_count_v2, 5);
    // The fourth tap, at step 5, has no next hand to show and ends the tour.
    TapOn(*Tour().go_tutorialHand->FindChild("Image"));
    harness.StepSeconds(1);
    EXPECT_FALSE(HandShows());
    // Each event is numbered one above the step tapped: the tap at step 2 logs Step3_Rewards_Tap,
    // the one at step 5 Step6_Activity_Tap.
    EXPECT_EQ(TourEvents(), (std::vector<std::string>{"Step3_Rewards_Tap", "Step4_Free_Coins", "Step5_Free_Pack",
                                                      "Step6_Activity_Tap"}));
    const auto bodies = Updates();
    ASSERT_EQ(bodies.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        // Updates carry the step moved to, not the one tapped: bodies 0, 1 and 2 hold 3, 4 and 5.
        // The closing brace right after the source in the searched text also shows that these
        // updates send no score.
        const std::string step = std::to_string(3 + i);
        EXPECT_NE(bodies[i].find(R"({"on_boarding_v2":0,"on_boarding_step_count_v2":)" + step + R"(,"source":"Guest"})"),
                  std::string::npos)
            << bodies[i];
    }
    // The end of the tour: the step and the record's coins, which the server takes.
    EXPECT_NE(bodies[3].find(R"({"on_boarding_v2":1,"on_boarding_step_count_v2":11,"source":"Guest","score":{"coins":740}})"),
              std::string::npos)
        << bodies[3];
}

TEST_F(OnBoardingViewTest, SkippingAsksOnceAndLeadsToStepTwoWithoutItsEvent) {
    StartAtHome(1);
    harness.StepSeconds(3.5);
    ASSERT_TRUE(Tour().step1->activeInHierarchy());
    Tour().SkipButtonAction();
    Tour().SkipButtonAction();  // within the second: ignored
    Frames();
    EXPECT_EQ(alerts().GetAlertQueueCount(), 1);
    const auto shown = ShowingAlert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->buttons, (std::vector<std::string>{"NO", "YES"}));
    ASSERT_TRUE(harness.Tap("YES"));
    // Long enough for the reply and the 3 s the hand waits at step 2.
    harness.StepSeconds(4);
    EXPECT_TRUE(TourEvents().empty());
    EXPECT_EQ(hub->Data()->userDataModel->on_boarding_step_count_v2, 2);
    EXPECT_EQ(Caption(), "CLAIM YOUR SURPRISE REWARDS");
    EXPECT_TRUE(HandShows());
    EXPECT_FALSE(Tour().step1->activeSelf());
}

TEST_F(OnBoardingViewTest, StartingFiresTheWelcomeEvent) {
    StartAtHome(1);
    harness.StepSeconds(3.5);
    TapOn(*Tour().go_startButton);
    harness.StepSeconds(4);
    // Comparing the whole list also shows that the hand's arrival logs nothing; only the tap on
    // START did.
    EXPECT_EQ(TourEvents(), std::vector<std::string>{"Step2_Welcome"});
    EXPECT_TRUE(HandShows());
}

TEST_F(OnBoardingViewTest, ARefusedStepKeepsTheHandAndTheRecordsStep) {
    // The 400 applies to the tour's update alone, so the tour opens at step 3 as usual and the tap
    // meets the refusal.
    StartAtHome(3, 400);
    harness.StepSeconds(4);
    TapOn(*Tour().go_tutorialHand->FindChild("Image"));
    harness.StepSeconds(1);
    // An accepted tap at step 3 would have led to 4; the record moves on only with a good reply.
    EXPECT_EQ(hub->Data()->userDataModel->on_boarding_step_count_v2, 3);
    EXPECT_EQ(Caption(), "GRAB YOUR FREE COINS");
    EXPECT_TRUE(HandShows());
    EXPECT_TRUE(ShowingAlert());  // the reply's own alert
}

// A new e-mail account reaches the tour at step 0: it sees the welcome, as a new guest does, and
// its START leads on to the hand.
TEST_F(OnBoardingViewTest, ATourAtStepZeroShowsTheWelcome) {
    StartAtHome(1);
    // Only the tour's own counter is changed; the record still says 1. It has to happen within the
    // start delay, because the tour picks what to show when it appears.
    Tour().stepCount = 0;  // before the tour appears
    harness.StepSeconds(3.5);
    ASSERT_TRUE(Tour().step1->activeInHierarchy()) << harness.Dump();
    ASSERT_TRUE(Tour().bg->gameObject().activeInHierarchy());
    TapOn(*Tour().go_startButton);
    harness.StepSeconds(4);
    // START leads to step 2 from 0 as well as from 1, so it is not a plain increment of the
    // counter.
    EXPECT_EQ(hub->Data()->userDataModel->on_boarding_step_count_v2, 2);
    EXPECT_EQ(Caption(), "CLAIM YOUR SURPRISE REWARDS");
    EXPECT_TRUE(HandShows());
}

// A step past the hand's last one (6) is not a dimmed screen without a dialog: the tour ends.
TEST_F(OnBoardingViewTest, AStepPastTheLastEndsTheTour) {
    StartAtHome(6);
    harness.StepSeconds(4);
    EXPECT_FALSE(Tour().bg->gameObject().activeInHierarchy());
    EXPECT_FALSE(Tour().step1->activeInHierarchy());
    EXPECT_FALSE(HandShows());
    // No one has tapped anything: the tour sent this update by itself, with the same closing step
    // 11 that a finished tour sends.
    const auto bodies = Updates();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_NE(bodies[0].find(R"({"on_boarding_v2":1,"on_boarding_step_count_v2":11,"source":"Guest","score":{"coins":740}})"), std::string::npos)
        << bodies[0];
}

}  // namespace
}  // namespace game::testing
