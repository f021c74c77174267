#pragma once

namespace game {

// Registers the standard dialog template, "Prefabs/Alerts/AlertView".
void RegisterAlertTemplates();

}  // namespace game
