/*
 * Lays out the pieces market screens have in common: inset bands, labels and a searchable grid.
 * Line builds on Label, and BuildSearchGrid uses Band and Label, then hands back pointers to the
 * parts for its caller to fill and switch.
 */
#include "src/market/MarketTemplates.h"

#include "src/ui/TextLabel.h"
#include "src/ui/ThemeStyles.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game::market {

namespace {

constexpr float SEARCH_HEIGHT = 100;

}  // namespace

engine::Layout Band(float top, float height) {
    // Anchored to the parent's top edge, where y grows upwards, hence the negated top. The width
    // is relative to the parent: a margin of 20 would take 40 off it.
    return engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * Theme::SpaceM, height});
}

engine::Text& Label(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                    const std::string& text, const engine::Layout& layout, FontRole role) {
    return style::TextLabel(b, parent, name, text, role, layout);
}

engine::Text& Line(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, const std::string& text,
                   FontRole role, const engine::Layout& layout, engine::Color colour, engine::TextAnchor alignment) {
    engine::Text& label = Label(b, parent, name, text, layout, role);
    label.SetColor(colour);
    label.SetAlignment(alignment);
    return label;
}

SearchGrid BuildSearchGrid(engine::TemplateBuilder& b, engine::GameObject& panel, const std::string& emptyText,
                           engine::Vector2 cellSize, int columns, float bottomSpace,
                           std::function<void(const std::string&)> onSearch) {
    SearchGrid grid;
    grid.search = &b.InputField(panel, "SearchInputField", "Search by player", Band(0, SEARCH_HEIGHT));
    grid.search->GetComponent<engine::Image>()->SetColor(Theme::SurfaceRaised);
    grid.search->onValueChanged.Add(std::move(onSearch));
    grid.templates = &b.Object(panel, "Templates");
    // Inactive, so a cell template placed in it stays unseen.
    grid.templates->SetActive(false);
    // Shared by the empty text and the grid, so both begin just below the search field.
    const float top = SEARCH_HEIGHT + Theme::SpaceS;
    grid.empty = &Label(b, panel, "NoDataText", emptyText, engine::BelowTop(top), FontRole::Body);
    // The anchors stretch, so the size is a difference from the panel: with top 120 and
    // bottomSpace 200, a 1500 high panel leaves 1180 for the list.
    grid.scroll = &b.ScrollList(panel, "Grid", engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -top}, {0, -top - bottomSpace}));
    grid.content = &grid.scroll->content->gameObject();
    auto& layout = grid.content->AddComponent<engine::GridLayoutGroup>();
    layout.SetCellSize(cellSize);
    layout.SetSpacing({Theme::SpaceM, Theme::SpaceM});
    // The column count is fixed, so more cells add rows and the list grows downwards.
    layout.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, columns);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);  // the columns stand in the middle of the screen
    return grid;
}

}  // namespace game::market
