#pragma once

namespace game {

// The store's purchase alert template.
inline constexpr char STORE_ALERT_PATH[] = "Prefabs/Alerts/StoreAlertView";

}  // namespace game
