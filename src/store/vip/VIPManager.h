#pragma once

#include "src/model/RemainingTime.h"
#include "src/store/vip/VIPCountdown.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace game {

class APIHandler;

// The user's VIP status for the run: the server's status, the time every grant adds, a
// countdown once a second (the counters of VIPCountdown) and the VIP look of the screens.
class VIPManager : public engine::Behaviour, public VIPCountdown {
public:
    // The one on the hub's object, null before the hub has made it.
    static VIPManager* Instance();
    // Whether the user holds VIP status now.
    static bool IsUserVIPEnabled();

    // Replaces the counters with the time left on the server (a failed request changes nothing).
    void CheckUserVIP();
    // Adds the time and restarts the countdown; nothing without a time.
    void StartVIP(const std::optional<RemainingTime>& model, bool isPlayAniamtion);
    void StartVIPTime(int h, int m, int s, int d, bool isPlayAniamtion);
    // Tells the top bar and the current main screen of the status.
    void UpdateVIPUI(bool isPlayAniamtion);
    void StopVIP();
    // One tick, run once a second by the repeat "CountDown".
    void CountDown();
    // Log-out ends the status and the countdown: the next user starts without them. Also takes
    // the hub's REST client for the status check and the server clock.
    void WatchLogout();
    // The REST client the status check and the server clock come from (tests, the hub).
    void UseAPIHandler(APIHandler* api);

    bool isUserVIPEnabled = false;
    // Raised on every tick with (hours, minutes, seconds, days).
    engine::Event<int, int, int, int> OnVIPUpdate;
    // Run after VIP has stopped, when set.
    std::function<void()> buttonVIPUpdate;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::int64_t ServerNow() const;
    // On resume, the time left is what the server clock says, not what the stopped ticks left.
    void OnPause(bool paused);

    engine::Ref<APIHandler> _api;
    std::int64_t _expiresAt = 0;  // server seconds at which the counters reach zero
    engine::Subscription _logout;
    engine::Subscription _pause;
};

}  // namespace game
