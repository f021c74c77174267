#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace engine::detail {

// What a person looking at the screen could make out, as the harness asks it.

// go is drawn somewhere a person sees it: active, with an area on the screen that no mask
// cuts away, not faded out, and its centre not hidden by anything drawn over it.
bool IsSeen(const GameObject& go);
// Why a tap at go's centre would not reach go now; empty when it would. Names what covers it.
std::string TapBlocker(GameObject& go);

}  // namespace engine::detail
