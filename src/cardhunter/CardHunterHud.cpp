// The card hunter's HUD: free covers, the covers store, the venue panel, the toast, the menu
// and the alerts.
#include "src/cardhunter/CardHunterUiManager.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/ui/ShownObject.h"

#include "src/cardhunter/CardHunterAPI.h"
#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/CardHunterPictures.h"
#include "src/cardhunter/CardHunterSpinner.h"
#include "src/cardhunter/DailyBonusData.h"
#include "src/cardhunter/covers/CoverRules.h"
#include "src/base/MainThreadQueue.h"
#include "src/base/Utils.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/net/APIHandler.h"
#include "src/ui/Timer.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace game {

namespace {

// A lower bound on a venue's reach: a radius of 40 still counts as 100 metres, while a radius of
// 250 stays 250.
constexpr float NEAR_METRES = 100;
constexpr float TOAST_MIN_SECONDS = 3;

engine::GameObject* TopCanvas() { return CardHunterTopCanvas(); }

}  // namespace

// Uses only the free time of the store reply and lets CardCaptureTimer choose between the claim
// button and the countdown. A failed request changes neither of them.
void CardHunterUiManager::GetRemainingTimeForReward() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    CardHunterAPI(api).GetStoreForCovers("0", [self = engine::Ref(this)](bool ok, int, int freeTime, std::vector<ComboDetail>) {
        if (ok && self) self->CardCaptureTimer(CoverRules::FreeCoverSeconds(freeTime));
    });
}

void CardHunterUiManager::CardCaptureTimer(int seconds) {
    // An earlier countdown is destroyed first; otherwise it would keep running and its completion
    // would show the claim button too early.
    if (cardCaptureCountDownTimer) cardCaptureCountDownTimer->DestroyTime();
    cardCaptureCountDownTimer = nullptr;
    // Zero or less means the free covers are due now, so no timer is made. In both branches one of
    // claimObject and timerObject is shown and the other hidden.
    if (seconds <= 0) {
        SetShown(claimObject, true);
        SetShown(timerObject, false);
        return;
    }
    cardCaptureCountDownTimer = &Timer::Createtimer(static_cast<float>(seconds), [self = engine::Ref(this)] {
        if (self) self->CardTimerCompleted();
    }, TIMER_NAME);
    // The text is written before timerObject is shown, so it does not appear with the value of an
    // earlier countdown.
    if (CountDownTimerText) CountDownTimerText->SetText(cardCaptureCountDownTimer->GetFormatedText());
    SetShown(timerObject, true);
    SetShown(claimObject, false);
}

void CardHunterUiManager::CardTimerCompleted() {
    // Reached from the timer's own callback, so the pointer is just cleared; a later
    // CardCaptureTimer then won't call DestroyTime on a finished timer.
    cardCaptureCountDownTimer = nullptr;
    SetShown(timerObject, false);
    SetShown(claimObject, true);
}

void CardHunterUiManager::OnCollectReward() {
    CardHunterController* controller = CardHunterController::Instance.get();
    if (controller && controller->canBlockTouches) return;
    if (TopCanvas()) Spinner::Current().Start(*TopCanvas());
    // Hidden while the request runs, so the same covers cannot be claimed by a second tap. Success
    // brings the button or the countdown back through GetRemainingTimeForReward, a refusal brings
    // the button back directly.
    SetShown(claimObject, false);
    CardHunterAPI(GameServices::Current().api())
        .ClaimCovers([self = engine::Ref(this)](bool ok, std::optional<ClaimCoverResponseData> data, bool isTimeout) {
            // Handled in a later step of MainThreadQueue::Drain instead of inside the reply
            // callback. The values are captured by copy because the callback's arguments are gone
            // by then.
            MainThreadQueue::Enqueue([self, ok, data, isTimeout] {
                Spinner::Current().Stop();
                if (!self) return;
                if (ok && data) return self->Claimed(data->b_cvrs, data->i_cvrs);
                // A success without data also lands here and is treated as a refusal.
                if (!isTimeout) {
                    SetShown(self->claimObject, true);
                    SetShown(self->timerObject, false);
                    return;
                }
                // After a timeout the claim button stays hidden, and the alert's callback starts
                // the whole claim again, spinner included.
                ShowTimeoutAlert([self] {
                    if (self) self->OnCollectReward();
                });
            });
        });
}

void CardHunterUiManager::Claimed(int sleeves, int hardCovers) {
    engine::GameObject* parent = TopCanvas() ? TopCanvas() : &gameObject();
    if (engine::GameObject* popUp = engine::Resources::Instantiate(CLAIM_POPUP_PATH, parent)) {
        if (auto* bonus = popUp->GetComponentInChildren<DailyBonusData>(true)) bonus->SetCoversInfo(sleeves, hardCovers);
    }
    if (CardHunterController* controller = CardHunterController::Instance.get()) {
        // The claimed amounts are added to the counts already held, without another fetch: 2
        // sleeves plus 3 claimed shows 5.
        controller->SetBaseCovers(controller->baseCovers() + sleeves);
        controller->SetInsertCovers(controller->insertCovers() + hardCovers);
        controller->canBlockTouches = true;
    }
    // Finds out when the next free covers are due; the claim button was hidden when the claim
    // began.
    GetRemainingTimeForReward();
    nlohmann::ordered_json parameters;
    parameters["HardCovers"] = hardCovers;
    parameters["Sleeves"] = sleeves;
    AnalyticsManager::FireAnalyticsEvent("ClaimSleeves", parameters);
}

void CardHunterUiManager::StoreActions(CoverType type) {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    SetShown(rewardpanel, false);
    PopUps::Current().ShowPopUp("CardHunter", "", false, EPackType::CardHunterPacks, [self = engine::Ref(this)] {
        if (self) self->StoreClosed();
    }, type, "", false);
    // canShowMenu tells what the next toggle will do, not what is on screen: false means the menu
    // is open now and has to be closed.
    if (!canShowMenu) HidemenuView();
    // While this is set, ShowVenueView returns at once, so no venue opens behind the store.
    isStoreOpen = true;
}

void CardHunterUiManager::StoreClosed() {
    if (CardHunterController* controller = CardHunterController::Instance.get()) {
        // A purchase may have changed the counts, so they are fetched afresh. Clearing
        // venueLoading also ends the wait of a lock that stopped for lack of covers.
        controller->UpdateCovers();
        controller->venueLoading = false;
    }
    // The store can close over the capture view, where neither control belongs; the reward panel
    // returns on the map only.
    if (currentstate != CardHunterState::ArView) SetShown(plusButton, true);
    if (currentstate == CardHunterState::Map) SetShown(rewardpanel, true);
    isStoreOpen = false;
    engine::Invoke(*this, "StoreClose", 1.0f, [this] { isStoreOpen = false; });
}

void CardHunterUiManager::ShowVenueView(const std::string& url, const std::string& titleText,
                                        const std::string& detailsText, bool isDynamic) {
    CardHunterController* controller = CardHunterController::Instance.get();
    if (isStoreOpen || !controller || !controller->currentSelctedPoint) return;
    // Set before the distance is known. The near branch leaves it set for the lock that follows,
    // and the panel branch clears it at the end.
    controller->venueLoading = true;
    const CardHunterPoints& point = *controller->currentSelctedPoint;
    const auto location = point.geometry.location();
    const float distance = location ? Utils::getDistanceFromLatLonInMetres(currentlat, currentlan, location->first,
                                                                             location->second)
                                    : std::numeric_limits<float>::infinity();
    // At 180 metres a venue with radius 250 goes straight to capture, while one with radius 40 is
    // held to 100 and shows its panel.
    if (isDynamic || distance <= std::max(NEAR_METRES, point.radius)) return MoveTOAr();
    // The panel opens without waiting for the picture. The callback holds only the icon, and a
    // failed download leaves the icon's former sprite in place.
    DownloadCardHunterPicture(url, [icon = landMarkIcon](std::shared_ptr<engine::Sprite> sprite) {
        if (icon && sprite) icon->SetSprite(std::move(sprite));
    });
    if (!canShowMenu) HidemenuView();
    if (venueTitleText) venueTitleText->SetText(titleText);
    if (venueDetailsText) venueDetailsText->SetText(detailsText);
    SetShown(venuePanelObject, true);
    SetShown(plusButton, false);
    // The venue panel shares this flag with the store, so a second venue cannot open over it;
    // HideVenueView clears it.
    isStoreOpen = true;
    controller->venueLoading = false;
}

void CardHunterUiManager::MoveTOAr() {
    CardHunterController* controller = CardHunterController::Instance.get();
    if (!controller) return;
    // CanProcedToAR has already shown the camera alert when it returns false, so only the busy
    // flag is left to release.
    if (!controller->CanProcedToAR()) {
        controller->venueLoading = false;
        return;
    }
    // Returns before the server answers, so the panel closes at once and the spinner covers the
    // wait. A venue near enough to skip the panel takes this path too.
    controller->LockSelectedPoint();
    HideVenueView();
}

void CardHunterUiManager::HideVenueView() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    SetShown(venuePanelObject, false);
    isStoreOpen = false;
    SetShown(plusButton, true);
    if (currentstate == CardHunterState::Map) SetShown(rewardpanel, true);
}

void CardHunterUiManager::CreateCoversPopupalert(CoverType c) {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    alerts->CreateAlert("Not Enough Covers",
                        c == CoverType::baseCover ? "You dont have enough Sleeves to capture card"
                                                  : "You dont have enough Hard Covers to capture card",
                        AlertType::Confirmation, {"CANCEL", "BUY NOW"}, [self = engine::Ref(this), c](bool buy) {
                            if (!self) return;
                            if (buy) return self->StoreActions(c);
                            // The lock that led here left venueLoading set. Cancelling has to
                            // clear it; buying leaves that to StoreClosed.
                            if (CardHunterController::Instance) CardHunterController::Instance->venueLoading = false;
                        });
}

void CardHunterUiManager::CreateCamerapermissionAlert() {
    Spinner::Current().Stop();
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    AlertModel model;
    model.title = "PERMISSION REQUIRED";
    model.description = "Please enable camera permissions under settings";
    model.buttonTitles = {"OK"};
    model.path = SignInTemplates::STORE_ALERT;
    alerts->CreateAlert(std::move(model), false);
}

void CardHunterUiManager::ShowToastMessage(const std::string& text1, const std::string& text2, const std::string& text3) {
    if (CardHunterController::Instance) CardHunterController::Instance->canBlockTouches = true;
    if (text1.empty() || !toastMessageTrans) return;
    engine::GameObject* child = toastMessageTrans->FindChild("Text");
    auto* text = child ? child->GetComponent<engine::Text>() : nullptr;
    // The second text alone decides the layout: with it the three texts are stacked and sized by
    // tags, without it text3 is ignored and the font size is set to 105.
    const bool threePart = !text2.empty();
    if (text) {
        text->SetText(threePart ? text1 + "\n\n<size=95>" + text2 + "</size>\n\n<size=120>" + text3 + "</size>" : text1);
        if (!threePart) text->SetFontSize(105);
    }
    if (threePart) isShown = false;
    toastMessageTrans->SetActive(true);
    // CloseToastMessage measures the minimum display time from this moment.
    _toastShownAt = engine::Time::time();
}

void CardHunterUiManager::CloseToastMessage(bool forceClose) {
    const bool up = toastMessageTrans && toastMessageTrans->activeSelf();
    // A forced close skips the minimum time and releases touches even if no toast is up.
    if (forceClose) {
        SetShown(toastMessageTrans, false);
        if (CardHunterController::Instance) CardHunterController::Instance->canBlockTouches = false;
        return;
    }
    // An ordinary close is ignored until more than 3 seconds have passed: a toast shown at 10.0
    // stays at 13.0 and closes at 13.1. Touches remain held until then, so the caller has to ask
    // again.
    if (up && engine::Time::time() - _toastShownAt > TOAST_MIN_SECONDS) {
        toastMessageTrans->SetActive(false);
        if (CardHunterController::Instance) CardHunterController::Instance->canBlockTouches = false;
        showEmptyVenueMessage = false;
    }
}

// A toggle driven by canShowMenu: true shows the menu and leaves the flag false, and the next call
// hides the menu and sets it back to true.
void CardHunterUiManager::SetMenuView() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    const bool open = canShowMenu;
    if (!open && currentstate == CardHunterState::Map) SetShown(rewardpanel, true);
    canShowMenu = !open;
    SetShown(menuElements, open);
}

void CardHunterUiManager::ShowmenuView() {
    // Forces the toggle to its opening side, so the menu ends up open even if it was open before.
    canShowMenu = true;
    SetMenuView();
}

void CardHunterUiManager::HidemenuView() {
    // Forces the closing side in the same way; after SetMenuView the flag is true again, ready for
    // the next opening.
    canShowMenu = false;
    SetShown(rewardpanel, false);
    SetMenuView();
}

}  // namespace game
