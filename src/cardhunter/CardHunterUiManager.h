#pragma once

#include "src/cardhunter/CardHunterState.h"
#include "src/core/routing/BackKey.h"
#include "src/model/Card.h"
#include "src/model/CoverType.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

class Timer;

// Card hunter's states (the map, the camera view, the captured cards) and the HUD around them:
// cover counters, the free-covers countdown and claim, the menu, the venue panel and the toast.
class CardHunterUiManager : public engine::Behaviour {
public:
    static constexpr char AR_VIEW_PATH[] = "Prefabs/CardHunter/ARView";
    static constexpr char MAP_PATH[] = "Prefabs/CardHunter/Map";
    static constexpr char CLAIM_POPUP_PATH[] = "Prefabs/CardHunter/ClaimCoversPopUp";
    static constexpr char TIMER_NAME[] = "CardhunterRewardTime";

    // -- cardhunter/CardHunterUiManager.cpp: states
    void Setstate(CardHunterState state);
    void CardCollection();
    // One step back towards the map: from the camera view it reports the hunt's end
    // ("CardHunt"), from the captured cards it goes straight back; on the map nothing.
    void BackEvent();
    void ShowCoverCount(CoverType type, int count);

    // -- cardhunter/CardHunterHud.cpp: free covers, store, venue panel, toast, menu, alerts
    void GetRemainingTimeForReward();
    void CardCaptureTimer(int seconds);
    void CardTimerCompleted();
    void OnCollectReward();
    void StoreActions(CoverType type);
    void SleevesCoverButtonAction() { StoreActions(CoverType::baseCover); }
    void HardCoverButtonAction() { StoreActions(CoverType::insertCover); }
    void StoreOpen() { isStoreOpen = true; }
    void StoreClose() { isStoreOpen = false; }
    void StoreClosed();
    void ShowVenueView(const std::string& url, const std::string& titleText, const std::string& detailsText,
                       bool isDynamic);
    void MoveTOAr();
    void HideVenueView();
    void CreateCoversPopupalert(CoverType c);
    void CreateCamerapermissionAlert();
    void ShowToastMessage(const std::string& text1, const std::string& text2, const std::string& text3);
    void CloseToastMessage(bool forceClose);
    void SetMenuView();
    void ShowmenuView();
    void HidemenuView();

    CardHunterState currentstate = CardHunterState::Map;
    int captureAttempts = 0;  // capture attempts in the current camera view
    std::vector<engine::Ref<engine::GameObject>> stateviews;
    bool isStoreOpen = false;
    bool canShowMenu = true;
    bool isShown = true;
    bool showEmptyVenueMessage = true;
    float currentlat = 0, currentlan = 0;  // the user's position as the map last had it

    // Set by the template.
    engine::Ref<engine::GameObject> mapCanvas, mapObject, bgpanel, plusButton, rewardpanel, timerObject, claimObject;
    engine::Ref<engine::Text> CountDownTimerText, baseCoversText, insertCoversText, venueTitleText, venueDetailsText;
    engine::Ref<engine::Image> baseCoverBG, insertCoverBG;
    engine::Ref<engine::GameObject> menuElements, venuePanelObject, toastMessageTrans, mParentObjForAllCards;
    engine::Ref<engine::Image> landMarkIcon;
    engine::Ref<Timer> cardCaptureCountDownTimer;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RequestCapturedCards();
    void OnCapturedCards(bool ok, std::vector<Card> cards, bool isTimeout);
    void Claimed(int sleeves, int hardCovers);
    void ShowTopBarImage(bool back) const;
    void SetCaptureMode(bool on) const;

    engine::Subscription _back;
    engine::Subscription _resume;
    float _toastShownAt = -1;
};

}  // namespace game
