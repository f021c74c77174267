#pragma once

#include <functional>

namespace game {

// The standard alert of a store request whose reply never came: RETURN HOME opens the home
// scene, RELOAD runs reload.
void ShowInventoryTimeoutAlert(std::function<void()> reload);

}  // namespace game
