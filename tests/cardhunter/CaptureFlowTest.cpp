#include "cardhunter/HuntFlowFixture.h"

#include "src/cardhunter/capture/ARViewController.h"
#include "src/cardhunter/map/Maps.h"
#include "src/cardhunter/map/TouchOrbit.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/platform/SoundSource.h"

#include "engine/device/LocationService.h"
#include "engine/services/StandInAttribution.h"
#include "engine/device/Permissions.h"
#include "engine/device/Preferences.h"
#include "engine/device/Sensors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::testing {
namespace {

TEST_F(CaptureFlowTest, ThreeMissesSpendThreeSleevesWithTheSameBody) {
    ARViewController& view = ToCamera();
    for (int i = 0; i < 3; ++i) {
        view.capturetime = 3;  // side on
        view.AngleCapture();
        Seconds(1.1f);
    }
    EXPECT_EQ(view.attempts, 3);
    EXPECT_EQ(CardHunterController::Instance->baseCovers(), 0);
    EXPECT_EQ(Bodies("http://ch.test/reduce"), std::vector<std::string>(3, R"({"attributes":{"i_cvrs":0,"b_cvrs":1}})"));
    EXPECT_EQ(Requests("http://ch.test/venue/"), 0u);
}

TEST_F(CaptureFlowTest, AHitCapturesWithoutSpendingOnTheServerAndAddsItsReward) {
    ARViewController& view = ToCamera();
    const int coins = dataHandler.userDataModel->score.coins;
    view.capturetime = 0.2f;
    view.AngleCapture();
    Seconds(0.2f);
    EXPECT_EQ(Requests("http://ch.test/reduce"), 0u);
    EXPECT_EQ(Requests("http://ch.test/venue/i1/card/c1/capture"), 1u);
    EXPECT_EQ(dataHandler.userDataModel->score.coins, coins + 50);
    EXPECT_EQ(CardHunterController::Instance->baseCovers(), 2);
    Seconds(12);
    EXPECT_EQ(Manager().currentstate, CardHunterState::Map);
    EXPECT_EQ(Map().mCardsCapturedCount, 1);
}

TEST_F(CaptureFlowTest, WithoutCoversTheCaptureOpensTheStoreAndCountsNoAttempt) {
    sleeves = 0;
    lockReply = LockReply("gold");  // no covers check at the lock
    ARViewController& view = ToCamera();
    CardHunterController::Instance->coverType = CoverType::baseCover;
    view.capturetime = 0;
    view.AngleCapture();
    Seconds(0.2f);
    EXPECT_EQ(view.attempts, 0);
    EXPECT_TRUE(Manager().isStoreOpen);
    EXPECT_EQ(Requests("http://ch.test/venue/"), 0u);
}

TEST_F(CaptureFlowTest, TheCountdownEndReturnsToTheMapHalfASecondLater) {
    ToCamera();
    Seconds(119.5f);
    EXPECT_EQ(Manager().currentstate, CardHunterState::ArView);
    Seconds(1.5f);
    EXPECT_EQ(Manager().currentstate, CardHunterState::Map);
}

TEST_F(CaptureFlowTest, WithoutGyroscopeDataTheCardStandsStraightAhead) {
    ARViewController& view = ToCamera();
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(view.cardYaw, 0);
    EXPECT_FLOAT_EQ(view.cardPivot->transform().anchoredPosition().x, 0);
}

TEST_F(CaptureFlowTest, TheClockTicksAloudFromThirtySecondsLeftAndFallsSilentAtTheEnd) {
    ARViewController& view = ToCamera();  // 119.5 s left
    const engine::Ref<SoundSource> tick = view.timeClickAudioSource;
    ASSERT_TRUE(tick);
    EXPECT_TRUE(tick->isPlaying());
    EXPECT_TRUE(tick->audio.mute());
    Seconds(88);  // 31.5 s left
    EXPECT_TRUE(tick->audio.mute());
    Seconds(2);  // 29.5 s left
    EXPECT_FALSE(tick->audio.mute());
    Seconds(29.7f);  // the end: muted at once, gone with the view half a second later
    ASSERT_TRUE(tick);
    EXPECT_TRUE(tick->audio.mute());
    Seconds(1);
    EXPECT_FALSE(tick);
}

// Three sleeves: each roll brings in the waiting count (a cover fewer) and sends the shown one
// down, to come back above it with one cover fewer again.
TEST_F(CaptureFlowTest, TheCoverCounterRollsAtAMissAndAtAHit) {
    ARViewController& view = ToCamera();
    const auto place = [](const engine::Ref<engine::Text>& label) {
        return std::pair{label->text(), label->transform().anchoredPosition().y};
    };
    const engine::Ref<engine::Text> first = view.coversCountText[0], second = view.coversCountText[1];
    EXPECT_EQ(place(first), (std::pair<std::string, float>{"3", 6}));
    EXPECT_EQ(place(second), (std::pair<std::string, float>{"2", 121}));
    // Only the shown count is seen (and read by a dump): the waiting one comes out as it rolls in.
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
    view.capturetime = 3;  // side on: a miss
    view.AngleCapture();
    Seconds(0.2f);
    EXPECT_TRUE(second->gameObject().activeSelf());
    Seconds(0.4f);
    EXPECT_EQ(place(second), (std::pair<std::string, float>{"2", 6}));
    EXPECT_EQ(place(first), (std::pair<std::string, float>{"1", 121}));
    EXPECT_TRUE(second->gameObject().activeSelf());
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(Manager().baseCoversText->text(), "2");  // the map's header agrees
    EXPECT_EQ(view.coversCountText[0].get(), second.get());
    Seconds(0.6f);
    view.capturetime = 0.2f;  // facing: a hit
    view.AngleCapture();
    Seconds(0.6f);
    EXPECT_EQ(place(first), (std::pair<std::string, float>{"1", 6}));
    EXPECT_EQ(place(second), (std::pair<std::string, float>{"0", 121}));
}

TEST_F(CaptureFlowTest, AHitSilencesTheClockAndTellsTheAttributionService) {
    auto attribution = std::make_unique<engine::StandInAttribution>();
    engine::StandInAttribution& told = *attribution;
    engine::AttributionService::SetCurrent(std::move(attribution));
    ARViewController& view = ToCamera();
    const engine::Ref<SoundSource> tick = view.timeClickAudioSource;
    view.capturetime = 0.2f;
    view.AngleCapture();
    Seconds(0.2f);
    EXPECT_FALSE(tick);
    ASSERT_EQ(told.Events().size(), 1u);
    EXPECT_EQ(told.Events()[0].name, "card_hunter");
    EXPECT_EQ(told.Events()[0].values, (std::map<std::string, std::string>{{"status", "Success"}}));
    engine::AttributionService::SetCurrent(nullptr);
}

// The card stands 30 degrees round; the phone looks 18 degrees from it (811 units apart), then 17
// (787): only the second is within 800.
TEST_F(CaptureFlowTest, TheDistanceToTheCardDecidesWhetherAFacingCardIsCaught) {
    ARViewController& view = ToCamera();
    view.cardYaw = 30;
    Look(12, 0);
    Seconds(0.1f);
    view.capturetime = 0.2f;  // facing
    view.AngleCapture();
    EXPECT_NEAR(view.distance, 811.1f, 0.5f);
    Seconds(1.1f);
    EXPECT_EQ(Requests("http://ch.test/reduce"), 1u);
    EXPECT_EQ(Requests("http://ch.test/venue/"), 0u);
    Look(13, 0);
    Seconds(0.1f);
    view.capturetime = 0.2f;
    view.AngleCapture();
    EXPECT_NEAR(view.distance, 787.2f, 0.5f);
    Seconds(0.2f);
    EXPECT_EQ(Requests("http://ch.test/reduce"), 1u);
    EXPECT_EQ(Requests("http://ch.test/venue/i1/card/c1/capture"), 1u);
}

TEST_F(CaptureFlowTest, TheArrowsPointTheWayOnlyWhileTheCardIsFarFromTheView) {
    ARViewController& view = ToCamera();
    view.cardYaw = 90;
    const auto shown = [&] {
        std::string named;
        for (const auto& [arrow, name] : {std::pair{view.upArrow, "up"}, {view.downArrow, "down"}, {view.leftArrow, "left"},
                                          {view.rightArrow, "right"}})
            if (arrow->activeSelf()) named += (named.empty() ? "" : " ") + std::string(name);
        return named;
    };
    struct Case {
        float yaw, pitch;
        const char* shows;
    };
    const Case cases[] = {
        {80, 0, ""},             // 643 apart: in view
        {65, 0, ""},             // 991 apart: near, no height and a side-step of 344
        {50, 0, "down right"},   // 1415 apart, the card to the right and at the same height
        {130, 0, "down left"},   // the card to the left
        {90, -40, "up right"},   // looking down at it
        {90, 40, "down right"},  // looking up
    };
    for (const Case& c : cases) {
        Look(c.yaw, c.pitch);
        Seconds(0.1f);
        EXPECT_EQ(shown(), c.shows) << c.yaw << "," << c.pitch;
    }
    view.infoBG->SetActive(true);  // as after a miss
    Seconds(0.1f);
    EXPECT_EQ(shown(), "");
}

// A capture of the card of a venue whose limit it reaches hides the venue's marker; one below
// the limit leaves it; either way the venue has issued one card more.
TEST_F(CaptureFlowTest, ACaptureCountsTheVenuesCardAndItsLastHidesTheMarker) {
    struct Case {
        int issued, limit;
        bool markerShown;
    };
    const Case cases[] = {{0, 3, true}, {1, 2, false}, {1, 3, true}};
    Open();
    Seconds(61);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        ARViewController& view = Lock(i);
        auto& point = *CardHunterController::Instance->currentSelctedPoint;
        engine::GameObject& marker = engine::GameObject::Create("Marker");
        point.issued_cards_count = c.issued;
        point.limit_per_user = c.limit;
        point.obj = &marker;
        view.capturetime = 0.2f;
        view.AngleCapture();
        Seconds(0.2f);
        EXPECT_EQ(point.issued_cards_count, c.issued + 1) << i;
        EXPECT_EQ(marker.activeSelf(), c.markerShown) << i;
        Seconds(12);
        EXPECT_EQ(Manager().currentstate, CardHunterState::Map) << i;
    }
}

TEST_F(CaptureFlowTest, ACaptureAnsweredAfterTheViewWentStillCreditsTheCardAndTheReward) {
    captureDelayPolls = 30;
    ARViewController& view = ToCamera();
    auto& point = *CardHunterController::Instance->currentSelctedPoint;
    engine::GameObject& marker = engine::GameObject::Create("Marker");
    point.issued_cards_count = 2;
    point.limit_per_user = 3;
    point.obj = &marker;
    const int coins = dataHandler.userDataModel->score.coins;
    view.capturetime = 0.2f;
    view.AngleCapture();
    Manager().BackEvent();  // the user leaves before the answer
    Seconds(0.1f);
    ASSERT_FALSE(ARViewController::Instance);
    EXPECT_EQ(Map().mCardsCapturedCount, 0);
    Seconds(1);
    EXPECT_EQ(Requests("http://ch.test/venue/i1/card/c1/capture"), 1u);
    EXPECT_EQ(dataHandler.userDataModel->score.coins, coins + 50);
    EXPECT_EQ(CardHunterController::Instance->currentSelctedPoint->issued_cards_count, 3);
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_EQ(Map().mCardsCapturedCount, 1);  // its card left the map
    EXPECT_FALSE(Map().instantParent->FindChild("i1"));
}

TEST_F(CaptureFlowTest, LeavingWhileTheCaughtCardShowsTakesItOffTheMap) {
    ARViewController& view = ToCamera();
    view.capturetime = 0.2f;
    view.AngleCapture();
    Seconds(2);
    EXPECT_EQ(Map().mCardsCapturedCount, 0);  // it goes when it reaches its slot
    Manager().BackEvent();
    Seconds(0.1f);
    EXPECT_EQ(Manager().currentstate, CardHunterState::Map);
    EXPECT_EQ(Map().mCardsCapturedCount, 1);
    EXPECT_FALSE(Map().instantParent->FindChild("i1"));
    Seconds(12);
    EXPECT_EQ(Map().mCardsCapturedCount, 1);  // once
}

TEST_F(CaptureFlowTest, AFailedCaptureAnsweredLateCreditsNothing) {
    captureDelayPolls = 30;
    captureReply = R"({"status":500,"message":"no","reward":{"type":"coins","count":50}})";
    ARViewController& view = ToCamera();
    const int coins = dataHandler.userDataModel->score.coins;
    view.capturetime = 0.2f;
    view.AngleCapture();
    Manager().BackEvent();
    Seconds(1.2f);
    EXPECT_EQ(Requests("http://ch.test/venue/i1/card/c1/capture"), 1u);
    EXPECT_EQ(dataHandler.userDataModel->score.coins, coins);
    EXPECT_EQ(CardHunterController::Instance->currentSelctedPoint->issued_cards_count, 0);
    EXPECT_EQ(Map().mCardsCapturedCount, 0);
}

// The hit's answer at once; then the Part's times: 1 s moves, the details 4 s later, 0.2 s a step
// chained, 4 s of details, 1.2 s to the map.
TEST_F(CaptureFlowTest, TheSuccessSequenceMovesItsPartsInTurn) {
    ARViewController& view = ToCamera();
    view.capturetime = 0.2f;
    view.AngleCapture();
    const auto y = [](const engine::Ref<engine::GameObject>& object) { return object->transform().anchoredPosition().y; };
    const auto x = [](const engine::Ref<engine::GameObject>& object) { return object->transform().anchoredPosition().x; };
    const engine::Ref<engine::GameObject> button = &view.capture->gameObject();
    Seconds(0.5f);
    EXPECT_GT(y(button), -133);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(y(button), -133);
    EXPECT_TRUE(view.congratsBanner->activeSelf());
    EXPECT_FLOAT_EQ(y(view.congratsBanner), -220);
    EXPECT_FALSE(view.attributePanel->activeSelf());
    Seconds(3.2f);  // 4.3 s: the panel is up, the logo grows
    ASSERT_TRUE(view.attributePanel->activeSelf());
    EXPECT_FLOAT_EQ(y(view.attributePanel), 140);
    EXPECT_FALSE(view.countDownText->gameObject().activeSelf());
    EXPECT_TRUE(button->FindChild("Store")->activeSelf());
    EXPECT_FALSE(button->FindChild("Text")->activeSelf());
    EXPECT_LT(view.teamLogo->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(x(view.attributeRows[0]), ARViewController::ROW_AWAY_X);
    Seconds(0.2f);  // 4.5 s: the first row slides, the second waits
    EXPECT_FLOAT_EQ(view.teamLogo->transform().localScale().x, 1);
    EXPECT_LT(x(view.attributeRows[0]), ARViewController::ROW_AWAY_X);
    EXPECT_FLOAT_EQ(x(view.attributeRows[1]), ARViewController::ROW_AWAY_X);
    Seconds(0.2f);  // 4.7 s: the first is in, the second on its way
    EXPECT_FLOAT_EQ(x(view.attributeRows[0]), 0);
    EXPECT_LT(x(view.attributeRows[1]), ARViewController::ROW_AWAY_X);
    Seconds(1.4f);  // 6.1 s: all seven in, the slot pulses
    for (const auto& row : view.attributeRows) EXPECT_FLOAT_EQ(x(row), 0);
    EXPECT_FLOAT_EQ(y(button), 66);
    const float pulse = button->transform().localScale().x;
    Seconds(0.1f);
    EXPECT_NE(button->transform().localScale().x, pulse);
    EXPECT_GE(button->transform().localScale().x, 0.7f);
    Seconds(3.5f);  // 9.7 s
    EXPECT_TRUE(view.attributePanel->activeSelf());
    Seconds(0.4f);  // 10.1 s: the card goes to its slot
    EXPECT_FALSE(view.attributePanel->activeSelf());
    EXPECT_EQ(Manager().currentstate, CardHunterState::ArView);
    Seconds(1.3f);  // 11.4 s
    EXPECT_EQ(Manager().currentstate, CardHunterState::Map);
}

}  // namespace
}  // namespace game::testing
