/*
 * Creates text objects through the template builder and styles them with Label, the passive
 * variant building on the plain one and then switching off its raycast target.
 */
#include "src/ui/TextLabel.h"

#include "src/ui/ThemeStyles.h"

#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Text.h"

#include <utility>

namespace game::style {

engine::Text& TextLabel(engine::TemplateBuilder& b, engine::GameObject& parent, std::string name, std::string text,
                        FontRole role, const engine::Layout& layout) {
    auto& label = b.Text(parent, std::move(name), std::move(text), layout);
    // Label overwrites font, size, colour and alignment, so a caller's own changes belong after
    // the return.
    Label(label, role);
    return label;
}

engine::Text& PassiveTextLabel(engine::TemplateBuilder& b, engine::GameObject& parent, std::string name, std::string text,
                               FontRole role, const engine::Layout& layout) {
    auto& label = TextLabel(b, parent, std::move(name), std::move(text), role, layout);
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace game::style
