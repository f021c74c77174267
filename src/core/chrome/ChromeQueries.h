#pragma once

namespace game {

// What the top bar and the bottom menu ask of neighbouring screens, through the back key's
// registry and the feature registry.
struct ChromeQueries {
    // A screen is in the middle of a move the chrome waits for (the back key's row that blocks
    // while it lasts applies).
    static bool IsScreenBusy();
    // A walk-through holds the navigation: the chrome's tabs and buttons wait for it.
    static bool IsNavigationHeld();
    // A pop-up of the chrome covers the screen: a screen that reads touches itself ignores them.
    static void BlockScreenTouches(bool block);
};

}  // namespace game
