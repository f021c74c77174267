/*
 * Shows a claim's rewards in turn on one reused view. CreateRewardPopUp fills the view, whose
 * callback reaches ButtonCallBack, and that adds up VIP hours and moves on to the next reward or
 * to Finish. _shown tells how far the sequence got.
 */
#include "src/minigames/rewards/RewardPopUpSequence.h"

#include "src/minigames/MiniGameHost.h"
#include "src/minigames/rewards/MysteryRewardPopUpView.h"

#include "engine/core/World.h"

#include <algorithm>

namespace game {

void RewardPopUpSequence::Begin() { CreateRewardPopUp(0); }

void RewardPopUpSequence::CreateRewardPopUp(int index) {
    _shown = index;
    const int count = static_cast<int>(RewardCount());
    if (!view || index < 0 || index >= count) return Finish();
    view->SetData(RewardAt(static_cast<std::size_t>(index)), claimedCardsList,
                  [self = engine::Ref<RewardPopUpSequence>(this)](int shown, int hours) {
                      if (self) self->ButtonCallBack(shown, hours);
                  },
                  index, index + 1 >= count);
}

void RewardPopUpSequence::ButtonCallBack(int index, int hours) {
    if (_finished) return;
    if (hours > 0) vipHours += hours;
    if (index + 1 < static_cast<int>(RewardCount())) return CreateRewardPopUp(index + 1);
    _shown = static_cast<int>(RewardCount());
    Finish();
}

void RewardPopUpSequence::CreateVIPAlert() {
    // Converts hours to seconds, so 3 hours pass 10800; clearing the total keeps a second call
    // from granting them again.
    MiniGameHost::EnableVIP(vipHours * 3600);
    vipHours = 0;
}

void RewardPopUpSequence::Finish() {
    if (_finished) return;
    // Set before Destroy, so that OnDestroy returns early and credits nothing twice.
    _finished = true;
    engine::Destroy(gameObject());
    EndSequence();
}

void RewardPopUpSequence::OnDestroy() {
    if (_finished) return;
    _finished = true;
    // The screen went midway: what the pop-ups had yet to credit is credited now.
    for (int i = std::max(_shown, 0); i < static_cast<int>(RewardCount()); ++i) {
        const BaseReward& reward = RewardAt(static_cast<std::size_t>(i));
        const bool credited = i == _shown && view && view->CoinStepDone();
        if (reward.RewardType() == CommonRewardType::Coins && !credited)
            MiniGameHost::AddLocalUserScore(CommonRewardType::Coins, reward.cnt, CoinSource(), false);
        // Counts the reward on show as well, since ButtonCallBack adds its hours only once its
        // pop-up has ended.
        if (reward.RewardType() == CommonRewardType::VIP) vipHours += reward.cnt;
    }
    CreateVIPAlert();
}

}  // namespace game
