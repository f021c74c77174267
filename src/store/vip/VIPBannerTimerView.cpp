/*
 * Shows the VIP time left by listening to the manager's ticks while the view is enabled.
 */
#include "src/store/vip/VIPBannerTimerView.h"

#include "src/store/vip/VIPCountdown.h"
#include "src/store/vip/VIPManager.h"

namespace game {

void VIPBannerTimerView::OnEnable() {
    if (!vipManager) vipManager = engine::Ref<VIPManager>(VIPManager::Instance());
    if (!vipManager) return;
    // The lambda holds a bare this, so OnDisable must release the subscription.
    _updates = vipManager->OnVIPUpdate.Subscribe(
        [this](int h, int m, int s, int d) { UpdateTimerText(h, m, s, d); });
    // Draws the current counters at once, since no tick comes while the countdown is stopped.
    UpdateTimerText(vipManager->hours, vipManager->minutes, vipManager->seconds, vipManager->days);
}

// The subscription releases itself, whether or not the manager still exists.
void VIPBannerTimerView::OnDisable() { _updates.Release(); }

void VIPBannerTimerView::UpdateTimerText(int h, int m, int s, int d) {
    if (timerText) timerText->SetText(VIPBannerTimerText(h, m, s, d));
}

}  // namespace game
