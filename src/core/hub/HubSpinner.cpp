/*
 * Forwards both calls to the current Spinner service, starting it on the pop-ups.
 */
#include "src/core/hub/HubSpinner.h"

#include "src/core/services/Spinner.h"

namespace game {

void StartHubSpinner() {
    Spinner::Current().StartOnPopUps();
}

void StopHubSpinner() {
    Spinner::Current().Stop();
}

}  // namespace game
