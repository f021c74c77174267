#pragma once

#include "src/core/seams/SharedTemplates.h"

namespace game {

// The store's purchase alert template.
inline constexpr const char* STORE_ALERT_PATH = SignInTemplates::STORE_ALERT;

}  // namespace game
