#pragma once

#include "engine/core/Component.h"

namespace game {

// The phone's back key: each press does one thing, chosen by what is on screen at that
// moment: close the top-most pop-up or dialog, go back one sub-screen, step back inside card
// hunter, nothing while something must not be interrupted, or ask whether to quit. The app
// quits only from that question. Screens and pop-ups tell it what exists through BackKey.
class AndroidBack : public engine::Behaviour {
public:
    // Queues the quit confirmation; its "OK" quits the app.
    static void QuitGame();
    // Closes the dialog on screen, without its callback, and shows the next queued one; false
    // when none is shown.
    static bool CloseDialog();
    // One press, judged afresh: the first matching case acts.
    void OnBackKey();

protected:
    void Update() override;

private:
    // The cases that hold whatever the main screen is; true when one matched.
    bool HandleOverlays();
    // The cases of the main screen and its sub-screens.
    void HandleScreens();
};

}  // namespace game
