#pragma once

#include "src/model/DailyRewardsStatus.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace game {

class HomeMiddleSectionView;

// The daily-coins tile of the Rewards tab: a countdown to the next claim, or the coins waiting
// with the claim button; a badge tells a VIP user's multiplier.
class RewardData : public engine::Behaviour {
public:
    void SetView(const DailyRewardsStatus& status);
    // The claim button.
    void RewardsTapAction();
    // Shows the hub's status and starts hearing the top bar and the app's resume; the section
    // calls it when it starts, as the tile may stay hidden until the Rewards tab shows.
    void Listen();
    // The home screen's VIP change: when VIP has ended, the badge goes and a new status is asked for.
    void OnVIPStatusChanged(bool isVIPEnabled);

    // Set by the template.
    engine::Ref<engine::GameObject> animator;  // the glow, shown while the coins wait for a claim
    engine::Ref<engine::GameObject> particleObect;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> freeCoinsText;
    engine::Ref<engine::GameObject> timerPanel;
    engine::Ref<engine::Button> claimObject;
    engine::Ref<engine::GameObject> multiplier;  // the badge
    engine::Ref<engine::Text> vipMultiplierText;
    engine::Ref<HomeMiddleSectionView> middleView;
    float textScale = 1;  // the tile draws the texts' size tags at this scale

    bool canClaim = false;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::optional<DailyRewardsStatus> calculation;

    static constexpr float CLAIM_REENABLE_DELAY = 5;

protected:
    void OnDestroy() override;

private:
    void ShowClaimable();
    void ShowWaiting();
    void SetBadge();
    void StartCountdown();
    void CountDown();
    void OnClaimed(const DailyRewardsStatus& status);
    void SetCanClaim(bool value);
    void SetCoinsText(const std::string& text);

    engine::Subscription _coinsCounted;
    engine::Subscription _pause;
};

}  // namespace game
