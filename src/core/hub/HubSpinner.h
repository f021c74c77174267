#pragma once

namespace game {

// The app's one loading spinner, raised under the pop-up parent; both do nothing without a hub.
void StartHubSpinner();
void StopHubSpinner();

}  // namespace game
