/*
 * Runs one capture attempt from touch to outcome. A tap raises the capture button's click, which
 * the template ties to AngleCapture; that checks the covers, locks the buttons and goes on to Hit
 * or Miss. Miss spends a cover and unlocks the buttons after a second. Hit spends a cover, asks
 * the server for the card and continues in OnCaptured, where success starts a timed chain:
 * attributes after 4 seconds, the slot 4 seconds later and the map 1.2 seconds after that. The
 * cover counts live in CardHunterController, which the map and store also reach.
 */
#include "src/cardhunter/capture/ARViewController.h"
#include "src/cardhunter/capture/CaptureRules.h"
#include "src/core/services/Spinner.h"

#include "src/cardhunter/CardHunterAPI.h"
#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/CardHunterSpinner.h"
#include "src/cardhunter/CardHunterUiManager.h"
#include "src/cardhunter/map/Maps.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/platform/ATSoundManager.h"
#include "src/platform/SoundClipLoader.h"
#include "src/ui/Timer.h"

#include "engine/core/GameObject.h"
#include "engine/services/AttributionService.h"
#include "engine/device/Sensors.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace game {

namespace {

constexpr float LOOK_DEGREES_PER_PIXEL = 0.1f;  // the window's stand-in for turning the phone

void StopSpinner() {
    Spinner::Current().Stop();
}

void PlayClip(const std::string& clip) { ATSoundManager::Instance().PlaySound(nullptr, SoundClipLoader::Load(clip), false, 0); }

}  // namespace

void ARViewController::OnPointerDown(engine::PointerEventData& eventData) { _downAt = eventData.position; }

void ARViewController::OnPointerUp(engine::PointerEventData& eventData) {
    const auto* controller = CardHunterController::Instance.get();
    if (controller && controller->uimanger && controller->uimanger->isStoreOpen) return;
    // Compares the release with the place stored by OnPointerDown, so a drag that turns the view
    // doesn't also spend a cover.
    if (!CaptureRules::IsTap((eventData.position - _downAt).Magnitude())) return;
    // A known kind with no covers left ends the tap here; a click on the button itself still
    // reaches AngleCapture, which can open the store. The interactable test keeps taps out while
    // an attempt is running.
    const bool covers = Kind() == CoverType::none || KindCount() > 0;
    if (covers && capture && capture->interactable()) capture->onClick.Raise();
}

// In the window a drag turns the phone: the gyroscope then reports a turn about the vertical.
void ARViewController::OnDrag(engine::PointerEventData& eventData) {
    // A drag of 100 pixels to the right takes 10 degrees off the yaw. The attitude has the form
    // CaptureLook::ToAttitude gives for a level phone, half angle and negated w included, so a
    // drag also sets the pitch to 0.
    const float yaw = (cameraYaw - eventData.delta.x * LOOK_DEGREES_PER_PIXEL) * 3.14159265f / 180;
    engine::Gyroscope::Instance().attitude = {0, std::sin(yaw / 2), 0, -std::cos(yaw / 2)};
}

void ARViewController::AngleCapture() {
    auto* controller = CardHunterController::Instance.get();
    if (controller && controller->canBlockTouches) return;
    if (!controller || !CaptureRules::CoversAvilable(Kind(), controller->baseCovers(), controller->insertCovers())) {
        if (controller && controller->uimanger) controller->uimanger->StoreActions(Kind());
        return;
    }
    // Counted only after the checks above, so a blocked touch or a detour to the store is no
    // attempt.
    ++attempts;
    controller->cardCaptureTried = true;
    if (controller->uimanger) controller->uimanger->captureAttempts = attempts;
    SetActionsInteractable(false);
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (CaptureRules::Hits(CARD_DISTANCE, capturetime)) return Hit();
    Miss();
}

// AngleCapture has already returned if there is no controller, so Hit and Miss use it unchecked.
// The countdown ends first, so it can't run out while the server is being asked.
void ARViewController::Hit() {
    auto* controller = CardHunterController::Instance.get();
    if (_countdown) _countdown->DestroyTime();
    _countdown = nullptr;
    if (statusText) statusText->SetText("");
    if (KindCount() <= 0) return ShowNotEnoughCovers();
    // The count drops before the request goes out; the rolling counter on screen follows in
    // OnCaptured.
    if (Kind() == CoverType::baseCover) controller->SetBaseCovers(controller->baseCovers() - 1);
    else controller->SetInsertCovers(controller->insertCovers() - 1);
    StartCardHunterSpinner();
    const std::string card = controller->currentSelected ? controller->currentSelected->data.CardId() : "";
    CardHunterAPI(GameServices::Current().api())
        .CaptureCard(controller->currentSelectedVenueID, card, [self = engine::Ref(this)](bool ok, std::optional<StreakRewardData> reward) {
            // The answer may come after the view has gone, and the spinner must still be stopped
            // then.
            if (self) self->OnCaptured(ok, std::move(reward));
            else StopSpinner();
        });
}

void ARViewController::OnCaptured(bool ok, std::optional<StreakRewardData> reward) {
    if (ok) {
        PlayClip(Kind() == CoverType::baseCover ? cardCollect : insertCardClip);
        CaptureComplete();
        engine::Invoke(*this, "CardDetails", 4, [this] { ShowCardDetails(); });
    }
    StopSpinner();
    DecreaseCoverCount();
    DataHandler* data = GameServices::Current().data();
    // The reward is added to the user's local score only for a successful capture with a positive
    // count.
    if (ok && reward && reward->count > 0 && data) data->AddLocalUserScore(reward->RewardType(), reward->count, "CardHunter", false);
}

void ARViewController::Miss() {
    auto* controller = CardHunterController::Instance.get();
    PlayClip(cardCaptureError);
    // Keeps the local count from going below zero.
    if (KindCount() > 0) {
        if (Kind() == CoverType::baseCover) controller->SetBaseCovers(controller->baseCovers() - 1);
        else controller->SetInsertCovers(controller->insertCovers() - 1);
    }
    UpdateButtonStatus();
    controller->ReduceCover(Kind());
    SetCardTypeOf(failedToCapture);
    if (circle) circle->SetColor(failedToCapture);
    DecreaseCoverCount();
    if (infoBG) infoBG->SetActive(true);
    // The buttons come back after 1 second, while the banner below stays for 2.5, so the next
    // attempt can start with the message still showing.
    engine::Invoke(*this, "ShowCover", 1, [this] {
        SetCardTypeOf(Kind() == CoverType::baseCover ? baseCoverColor : insertCovercolor);
        SetActionsInteractable(true);
    });
    engine::Invoke(*this, "HideInfo", 2.5f, [this] {
        if (infoBG) infoBG->SetActive(false);
    });
}

void ARViewController::CaptureComplete() {
    auto* controller = CardHunterController::Instance.get();
    MovetoCenter = true;
    if (controller && controller->currentSelctedPoint) {
        CardHunterPoints& point = *controller->currentSelctedPoint;
        ++point.issued_cards_count;
        // With a limit of 3 and 2 cards issued, this capture makes 3 and the marker hides at once.
        if (point.issued_cards_count >= point.limit_per_user && point.obj) point.obj->SetActive(false);
    }
    StopTick();
    if (congratsBanner) congratsBanner->SetActive(true);
    if (capture) capture->gameObject().SetActive(false);
    const std::string card = controller && controller->currentSelected ? controller->currentSelected->data.card_id : "";
    AnalyticsManager::FireAnalyticsEvent("CardHunt", {{"CardId", card}, {"Status", "Success"}, {"Attempts", attempts}});
    engine::AttributionService::Current().TrackEvent("card_hunter", {{"status", "Success"}});
}

// The caught card's attributes, then the card goes to the album and the map comes back.
void ARViewController::ShowCardDetails() {
    if (attributePanel) attributePanel->SetActive(true);
    if (countDownText) countDownText->gameObject().SetActive(false);
    engine::Invoke(*this, "ToSlot", 4, [this] {
        PlayClip(cardToSlot);
        if (attributePanel) attributePanel->SetActive(false);
        engine::Invoke(*this, "ToMap", 1.2f, [this] {
            auto* controller = CardHunterController::Instance.get();
            if (!controller) return;
            // The selected point's card is removed before the state changes, so the map doesn't
            // come back with it.
            if (controller->map) controller->map->DestroyInstantVenuCard(controller->currentSelctedPoint);
            if (controller->uimanger) controller->uimanger->Setstate(CardHunterState::Map);
        });
    });
}

void ARViewController::SetActionsInteractable(bool on) {
    for (auto& button : actionButtons)
        if (button) button->SetInteractable(on);
}

void ARViewController::ShowNotEnoughCovers() {
    // Hiding the capture button leaves the prompt's OK and COVERS as the ways on to the store.
    if (buyNowText) buyNowText->SetText(CaptureRules::NotEnoughCoversText(Kind()));
    if (arBuyNow) arBuyNow->SetActive(true);
    if (capture) capture->gameObject().SetActive(false);
}

}  // namespace game
