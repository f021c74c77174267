/*
 * Counts the home's open requests and stops the shared spinner when the count falls to zero.
 */
#include "src/home/HomeSpinner.h"

#include "src/core/services/Spinner.h"


namespace game {

void HomeSpinner::Start(engine::GameObject* parent) {
    ++_pending;
    if (parent) Spinner::Current().Start(*parent);
}

void HomeSpinner::Stop() {
    if (_pending == 0) return;
    if (--_pending > 0) return;
    Spinner::Current().Stop();
}

void HomeSpinner::StopAll() {
    if (_pending == 0) return;
    // One share is left so that Stop ends the spinner once, whatever the count was.
    _pending = 1;
    Stop();
}

}  // namespace game
