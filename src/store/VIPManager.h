#pragma once

#include "src/model/RemainingTime.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <optional>

namespace game {

class GameManager;

// The user's VIP time: a countdown of days, hours, minutes and seconds, and the VIP look of
// the screens while it runs.
class VIPManager : public engine::Behaviour {
public:
    // The one on the hub's object, null before the hub has made it.
    static VIPManager* Instance();
    // Whether the user holds VIP status now.
    static bool IsUserVIPEnabled();
    // Adds the time to the running countdown, field by field, and restarts it.
    void StartVIP(const std::optional<RemainingTime>& time, bool animate);
    // Tells the top bar and the current main screen of the status.
    void UpdateVIPUI(bool isPlayAniamtion);
    // Log-out ends the status and the countdown: the next user starts without them.
    void WatchLogout(GameManager& hub);

    bool isUserVIPEnabled = false;
    RemainingTime remainingTime;

protected:
    // Offers the end of the VIP status to the other features while this manager lives.
    void Awake() override;
    void OnDestroy() override;

private:
    void CountDown();
    void StopVIP();

    engine::Subscription _logout;
};

}  // namespace game
