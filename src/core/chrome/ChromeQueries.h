#pragma once

namespace game {

// What the top bar and the bottom menu ask of neighbouring screens, through the back key's
// registry and the feature registry.
struct ChromeQueries {
    // The home spin wheel is spinning.
    static bool IsSpinWheelSpinning();
    // The pack-war main screen exists and its tutorial is pending: pack wars holds navigation.
    static bool IsPackwarTutorialPending();
    static void BlockCardHunterTouches(bool block);
};

}  // namespace game
