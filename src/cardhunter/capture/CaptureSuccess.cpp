/*
 * Runs what follows a successful capture, from counting the card to returning to the map.
 * CaptureComplete counts and reports the catch, then ShowCardDetails starts a chain in which each
 * tween or timer starts the next step: attribute rows, card into slot, map state. The chain passes
 * through SlideRowsFrom, CardToSlot and TakeCardOffTheMap. The selected point in the
 * CardHunterController is shared by these steps, and _cardOnMap remembers that a caught card still
 * has to leave the map.
 */
#include "src/cardhunter/capture/ARViewController.h"

#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/CardHunterUiManager.h"
#include "src/cardhunter/map/Maps.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/platform/ATSoundManager.h"
#include "src/ui/ShownObject.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/services/AttributionService.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game {

namespace {

constexpr float MOVE_SECONDS = 1;
constexpr float PULSE_SCALE = 0.7f;
constexpr float DETAILS_SECONDS = 4;  // the attributes show this long once all rows are in
constexpr float TO_MAP_SECONDS = 1.2f;
constexpr float CARD_TO_SLOT_SECONDS = 0.8f;

// Keeps the current x, so the slides built with it are purely vertical.
engine::Vector2 WithY(const engine::RectTransform& rt, float y) { return {rt.anchoredPosition().x, y}; }

}  // namespace

// Changes the point it is given, so callers must pass the record that should keep the count. With
// a limit of 2, the second catch hides the map object.
void ARViewController::CountCapturedCard(CardHunterPoints& point) {
    ++point.issued_cards_count;
    if (point.issued_cards_count >= point.limit_per_user && point.obj) point.obj->SetActive(false);
}

void ARViewController::CreditLateCapture(bool ok, std::optional<CardHunterPoints> point) {
    if (!ok || !point) return;
    auto* controller = CardHunterController::Instance.get();
    // The argument is this call's own optional. When the same point is still selected, the count
    // has to go to the controller's record instead, or the selection would keep its old number.
    const bool same = controller && controller->currentSelctedPoint && controller->currentSelctedPoint->id == point->id;
    CountCapturedCard(same ? *controller->currentSelctedPoint : *point);
    if (controller && controller->map) controller->map->DestroyInstantVenuCard(point);
}

void ARViewController::CaptureComplete() {
    auto* controller = CardHunterController::Instance.get();
    MovetoCenter = true;
    // Arms TakeCardOffTheMap, which does nothing until a catch has set this flag.
    _cardOnMap = true;
    if (capture) engine::Tweens::MoveAnchored(capture->transform(), WithY(capture->transform(), CAPTURE_GONE_Y), MOVE_SECONDS);
    if (controller && controller->currentSelctedPoint) CountCapturedCard(*controller->currentSelctedPoint);
    StopTick();
    if (congratsBanner) {
        congratsBanner->SetActive(true);
        engine::Tweens::MoveAnchored(congratsBanner->transform(), WithY(congratsBanner->transform(), BANNER_SHOWN_Y), MOVE_SECONDS);
    }
    const std::string card = controller && controller->currentSelected ? controller->currentSelected->data.card_id : "";
    AnalyticsManager::FireAnalyticsEvent("CardHunt", {{"CardId", card}, {"Status", "Success"}, {"Attempts", attempts}});
    engine::AttributionService::Current().TrackEvent("card_hunter", {{"status", "Success"}});
}

// The caught card's attributes come in, then the card goes down into its slot and the map comes back.
void ARViewController::ShowCardDetails() {
    if (capture) {
        engine::GameObject& button = capture->gameObject();
        if (auto* image = button.GetComponent<engine::Image>()) image->SetEnabled(false);
        // Of the button's children only "Store" stays visible, while the button itself slides to
        // the slot height.
        for (const auto& child : button.children()) child->SetActive(child->name() == "Store");
        engine::Tweens::MoveAnchored(capture->transform(), WithY(capture->transform(), CAPTURE_SLOT_Y), MOVE_SECONDS);
    }
    auto* controller = CardHunterController::Instance.get();
    if (controller && controller->uimanger) SetShown(controller->uimanger->plusButton, false);
    if (countDownText) countDownText->gameObject().SetActive(false);
    // Without a panel there are no rows to wait for, so the details pause is skipped too.
    if (!attributePanel) return CardToSlot();
    attributePanel->SetActive(true);
    engine::Tweens::MoveAnchored(attributePanel->transform(), WithY(attributePanel->transform(), ATTRIBUTES_SHOWN_Y), tweenDuration)
        .OnComplete([self = engine::Ref(this)] {
            // The view may be gone when a tween ends, so each callback tests its Ref before going
            // on.
            if (!self) return;
            if (!self->teamLogo) return self->SlideRowsFrom(0);
            engine::Tweens::Scale(self->teamLogo->transform(), {1, 1, 1}, tweenDuration).OnComplete([self] {
                if (self) self->SlideRowsFrom(0);
            });
        });
}

// Each row starts when the one before has arrived; after the last the details stay a while.
void ARViewController::SlideRowsFrom(std::size_t row) {
    while (row < attributeRows.size() && !attributeRows[row]) ++row;
    // Missing rows are skipped before this test. With row 1 empty, the end of row 0 calls
    // SlideRowsFrom(1), which moves on to row 2.
    if (row < attributeRows.size()) {
        engine::RectTransform& rt = attributeRows[row]->transform();
        engine::Tweens::MoveAnchored(rt, {0, rt.anchoredPosition().y}, tweenDuration).OnComplete([self = engine::Ref(this), row] {
            if (self) self->SlideRowsFrom(row + 1);
        });
        return;
    }
    // Reached once, after the last row. The second action button pulses between its present size
    // and 0.7 of it in x and y.
    if (actionButtons.size() > 1 && actionButtons[1]) {
        engine::RectTransform& pulse = actionButtons[1]->transform();
        const engine::Vector3 scale = pulse.localScale();
        engine::Tweens::Scale(pulse, {scale.x * PULSE_SCALE, scale.y * PULSE_SCALE, scale.z}, tweenDuration)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::Invoke(*this, "ToSlot", DETAILS_SECONDS, [this] { CardToSlot(); });
}

void ARViewController::CardToSlot() {
    PlayClip(cardToSlot);
    if (cardPivot && capture) {
        // The slot position is read once, here. On the path through the rows, the 4 second pause
        // outlasts the control's 1 second slide, so the card heads for its resting place.
        const engine::Vector3 slot = capture->transform().position();
        engine::Tweens::Move(cardPivot->transform(), slot, CARD_TO_SLOT_SECONDS).SetEase(engine::Ease::InQuad);
        engine::Tweens::Scale(cardPivot->transform(), {0.2f, 0.2f, 1}, CARD_TO_SLOT_SECONDS).SetEase(engine::Ease::InQuad);
    }
    if (attributePanel) attributePanel->SetActive(false);
    // The wait of 1.2 seconds exceeds the card's 0.8 second flight, leaving 0.4 seconds before the
    // map. The card is removed before the state changes, so the map returns without it.
    engine::Invoke(*this, "ToMap", TO_MAP_SECONDS, [this] {
        TakeCardOffTheMap();
        auto* controller = CardHunterController::Instance.get();
        if (controller && controller->uimanger) controller->uimanger->Setstate(CardHunterState::Map);
    });
}

void ARViewController::TakeCardOffTheMap() {
    if (!_cardOnMap) return;
    // Cleared before the removal, so a second call for the same catch returns at once.
    _cardOnMap = false;
    auto* controller = CardHunterController::Instance.get();
    if (controller && controller->map) controller->map->DestroyInstantVenuCard(controller->currentSelctedPoint);
}

}  // namespace game
