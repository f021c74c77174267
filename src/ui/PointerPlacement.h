#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

// Where a pointing hand and its caption stand beside a target, all in the local space of the
// area they must keep inside (y up). The hand's tip touches the middle of the target's top edge
// when hand and caption fit above it, else the middle of its bottom edge, pointing up.
struct PointerPlace {
    engine::Vector2 group;  // the hand's tip
    bool above = true;
    float handY = 0;        // the hand's top edge (its pivot), from the tip
    engine::Vector2 box;    // the caption's bottom middle (its pivot), from the tip
};
PointerPlace PlacePointer(const engine::Rect& area, const engine::Rect& target, float handHeight, engine::Vector2 boxSize);

// Moves group (centred, no size) beside target inside area: its child hand (pivot top middle,
// with a "Glyph" turned to point at the target) and caption box (pivot bottom middle).
void PointAt(const engine::RectTransform& area, const engine::GameObject& target, engine::GameObject& group,
             engine::GameObject* hand, engine::GameObject* box);

}  // namespace game
