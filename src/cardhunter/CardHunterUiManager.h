#pragma once

#include "src/cardhunter/CardHunterState.h"
#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"

namespace game {

// Card hunter's screens: the map, the camera view and the captured cards.
class CardHunterUiManager : public engine::Behaviour {
public:
    // One step back towards the map: from the camera view it reports the hunt's end
    // ("CardHunt"), from the captured cards it goes straight back; on the map nothing.
    void BackEvent();

    CardHunterState currentstate = CardHunterState::Map;
    int captureAttempts = 0;  // capture attempts in the current camera view

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
