// The countdown to the next free spins, and their claim when it ends.
#include "src/home/spin/SpinWheelPanel.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/home/spin/SpinController.h"
#include "src/net/APIHandler.h"
#include "src/ui/Timer.h"
#include "src/home/HomeAPI.h"

#include "engine/time/Time.h"

namespace game {

namespace {

constexpr char TIMER_NAME[] = "FreeSpinTimer";

}  // namespace

// Starts or restarts the countdown. The first test uses the last known time to drop a zero or past
// moment; the length itself comes from a fresh server time, so the device clock plays no part in
// it.
void SpinWheelPanel::SetTimer(std::int64_t nextSpinTime) {
    if (nextSpinTime == 0 || nextSpinTime - currenttimestamp <= 0) return;
    APIHandler* api = GameServices::Current().api();
    if (mTimer) mTimer->SetActive(true);
    if (!api) return;
    api->GetServerTimeStamp([self = engine::Ref<SpinWheelPanel>(this), nextSpinTime](bool ok, std::int64_t milliseconds) {
        // The rest touches the panel and its texts, so it is queued for the main thread. The panel
        // may be destroyed meanwhile, hence the test of self.
        MainThreadQueue::Enqueue([self, ok, nextSpinTime, milliseconds] {
            if (!self || !ok) return;
            // The old countdown goes first; otherwise a restart on resume would leave two running,
            // each ending in a claim.
            self->DestroyCountdown();
            // The reply is in milliseconds and next times are in seconds: 100500 becomes 100, and
            // a next time of 160 leaves 60.
            self->currenttimestamp = milliseconds / 1000;
            const auto left = static_cast<float>(nextSpinTime - self->currenttimestamp);
            Timer& timer = Timer::Createtimer(left, [self] {
                if (self) self->OnTimerComplete();
            }, TIMER_NAME);
            self->refreshWheelTimer = &timer;
            if (self->mWheelRefreshTimer) self->mWheelRefreshTimer->SetText(timer.GetFormatedText());
            self->canUpdate = true;
        });
    });
}

void SpinWheelPanel::Update() {
    if (!canUpdate) return;
    tick += engine::Time::deltaTime();
    // The text is rewritten about once a second instead of every frame.
    if (tick < 1) return;
    tick = 0;
    if (refreshWheelTimer && mWheelRefreshTimer) mWheelRefreshTimer->SetText(refreshWheelTimer->GetFormatedText());
}

// Reached when the countdown ends, or straight from LoadWheelData when the time had already
// passed. Updating stops before the request, so the text stays still while the claim is under way.
void SpinWheelPanel::OnTimerComplete() {
    canUpdate = false;
    if (mTimer) mTimer->SetActive(false);
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    HomeAPI(api).ClaimFreeSpin(true, [self = engine::Ref<SpinWheelPanel>(this)](bool ok, int spins) {
        MainThreadQueue::Enqueue([self, ok, spins] {
            if (!self || !ok) return;
            // The reply's count replaces the old one instead of being added, and is set before
            // both wheels refresh. A failed claim leaves the count as it was.
            self->mSpinsRemaining = spins;
            if (self->mWheelNormal) self->mWheelNormal->SetSpinsStatus();
            if (self->mWheelVIP) self->mWheelVIP->SetSpinsStatus();
            if (self->mTimer) self->mTimer->SetActive(false);
            AnalyticsManager::FireAnalyticsEvent("DailySpinClaim", nlohmann::ordered_json::object());
        });
    });
}

// Clearing the reference makes a second call harmless and tells the resume handler that no
// countdown is running.
void SpinWheelPanel::DestroyCountdown() {
    if (refreshWheelTimer) refreshWheelTimer->DestroyTime();
    refreshWheelTimer = nullptr;
}

}  // namespace game
