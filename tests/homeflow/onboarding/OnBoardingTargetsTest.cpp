/*
 * Runs the guest tour on the real home screen and checks where its hand points, when it shows and
 * what a tap on it does to the home's own buttons. StartInTour serves a guest at a chosen step and
 * waits for the tour to exist, which the static helpers need because they dereference the active
 * tour. Times are measured from that moment or from a tap on START, so a test can look just before
 * and just after a delay. Results are read from the hand's rectangles, the request counts and the
 * step in the user record.
 */
#include "home/HomeMiddleSectionFixture.h"

#include "home/onboarding/TourGuest.h"
#include "src/home/onboarding/OnBoardingView.h"

#include <string>

namespace game::testing {
namespace {

constexpr int COINS = 500;

// A guest in the tour on the real home screen; the hand points at the home's own buttons.
class OnBoardingTargetsTest : public HomeMiddleSectionTest {
protected:
    // The tour update is answered with the same step the guest started at, so a step that rises
    // during a test was advanced by the client and not copied from the reply.
    void StartInTour(int step) {
        StoreToken(LoggedIn("guest-1", false, true));
        Reply(engine::HttpMethod::Get, USER_DETAILS_URL, Envelope(GuestAtStep(step, COINS)));
        Reply(engine::HttpMethod::Get, "http://test/user/v4/user", Envelope(GuestAtStep(step, COINS)));
        Reply(engine::HttpMethod::Put, TOUR_USER_UPDATE_URL, Envelope(GuestAtStep(step, COINS)));
        // The status query answers 0 and the claim's POST 86400: the tile offers its claim at
        // first and no longer does once claimed.
        Reply(engine::HttpMethod::Get, STATUS_URL, Status(0));
        Reply(engine::HttpMethod::Post, STATUS_URL, Status(86400));
        Reply(engine::HttpMethod::Get, STREAK_URL, Envelope("[]"));
        Initialize();
        hub->StartGame();
        // A failed ASSERT leaves only this helper, not the calling test, so the dump is printed
        // here, where the cause is still visible.
        ASSERT_TRUE(harness.StepUntil([] { return OnBoardingView::Active() != nullptr; }, 15)) << harness.Dump();
        created = harness.Now();
    }
    static OnBoardingView& Tour() { return *OnBoardingView::Active(); }
    // activeInHierarchy also counts a hidden parent, so a hand left active under a hidden tour
    // does not pass as showing.
    static bool HandShows() { return Tour().go_tutorialHand && Tour().go_tutorialHand->activeInHierarchy(); }
    static std::string Caption() { return Tour().tutorialHandText ? Tour().tutorialHandText->text() : ""; }
    static engine::GameObject& Box() { return *Tour().go_tutorialHand->FindChild("Image"); }
    // Steps only the time still left: with the tour seen at 10 s and the clock at 11 s,
    // StepTo(3.5) steps 2.5 s. The moment asked for must not be past already, or the amount turns
    // negative.
    void StepTo(double sinceCreated) { harness.StepSeconds(sinceCreated - (harness.Now() - created)); }
    int Step() const { return hub->Data()->userDataModel->on_boarding_step_count_v2; }

    double created = 0;
};

TEST_F(OnBoardingTargetsTest, TheSecondStepsHandComesThreeSecondsAfterTheTourShowsAndLoadsTheStreak) {
    StartInTour(1);
    StepTo(3.5);
    ASSERT_TRUE(Tour().go_startButton && Tour().go_startButton->activeInHierarchy());
    // The home may have loaded the streak before START, so the test compares with this count
    // instead of expecting exactly one request.
    const int streaksBefore = Count(engine::HttpMethod::Get, STREAK_URL);
    Tour().StartButtonAction();
    const double started = harness.Now();
    harness.StepSeconds(0.5);  // the step's reply
    EXPECT_EQ(Count(engine::HttpMethod::Get, STREAK_URL), streaksBefore + 1);
    // Takes off the half second already stepped, so the looks fall at 2.3 s and 3.4 s after START,
    // on either side of the 3 s wait.
    harness.StepSeconds(2.3 - (harness.Now() - started));
    EXPECT_FALSE(HandShows()) << "the hand waits 3 s at step 2";
    harness.StepSeconds(3.4 - (harness.Now() - started));
    EXPECT_TRUE(HandShows());
}

TEST_F(OnBoardingTargetsTest, TheDailyCoinsClaimWaitsForItsStepOfTheTour) {
    StartInTour(3);
    StepTo(4);
    ASSERT_TRUE(Tile() && Tile()->claimObject);
    struct Case {
        int step, claims;
    };
    // Only step 3 claims; the others keep the tile as it was.
    const Case cases[] = {{2, 0}, {4, 0}, {3, 1}};
    for (const Case& c : cases) {
        hub->Data()->userDataModel->on_boarding_step_count_v2 = c.step;
        Tile()->RewardsTapAction();
        harness.StepSeconds(0.5);
        EXPECT_EQ(Count(engine::HttpMethod::Post, STATUS_URL), c.claims) << "at step " << c.step;
    }
}

TEST_F(OnBoardingTargetsTest, TheCoinsStepPointsAtTheClaimClaimsThroughItAndMovesOn) {
    StartInTour(3);
    StepTo(4);
    ASSERT_TRUE(HandShows());
    ASSERT_TRUE(Tile() && Tile()->claimObject);
    engine::GameObject& claim = Tile()->claimObject->gameObject();
    ASSERT_TRUE(claim.activeInHierarchy());
    // The caption and the hand stand clear of the tile whose button they point at.
    const engine::Rect target = Tile()->transform().WorldRect();
    // Shows first that the claim button lies within the tile's area; otherwise keeping clear of
    // the tile would say nothing about the button.
    ASSERT_TRUE(target.Overlaps(claim.transform().WorldRect()));
    EXPECT_FALSE(Box().transform().WorldRect().Overlaps(target));
    EXPECT_FALSE(Tour().go_tutorialHand->FindChild("hand")->transform().WorldRect().Overlaps(target));
    EXPECT_TRUE(harness.IsTappable(claim)) << harness.WhyNotTappable(claim);
    // A tap on the caption does the claim itself, then the tour takes the next step.
    TapOn(Box());
    harness.StepSeconds(2);
    EXPECT_EQ(Count(engine::HttpMethod::Post, STATUS_URL), 1);
    // 250 more than the 500 the guest started with.
    EXPECT_EQ(UserCoins(), 750);
    EXPECT_EQ(Step(), 4);
    EXPECT_FALSE(claim.activeInHierarchy()) << "no CLAIM left on the coins tile";
}

// A screen over the home (the free pack's reveal, a pop-up) keeps the last step's hand away: it
// comes when that screen closes, pointing down at the Activities tab, and goes when another opens.
TEST_F(OnBoardingTargetsTest, TheActivitiesHandWaitsForTheScreenOverItAndPointsAtTheTab) {
    StartInTour(5);
    engine::GameObject* topPanel = harness.Find("TopCanvas/TopPanel");
    ASSERT_TRUE(topPanel);
    const auto cover = [&] {
        engine::GameObject& screen = engine::GameObject::Create("Cover", topPanel);
        // Anchors at opposite corners with a size delta of 0 stretch the cover over the whole
        // panel, whatever the panel's size.
        screen.transform().SetAnchors({0, 0}, {1, 1});
        screen.transform().SetSizeDelta({0, 0});
        screen.AddComponent<engine::Image>();
        return engine::Ref(&screen);
    };
    engine::Ref<engine::GameObject> reveal = cover();
    // The step 3 tests find the hand showing at 4 s, so at 5 s its absence is due to the cover and
    // not to the start delay.
    StepTo(5);
    EXPECT_FALSE(HandShows()) << "no hand over the screen on top";
    engine::Destroy(*reveal);
    harness.StepSeconds(0.5);
    ASSERT_TRUE(HandShows());
    EXPECT_EQ(Caption(), "GO TO ACTIVITY TO EXPLORE ZARVO GAMES");
    const engine::Rect tab = Section()->activityTrans->gameObject().transform().WorldRect();
    const engine::Rect hand = Tour().go_tutorialHand->FindChild("hand")->transform().WorldRect();
    EXPECT_NEAR(hand.center().x, tab.center().x, 1);
    // The hand's y is its lower edge and yMax the tab's upper one; they meet within one unit, so
    // the hand stands on the tab without covering it.
    EXPECT_NEAR(hand.y, tab.yMax(), 1) << "the hand's tip on the tab's top edge";
    EXPECT_FALSE(Box().transform().WorldRect().Overlaps(tab));

    // The second cover opens while the hand is already up, a different case from the first, which
    // was there before the hand came.
    engine::Ref<engine::GameObject> popUp = cover();
    harness.StepSeconds(0.5);
    EXPECT_FALSE(HandShows()) << "the hand steps aside for a screen opened over it";
    engine::Destroy(*popUp);
    harness.StepSeconds(0.5);
    EXPECT_TRUE(HandShows());
}

}  // namespace
}  // namespace game::testing
