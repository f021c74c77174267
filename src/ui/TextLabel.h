#pragma once

#include "src/ui/Theme.h"

#include <string>

namespace engine {
class GameObject;
struct Layout;
class TemplateBuilder;
class Text;
}  // namespace engine

namespace game::style {

// A text object under parent at layout, in a role's face, size and colour, centred (Label).
engine::Text& TextLabel(engine::TemplateBuilder& b, engine::GameObject& parent, std::string name, std::string text,
                        FontRole role, const engine::Layout& layout);
// A TextLabel that lets taps through to what lies under it.
engine::Text& PassiveTextLabel(engine::TemplateBuilder& b, engine::GameObject& parent, std::string name, std::string text,
                               FontRole role, const engine::Layout& layout);

}  // namespace game::style
