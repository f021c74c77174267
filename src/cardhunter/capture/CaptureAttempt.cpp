#include "src/cardhunter/capture/ARViewController.h"
#include "src/cardhunter/capture/CaptureGeometry.h"
#include "src/cardhunter/capture/CaptureRules.h"

#include "src/cardhunter/CardHunterAPI.h"
#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/CardHunterSpinner.h"
#include "src/cardhunter/CardHunterUiManager.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/platform/ATSoundManager.h"
#include "src/platform/SoundClipLoader.h"
#include "src/ui/Timer.h"

#include "engine/core/GameObject.h"
#include "engine/device/Sensors.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr float LOOK_DEGREES_PER_PIXEL = 0.1f;  // the window's stand-in for turning the phone
constexpr float MAX_PITCH = 85;

}  // namespace

void ARViewController::PlayClip(const std::string& clip) {
    ATSoundManager::Instance().PlaySound(nullptr, SoundClipLoader::Load(clip), false, 0);
}

void ARViewController::OnPointerDown(engine::PointerEventData& eventData) { _downAt = eventData.position; }

void ARViewController::OnPointerUp(engine::PointerEventData& eventData) {
    const auto* controller = CardHunterController::Instance.get();
    if (controller && controller->uimanger && controller->uimanger->isStoreOpen) return;
    if (!CaptureRules::IsTap((eventData.position - _downAt).Magnitude())) return;
    const bool covers = Kind() == CoverType::none || KindCount() > 0;
    if (covers && capture && capture->interactable()) capture->onClick.Raise();
}

// In the window a drag turns the phone, as if the finger held the scene: the gyroscope then
// reports the turned look.
void ARViewController::OnDrag(engine::PointerEventData& eventData) {
    CaptureLook look{cameraYaw - eventData.delta.x * LOOK_DEGREES_PER_PIXEL,
                     std::clamp(cameraPitch - eventData.delta.y * LOOK_DEGREES_PER_PIXEL, -MAX_PITCH, MAX_PITCH)};
    engine::Gyroscope::Instance().attitude = look.ToAttitude();
}

void ARViewController::AngleCapture() {
    auto* controller = CardHunterController::Instance.get();
    if (controller && controller->canBlockTouches) return;
    if (!controller || !CaptureRules::CoversAvilable(Kind(), controller->baseCovers(), controller->insertCovers())) {
        if (controller && controller->uimanger) controller->uimanger->StoreActions(Kind());
        return;
    }
    ++attempts;
    controller->cardCaptureTried = true;
    if (controller->uimanger) controller->uimanger->captureAttempts = attempts;
    SetActionsInteractable(false);
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    distance = MeasureDistance();
    if (CaptureRules::Hits(distance, capturetime)) return Hit();
    Miss();
}

void ARViewController::Hit() {
    auto* controller = CardHunterController::Instance.get();
    if (_countdown) _countdown->DestroyTime();
    _countdown = nullptr;
    if (statusText) {
        statusText->SetText("");
        engine::GameObject* band = statusText->gameObject().parent();
        (band ? *band : statusText->gameObject()).SetActive(false);  // the label hides with its band
    }
    if (KindCount() <= 0) return ShowNotEnoughCovers();
    if (Kind() == CoverType::baseCover) controller->SetBaseCovers(controller->baseCovers() - 1);
    else controller->SetInsertCovers(controller->insertCovers() - 1);
    StartCardHunterSpinner();
    const std::string card = controller->currentSelected ? controller->currentSelected->data.CardId() : "";
    CardHunterAPI(GameServices::Current().api())
        .CaptureCard(controller->currentSelectedVenueID, card,
                     [self = engine::Ref(this), point = controller->currentSelctedPoint](bool ok, std::optional<StreakRewardData> reward) {
                         if (self) return self->OnCaptured(ok, std::move(reward));
                         CreditLateCapture(ok, point);
                         StopCardHunterSpinner();
                         AddCaptureReward(ok, reward);
                     });
}

void ARViewController::OnCaptured(bool ok, std::optional<StreakRewardData> reward) {
    if (ok) {
        PlayClip(Kind() == CoverType::baseCover ? cardCollect : insertCardClip);
        CaptureComplete();
        engine::Invoke(*this, "CardDetails", 4, [this] { ShowCardDetails(); });
    }
    StopCardHunterSpinner();
    DecreaseCoverCount();
    AddCaptureReward(ok, reward);
}

void ARViewController::AddCaptureReward(bool ok, const std::optional<StreakRewardData>& reward) {
    DataHandler* data = GameServices::Current().data();
    if (ok && reward && reward->count > 0 && data) data->AddLocalUserScore(reward->RewardType(), reward->count, "CardHunter", false);
}

void ARViewController::Miss() {
    auto* controller = CardHunterController::Instance.get();
    PlayClip(cardCaptureError);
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
    engine::Invoke(*this, "ShowCover", 1, [this] {
        SetCardTypeOf(Kind() == CoverType::baseCover ? baseCoverColor : insertCovercolor);
        SetActionsInteractable(true);
    });
    engine::Invoke(*this, "HideInfo", 2.5f, [this] {
        if (infoBG) infoBG->SetActive(false);
    });
}

void ARViewController::SetActionsInteractable(bool on) {
    for (auto& button : actionButtons)
        if (button) button->SetInteractable(on);
}

void ARViewController::ShowNotEnoughCovers() {
    if (buyNowText) buyNowText->SetText(CaptureRules::NotEnoughCoversText(Kind()));
    if (arBuyNow) arBuyNow->SetActive(true);
    if (capture) capture->gameObject().SetActive(false);
}

}  // namespace game
