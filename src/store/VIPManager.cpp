/*
 * Keeps the user's remaining VIP time, counts it down once a second and passes the status on to
 * the top bar, the current screen and the bottom menu. StartVIP adds time and starts the repeating
 * CountDown, which stops itself when the time runs out. Log-out stops it through StopVIP, and
 * other features can lower the flag through the EndUserVIP hook.
 */
#include "src/store/VIPManager.h"

#include "src/core/chrome/BottomMenuView.h"
#include "src/core/hub/GameManager.h"
#include "src/core/navigation/MosvalBase.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/seams/FeatureSeams.h"

#include "engine/tasks/TaskScheduler.h"

namespace game {

void VIPManager::Awake() {
    FeatureSeams::Current().EndUserVIP = [self = engine::Ref(this)] {
        if (self) self->isUserVIPEnabled = false;
    };
}

void VIPManager::OnDestroy() { FeatureSeams::Current().EndUserVIP = nullptr; }

void VIPManager::StartVIP(const std::optional<RemainingTime>& time, bool animate) {
    if (!time) return;
    // The fields are added without carrying: 50 seconds plus 40 gives 90. CountDown simply takes
    // 90 steps before it borrows a minute, so the total stays right.
    remainingTime.dd += time->dd;
    remainingTime.h += time->h;
    remainingTime.m += time->m;
    remainingTime.s += time->s;
    isUserVIPEnabled = remainingTime.dd > 0 || remainingTime.h > 0 || remainingTime.m > 0 || remainingTime.s > 0;
    // Cancelled before the new start; otherwise a second StartVIP would leave two repeats running
    // and time would pass twice as fast.
    engine::CancelInvoke(*this, "CountDown");
    if (isUserVIPEnabled) engine::InvokeRepeating(*this, "CountDown", 1, 1, [this] { CountDown(); });
    UpdateVIPUI(animate);
}

VIPManager* VIPManager::Instance() { return engine::GameObject::FindObjectOfType<VIPManager>(true); }

bool VIPManager::IsUserVIPEnabled() {
    const VIPManager* vip = Instance();
    return vip && vip->isUserVIPEnabled;
}

void VIPManager::WatchLogout(GameManager& hub) {
    _logout = hub.OnLogout.Subscribe([self = engine::Ref(this)] {
        if (self) self->StopVIP();
    });
}

void VIPManager::StopVIP() {
    isUserVIPEnabled = false;
    engine::CancelInvoke(*this, "CountDown");
    // StartVIP adds to what is there, so time left over here would go to the next user.
    remainingTime = {};
}

void VIPManager::UpdateVIPUI(bool isPlayAniamtion) {
    UIManager* ui = UIManager::Instance();
    NavigationController* navigation = ui ? ui->UINatigationController() : nullptr;
    if (!navigation) return;
    const engine::Ref<TopPanel> bar = navigation->topPanel;
    if (bar) bar->ConvertToVIP(isUserVIPEnabled, isPlayAniamtion);
    if (auto* screen = dynamic_cast<MosvalBase*>(navigation->CurrentView())) {
        screen->ConvertToVIP(isUserVIPEnabled, isPlayAniamtion);
        screen->OnVIPStatusChanged(isUserVIPEnabled);
    }
    // The menu takes the regular icons again when the next scene loads.
    if (isUserVIPEnabled && bar && bar->bottomMenu) bar->bottomMenu->UpdateVIPView(true);
}

void VIPManager::CountDown() {
    RemainingTime& t = remainingTime;
    // Each field borrows from the next larger one when it drops below zero: 1 hour, 0 minutes, 0
    // seconds becomes 0 hours, 59 minutes, 59 seconds.
    if (--t.s >= 0) return;
    t.s = 59;
    if (--t.m >= 0) return;
    t.m = 59;
    if (--t.h >= 0) return;
    t.h = 23;
    if (--t.dd >= 0) return;
    // Reached when there is no day left to borrow. The fields above have been set to 23, 59 and 59
    // on the way, so they are cleared.
    t = {};
    isUserVIPEnabled = false;
    engine::CancelInvoke(*this, "CountDown");
    UpdateVIPUI(false);
}

}  // namespace game
