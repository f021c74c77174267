#pragma once

#include <string>

namespace engine {
class GameObject;
struct Layout;
class TemplateBuilder;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace game::style {

// One tab of a tab bar: a Surface face that lights SurfaceRaised ("Lit") while it is the chosen
// one of group. Its labels go under the toggle's object.
engine::Toggle& TabToggle(engine::TemplateBuilder& b, engine::GameObject& bar, std::string name, const engine::Layout& layout,
                          engine::ToggleGroup& group);
// The tab look of a TemplateBuilder toggle: its box (Surface), mark (SurfaceRaised) and label
// (Body) stretched over the whole toggle.
void TabToggleLook(engine::Toggle& toggle);

}  // namespace game::style
