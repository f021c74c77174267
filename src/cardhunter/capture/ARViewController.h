#pragma once

#include "src/cardhunter/records/CardHunterRecords.h"
#include "src/model/CoverType.h"
#include "src/model/Reward.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class SoundSource;
class Timer;

// The camera view in which the locked card is captured: the card spins somewhere in a half
// circle around the user, who turns the phone to find it and captures it while it faces the
// camera. Every attempt spends a cover of the card's kind; a hit asks the server for the card.
class ARViewController : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IDragHandler {
public:
    static inline engine::Ref<ARViewController> Instance;
    static constexpr char TIMER_NAME[] = "CARD_TIMER";
    static constexpr float SPIN_DEGREES_PER_SECOND = 90;
    static constexpr float PIXELS_PER_DEGREE = 24;  // the card's move on screen as the phone turns
    static constexpr float CARD_REST_Y = 120;       // the card pivot's place straight ahead
    static constexpr float TICK_FROM = 30;  // seconds left when the clock starts ticking aloud
    // The rolling counter's places: shown, gone below, waiting above.
    static constexpr float COUNT_SHOWN_Y = 6, COUNT_GONE_Y = -125, COUNT_WAITING_Y = 121;
    static constexpr float COUNT_ROLL_SECONDS = 0.5f;
    // The success sequence's places: the capture button gone below and back as the card's slot,
    // the congratulation banner in, the attribute panel up, its rows in from the side.
    static constexpr float CAPTURE_GONE_Y = -133, CAPTURE_SLOT_Y = 66, BANNER_SHOWN_Y = -220, ATTRIBUTES_SHOWN_Y = 140;
    static constexpr float ROW_AWAY_X = 1000;
    static constexpr float tweenDuration = 0.2f;

    // -- capture/ARViewController.cpp
    void UpdateButtonStatus();
    void UpdateCoversCountText();
    // The counter rolls: the shown count goes down and the waiting one, a cover fewer, comes in.
    void DecreaseCoverCount();
    void OnStoreOpen();
    void BackEvent();
    void ShowCapturedCardsPanel();
    void CardTimerCompleted();
    CoverType Kind() const;
    int KindCount() const;

    // -- capture/CaptureAttempt.cpp
    void AngleCapture();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    int attempts = 0;
    float countDownTime = 120;
    float capturetime = 10;
    float cardYaw = 0;   // where the card's pivot stands, degrees from straight ahead
    float spinYaw = 0;   // the card's own spin
    float cameraYaw = 0;    // where the phone looks, degrees from straight ahead
    float cameraPitch = 0;  // degrees above the horizon
    float distance = 0;     // the card to the camera, in scene units, as last measured
    bool MovetoCenter = false;
    engine::Color baseCoverColor = {0.25f, 0.65f, 1, 1}, insertCovercolor = {1, 0.72f, 0.11f, 1};
    engine::Color failedToCapture = {0.9f, 0.15f, 0.15f, 1};
    engine::Color captureColor = {0, 1, 0, 1}, noncaptureColor = {1, 1, 1, 0.35f};
    // Clips under assets/sounds/.
    std::string cardCollect = "card_collect", insertCardClip = "insert_card", cardCaptureError = "card_capture_error",
                timerClick = "timer_click", cardToSlot = "card_to_slot";
    // The looping clock tick, silent until TICK_FROM seconds are left.
    engine::Ref<SoundSource> timeClickAudioSource;

    // Set by the template.
    engine::Ref<engine::GameObject> cardPivot, card, infoBG, congratsBanner, attributePanel, teamLogo, arBuyNow;
    engine::Ref<engine::GameObject> leftArrow, rightArrow, upArrow, downArrow;
    std::vector<engine::Ref<engine::GameObject>> attributeRows;  // slide in one after another
    engine::Ref<engine::Image> cardImage, circle, frame;
    engine::Ref<engine::Text> countDownText, coverKindText, statusText, buyNowText;
    std::array<engine::Ref<engine::Text>, 2> coversCountText;  // [0] shown, [1] waiting
    engine::Ref<engine::Button> capture;
    std::vector<engine::Ref<engine::Button>> actionButtons;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // -- capture/ARViewController.cpp
    void FillAttributes();
    void SetCardTypeOf(engine::Color look);
    void StopTick();
    void LookAround();
    void ShowArrows();
    float MeasureDistance() const;
    // -- capture/CaptureAttempt.cpp
    static void PlayClip(const std::string& clip);
    void Hit();
    void Miss();
    void OnCaptured(bool ok, std::optional<StreakRewardData> reward);
    void SetActionsInteractable(bool on);
    void ShowNotEnoughCovers();
    // -- capture/CaptureSuccess.cpp
    void CaptureComplete();
    void ShowCardDetails();
    void SlideRowsFrom(std::size_t row);
    void CardToSlot();
    void TakeCardOffTheMap();
    // The venue's issued count goes up; its marker hides once the user has its last card.
    static void CountCapturedCard(CardHunterPoints& point);
    // A capture answered after the view went: the card is the user's all the same.
    static void CreditLateCapture(bool ok, std::optional<CardHunterPoints> point);
    static void AddCaptureReward(bool ok, const std::optional<StreakRewardData>& reward);

    engine::Ref<Timer> _countdown;
    engine::Vector2 _downAt;
    bool _cardOnMap = false;  // caught, and its marker still on the map
};

}  // namespace game
