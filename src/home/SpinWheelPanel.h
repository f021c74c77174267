#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"

namespace game {

// The home screen's spin wheel. While it spins, the back key, the top bar and the bottom menu
// leave the home screen alone.
class SpinWheelPanel : public engine::Behaviour {
public:
    bool isSpinning = false;

protected:
    void OnEnable() override {
        _back = BackKey::Block(BackRow::SpinWheel, [this] { return isSpinning; });
    }
    void OnDisable() override { _back.Release(); }

private:
    engine::Subscription _back;
};

}  // namespace game
