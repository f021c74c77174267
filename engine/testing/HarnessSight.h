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
// Why a finger put down at go's centre would not be taken by what follows it there (go, a
// part of it, or a touch pad that go shows through, as a ball under its kick pad); empty when
// it would. Names what takes the finger instead.
std::string DragBlocker(GameObject& go);

}  // namespace engine::detail
