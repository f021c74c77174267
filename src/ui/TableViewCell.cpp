/*
 * Moves a cell between its named panel positions, either at once or with a tween. SetShowAnchors
 * and SetHideAnchors must run first, because they create the positions; until then the moves do
 * nothing. Each move writes its offset into the position object before asking the panel to go
 * there.
 */
#include "src/ui/TableViewCell.h"

#include "engine/core/GameObject.h"

namespace game {

void TableViewCell::Awake() {
    panel = GetComponent<Panel>();
    anchor = GetComponent<LayoutAnchor>();
}

Panel::PositionRef TableViewCell::GetPosition(const std::string& name, engine::TextAnchor ownAnchor,
                                              engine::TextAnchor parentAnchor) {
    // Without a panel the position belongs to the cell alone and is registered nowhere.
    if (!panel) return std::make_shared<Panel::Position>(name, ownAnchor, parentAnchor);
    if (auto existing = panel->Item(name)) return existing;
    auto position = std::make_shared<Panel::Position>(name, ownAnchor, parentAnchor, engine::Vector2{});
    panel->AddPosition(position);
    return position;
}

// Show and Pin get the same anchors, so moving between them changes the offset only.
void TableViewCell::SetShowAnchors(engine::TextAnchor ownAnchor, engine::TextAnchor parentAnchor) {
    showPosition = GetPosition("Show", ownAnchor, parentAnchor);
    pinPosition = GetPosition("Pin", ownAnchor, parentAnchor);
}

void TableViewCell::SetHideAnchors(engine::TextAnchor ownAnchor, engine::TextAnchor parentAnchor) {
    hidePosition = GetPosition("Hide", ownAnchor, parentAnchor);
}

void TableViewCell::Snap(const Panel::PositionRef& position) {
    if (panel && position) panel->SetPosition(position, false);
}

void TableViewCell::Show(engine::Vector2 offset) {
    if (showPosition) showPosition->offset = offset;
    Snap(showPosition);
}

void TableViewCell::Hide() { Snap(hidePosition); }

void TableViewCell::Pin(engine::Vector2 offset) {
    // A second pin must not overwrite the offset the cell is waiting at.
    if (!panel || !pinPosition || panel->CurrentPosition() == pinPosition) return;
    pinPosition->offset = offset;
    Snap(pinPosition);
}

Tweener* TableViewCell::Shift(engine::Vector2 offset) {
    if (!panel || !pinPosition || panel->CurrentPosition() != pinPosition) return nullptr;
    if (showPosition) showPosition->offset = offset;
    return ApplyPosition(showPosition);
}

Tweener* TableViewCell::Insert(engine::Vector2 offset) {
    if (showPosition) showPosition->offset = offset;
    // Hide takes the row's own offset, so the cell slides in along its row and not from another
    // one.
    if (hidePosition) hidePosition->offset = offset;
    Snap(hidePosition);
    return ApplyPosition(showPosition);
}

Tweener* TableViewCell::Remove() {
    // The hide position may still hold the offset of an earlier row; copying the current one keeps
    // the slide level.
    if (hidePosition && showPosition) hidePosition->offset = showPosition->offset;
    Snap(showPosition);
    return ApplyPosition(hidePosition);
}

Tweener* TableViewCell::ApplyPosition(const Panel::PositionRef& position) {
    if (!panel || !position) return nullptr;
    Tweener* tween = panel->SetPosition(position, true);
    // The panel may return no tween, and callers must then expect null.
    if (tween) tween->duration = MOVE_SECONDS;
    return tween;
}

}  // namespace game
