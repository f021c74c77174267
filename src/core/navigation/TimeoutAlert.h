#pragma once

#include <functional>

namespace game {

// The standard alert of a request whose reply never came: RETURN HOME opens the home scene
// again, RELOAD runs reload. A claim's reload asks the server's state before it claims again,
// so that a claim that went through while its reply was lost is never made twice.
void ShowTimeoutAlert(std::function<void()> reload);

}  // namespace game
