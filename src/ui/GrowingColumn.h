#pragma once

namespace engine {
class GameObject;
}

namespace game::style {

// Stacks content's children top to bottom, spacing apart, each at full width and its own
// height, and lets content grow with them (a scroll list's content); returns content.
engine::GameObject& GrowingColumn(engine::GameObject& content, float spacing);

}  // namespace game::style
