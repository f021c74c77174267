#pragma once

#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/Ref.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>

// Pieces the contest templates share.
namespace game::contest_parts {

inline engine::Text& Label(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                           const std::string& text, const engine::Layout& at, FontRole role) {
    auto& label = b.Text(parent, name, text, at);
    style::Label(label, role);
    return label;
}

// A button whose tap calls action on the view while the view lives.
template <typename View>
engine::Button& Action(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                       const std::string& label, const engine::Layout& at, View& view, void (View::*action)(),
                       bool primary = true) {
    auto& button = b.Button(parent, name, label, at);
    primary ? style::PrimaryButton(button) : style::SecondaryButton(button);
    button.onClick.Add([self = engine::Ref<View>(&view), action] {
        if (self) (self.get()->*action)();
    });
    return button;
}

// A scroll list's content stacking its rows, growing with them.
inline engine::GameObject& Column(engine::GameObject& content, float spacing) {
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(spacing);
    column.SetChildControl(true, false);
    column.SetChildForceExpand(true, false);
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::Unconstrained,
                                                           engine::ContentSizeFitter::FitMode::PreferredSize);
    return content;
}

// The same as a grid of cells of size, columns wide.
inline engine::GameObject& Grid(engine::GameObject& content, engine::Vector2 cell, int columns) {
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(cell);
    grid.SetSpacing({Theme::SpaceS, Theme::SpaceS});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, columns);
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::Unconstrained,
                                                           engine::ContentSizeFitter::FitMode::PreferredSize);
    return content;
}

}  // namespace game::contest_parts
