#pragma once

#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

// Pieces the mini-games' templates share.
namespace game::minigame_parts {

inline engine::Text& Label(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                           const std::string& text, const engine::Layout& at, FontRole role) {
    return style::TextLabel(b, parent, name, text, role, at);
}

// A primary button that calls action on view while view is there.
template <typename View>
engine::Button& Action(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, const std::string& label,
                       const engine::Layout& at, View& view, void (View::*action)()) {
    auto& button = b.Button(parent, name, label, at);
    style::PrimaryButton(button);
    button.onClick.Add([self = engine::Ref<View>(&view), action] {
        if (self) (self.get()->*action)();
    });
    return button;
}

// A pop-up's root that dims and blocks what is under it, and its centred panel "Panel".
struct PopUp {
    engine::GameObject& root;
    engine::GameObject& panel;
};
inline PopUp OverlayPopUp(engine::TemplateBuilder& b, const std::string& name, float width, float height) {
    auto& root = b.Panel(name, engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& card = b.Image(root, "Panel", Theme::Surface, engine::Centered(width, height));
    style::Panel(card);
    return {root, card.gameObject()};
}

}  // namespace game::minigame_parts
