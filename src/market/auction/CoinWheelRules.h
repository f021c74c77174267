#pragma once

namespace game {

// How a coin value item looks by its height against the centre line while the wheel scrolls:
// within 1.5 world units selected, up to 2.5 near, beyond that far; an item exactly 1.5 away
// keeps its look.
enum class ECoinLook { Selected, Near, Far, Keep };
ECoinLook CoinLook(float itemY, float midY);

// The selection of the wheel: a newly centred amount is reported once.
struct CoinWheelSelection {
    static constexpr float CENTRE_SPEED = 12;  // a tap centres only below this speed

    // True when the amount to centre differs from the one centred before: report it.
    bool Centre() {
        if (tempSelectedName == selectedCoinValue) return false;
        tempSelectedName = selectedCoinValue;
        return true;
    }
    static bool CentresAt(float speed) { return speed < CENTRE_SPEED; }

    int selectedCoinValue = 0;
    int tempSelectedName = 0;
    bool isButtonTap = false;
};

}  // namespace game
