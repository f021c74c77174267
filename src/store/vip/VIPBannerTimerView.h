#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class VIPManager;

// The timer label of the home VIP banner item: the VIP time left, redrawn on every tick.
class VIPBannerTimerView : public engine::Behaviour {
public:
    void UpdateTimerText(int h, int m, int s, int d);

    engine::Ref<engine::Text> timerText;  // set by the template
    engine::Ref<VIPManager> vipManager;   // the hub's; taken when first shown if unset

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _updates;
};

}  // namespace game
