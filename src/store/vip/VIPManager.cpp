/*
 * Keeps the user's VIP time running and the screens in step with it. Time comes in through
 * StartVIP or StartVIPTime, which add it to the counters, note the end on the server clock and
 * restart a repeating tick. Each tick takes a second off and tells the listeners; the one that
 * finds nothing left stops VIP. After a pause the counters are set again from the noted end,
 * because ticks may have been missed.
 */
#include "src/store/vip/VIPManager.h"

#include "src/core/chrome/BottomMenuView.h"
#include "src/core/navigation/MosvalBase.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/services/Session.h"
#include "src/net/APIHandler.h"
#include "src/store/vip/UserVIPResponseData.h"
#include "src/store/StoreAPI.h"

#include "engine/device/AppLifecycle.h"
#include "engine/tasks/TaskScheduler.h"

#include <ctime>

namespace game {

namespace {
constexpr const char* VIP_MANAGER_COUNT_DOWN = "CountDown";
}  // namespace

void VIPManager::Awake() {
    _pause = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool paused) { OnPause(paused); });
}

void VIPManager::OnDestroy() {
    OnVIPUpdate.Clear();
}

// Searches afresh on each call and keeps no pointer, so callers must allow for null.
VIPManager* VIPManager::Instance() { return engine::GameObject::FindObjectOfType<VIPManager>(true); }

bool VIPManager::IsUserVIPEnabled() {
    const VIPManager* vip = Instance();
    return vip && vip->isUserVIPEnabled;
}

void VIPManager::UseAPIHandler(APIHandler* api) { _api = engine::Ref<APIHandler>(api); }

void VIPManager::WatchLogout() {
    if (!_api) UseAPIHandler(GameServices::Current().api());
    _logout = Session::Current().OnLogout.Subscribe([self = engine::Ref(this)] {
        if (!self) return;
        engine::CancelInvoke(*self, VIP_MANAGER_COUNT_DOWN);
        self->isUserVIPEnabled = false;
        // The cast limits the reset to the countdown's four counters; the subscriptions, the
        // client and the listeners stay.
        static_cast<VIPCountdown&>(*self) = {};
        self->_expiresAt = 0;
    });
}

void VIPManager::CheckUserVIP() {
    if (!_api) return;
    StoreAPI(_api).GetUserVIPStatus([self = engine::Ref(this)](bool ok, std::optional<UserVIPResponseData> row) {
        MainThreadQueue::Enqueue([self, ok, row = std::move(row)]() mutable {
            if (!self || !ok || !row) return;
            // StartVIP adds to the counters, so they must be cleared first: with 2 days left and 2
            // days in the reply, the user would otherwise end up with 4.
            static_cast<VIPCountdown&>(*self) = {};
            self->StartVIP(row->GetRemainingTime(self->ServerNow()), false);
        });
    });
}

void VIPManager::StartVIP(const std::optional<RemainingTime>& model, bool isPlayAniamtion) {
    if (!model) return;
    StartVIPTime(model->h, model->m, model->s, model->dd, isPlayAniamtion);
}

void VIPManager::StartVIPTime(int h, int m, int s, int d, bool isPlayAniamtion) {
    AddTime(h, m, s, d);
    isUserVIPEnabled = AnyTimeLeft();
    // Taken after AddTime so that it covers old and new time together: 1 hour left plus 24 granted
    // makes 25 hours, an end 90000 seconds from now.
    _expiresAt = ServerNow() + SecondsLeft();
    // The running repeat is cancelled before a new one starts; two at once would take off two
    // seconds every second.
    engine::CancelInvoke(*this, VIP_MANAGER_COUNT_DOWN);
    if (isUserVIPEnabled) {
        UIManager* ui = UIManager::Instance();
        NavigationController* navigation = ui ? ui->UINatigationController() : nullptr;
        const engine::Ref<TopPanel> bar = navigation ? navigation->topPanel : engine::Ref<TopPanel>();
        if (bar && bar->bottomMenu) bar->bottomMenu->UpdateVIPView(true);
        engine::InvokeRepeating(*this, VIP_MANAGER_COUNT_DOWN, 0, 1, [this] { CountDown(); });
    }
    UpdateVIPUI(isPlayAniamtion);
}

void VIPManager::UpdateVIPUI(bool isPlayAniamtion) {
    UIManager* ui = UIManager::Instance();
    NavigationController* navigation = ui ? ui->UINatigationController() : nullptr;
    if (!navigation) return;
    const engine::Ref<TopPanel> bar = navigation->topPanel;
    if (!navigation->CurrentView() || !bar) return;
    bar->ConvertToVIP(isUserVIPEnabled, isPlayAniamtion);
    // A view that is not a MosvalBase is passed over, and only the top bar changes.
    if (auto* screen = dynamic_cast<MosvalBase*>(navigation->CurrentView())) {
        screen->ConvertToVIP(isUserVIPEnabled, isPlayAniamtion);
        screen->OnVIPStatusChanged(isUserVIPEnabled);
    }
}

// Leaves the counters as they are; OnPause and the log-out handler clear them themselves.
void VIPManager::StopVIP() {
    engine::CancelInvoke(*this, VIP_MANAGER_COUNT_DOWN);
    isUserVIPEnabled = false;
    UpdateVIPUI(true);
    if (buttonVIPUpdate) buttonVIPUpdate();
}

void VIPManager::CountDown() {
    if (!Tick()) {
        engine::CancelInvoke(*this, VIP_MANAGER_COUNT_DOWN);
        StopVIP();
    }
    // Runs after the last tick too, so listeners then receive -1 for the seconds.
    if (OnVIPUpdate.HasListeners()) OnVIPUpdate(hours, minutes, seconds, days);
}

void VIPManager::OnPause(bool paused) {
    if (paused || !isUserVIPEnabled) return;
    // Both times come from ServerNow, so the difference holds only while its clock stays the same
    // one.
    const std::int64_t left = _expiresAt - ServerNow();
    if (left <= 0) {
        static_cast<VIPCountdown&>(*this) = {};
        StopVIP();
        return;
    }
    // Only the counters change, as the repeat is still in place. The time is also spread over the
    // parts again: 90000 seconds left become 1 day and 1 hour, even if the counters held 25 hours
    // before.
    SetSecondsLeft(left);
}

std::int64_t VIPManager::ServerNow() const {
    // The server's clock is used whenever there is a client; the device clock only stands in
    // without one.
    if (_api) return _api->GetCurrentTimeStamp();
    return static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace game
