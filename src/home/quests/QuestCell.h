#pragma once

#include "src/home/quests/QuestData.h"
#include "src/home/quests/QuestRules.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One quest in the quest list: its progress or countdown, the jump to where the activity is
// done, the information pop-up and the claim of its rewards.
class QuestCell : public engine::Behaviour {
public:
    static constexpr char POPUP_PATH[] = "Prefabs/Common/QuestPopup";
    static constexpr float LARGE_ICON_SIDE = 130;

    void SetView(const QuestData& quest);
    void SetValues();
    void SetTimerView();
    void CountDown();
    // Wired in the template: the cell, its information button and its claim button.
    void TapAction();
    void ShowInfoPopUp();
    void ClaimButtonAction();
    void CreateRewardClaimPopup() const;

    // Set by the template.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> iconGlyph;  // drawn in place of the picture
    engine::Ref<engine::Image> iconFrame;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::GameObject> claimButtonObj;
    engine::Ref<engine::GameObject> countPanelObj;
    engine::Ref<engine::GameObject> timerPanelObj;
    engine::Ref<engine::GameObject> expiredObj;
    engine::Ref<engine::Image> countPanelImage;
    engine::Color enableColor;
    engine::Color expiredColor;
    engine::Color claimedColor;
    engine::Ref<engine::Text> claimButtonText;  // a claim is sent only while it reads "CLAIM"
    engine::Ref<engine::Text> timerText;

    QuestData quest_data;
    bool isGoButtonActive = true;
    bool isTimerOn = false;
    int seconds = 0;
    int minutes = 0;
    int hours = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Expired by the clock, or its countdown has run out (a cell that ends in the second it is
    // shown settles as expired rather than counting down again).
    bool IsExpired() const;
    void StartCountdown();
    void StopCountdown();
    void OnResume();
    void OnClaimReply(bool success);

    bool _countdownEnded = false;
    engine::Subscription _pause;
};

}  // namespace game
