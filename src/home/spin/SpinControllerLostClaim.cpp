// A claim whose reply was lost may have gone through: the server's record decides before a repeat.
#include "src/home/spin/SpinController.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/home/daily/DailyBonus.h"
#include "src/home/HomeAPI.h"
#include "src/home/spin/SpinWheelPanel.h"
#include "src/net/APIHandler.h"

#include <algorithm>

namespace game {

void SpinController::ReclaimAfterLostReply() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return IS_SPINNING(false);
    HomeAPI(api).GetSpinWheelData([self = engine::Ref<SpinController>(this)](bool ok, std::optional<WheelsData> fresh) {
        MainThreadQueue::Enqueue([self, ok, fresh = std::move(fresh)] {
            if (!self) return;
            if (!ok || !fresh) return ShowTimeoutAlert([self] {
                if (self) self->ReclaimAfterLostReply();
            });
            // The server names the claim it counted last: this one went through.
            const std::string& counted = fresh->userSpinInfo.last_claim_id;
            if (!counted.empty() && counted == self->_claimId) return self->OnClaimedUnseen(*fresh);
            // The same spins left: the claim never reached the server and is still open. A free
            // spin worth one leaves them so too; the claim id keeps a server that knows it from
            // counting the repeat twice.
            if (fresh->userSpinInfo.available_spins == self->_spinsAtClaim) return self->ClaimReward();
            self->OnClaimedUnseen(*fresh);
        });
    });
}

// The claim went through unseen: the server's spins and wheel are taken, the account's coins
// read again, and the landed reward shown; nothing is claimed again.
void SpinController::OnClaimedUnseen(const WheelsData& fresh) {
    const auto& segments = mWheelData.spin_wheel_data;
    if (!mSpinWheelPanel || mIndexAt < 0 || mIndexAt >= static_cast<int>(segments.size())) return IS_SPINNING(false);
    const WheelRewardsData landed = segments[static_cast<std::size_t>(mIndexAt)];
    mSpinWheelPanel->mSpinsRemaining = fresh.userSpinInfo.available_spins;
    mSpinWheelPanel->UpdateWheelData(fresh.userSpinInfo.next_spin_time);
    if (mSpinWheelPanel->mSpinsRemaining == 0 && fresh.userSpinInfo.next_spin_time != 0)
        mSpinWheelPanel->SetTimer(fresh.userSpinInfo.next_spin_time);
    SetSpinsStatus();
    const auto& wheel = (IsVipWheel() ? fresh.vip : fresh.regular).spin_wheel_data;
    const auto now = std::find_if(wheel.begin(), wheel.end(),
                                  [&](const WheelRewardsData& segment) { return segment.section_no == landed.section_no; });
    mUpdatedWheelRewardsData = now != wheel.end() ? *now : landed;
    DailyBonus::RefreshUserCoins();
    ShowRewardPopUp(landed);
}

}  // namespace game
