#pragma once

#include "src/model/RemainingTime.h"

#include "engine/core/Component.h"

#include <optional>

namespace game {

// The user's VIP time: a countdown of days, hours, minutes and seconds, and the VIP look of
// the screens while it runs.
class VIPManager : public engine::Behaviour {
public:
    // Adds the time to the running countdown, field by field, and restarts it.
    void StartVIP(const std::optional<RemainingTime>& time, bool animate);
    // Tells the top bar and the current main screen of the status.
    void UpdateVIPUI(bool isPlayAniamtion);

    bool isUserVIPEnabled = false;
    RemainingTime remainingTime;

protected:
    // Offers the end of the VIP status to the other features while this manager lives.
    void Awake() override;
    void OnDestroy() override;

private:
    void CountDown();
};

}  // namespace game
