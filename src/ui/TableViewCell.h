#pragma once

#include "src/ui/ISelectCell.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"
#include "src/ui/Tweener.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutTypes.h"

#include <string>

namespace game {

class TableView;

// The root of a cell template and base of the app's cell classes. A cell moves through
// three named panel positions: "Show" where its row is, "Pin" where it waits while rows
// around it are inserted or removed, "Hide" off to the side. Offsets are in the content's units.
class TableViewCell : public engine::Behaviour {
public:
    static constexpr float MOVE_SECONDS = 0.5f;

    void Show(engine::Vector2 offset);
    void Hide();
    // Slides in from the hide position.
    Tweener* Insert(engine::Vector2 offset);
    // Slides from the show position to the hide position.
    Tweener* Remove();
    // Only when not pinned already: the first pin's offset stays.
    void Pin(engine::Vector2 offset);
    // Only from the pin position; none (and no move) otherwise.
    Tweener* Shift(engine::Vector2 offset);
    Tweener* ApplyPosition(const Panel::PositionRef& position);
    void SetShowAnchors(engine::TextAnchor ownAnchor, engine::TextAnchor parentAnchor);
    void SetHideAnchors(engine::TextAnchor ownAnchor, engine::TextAnchor parentAnchor);
    // The panel's position of that name (its anchors kept), else a new one with these anchors.
    Panel::PositionRef GetPosition(const std::string& name, engine::TextAnchor ownAnchor,
                                   engine::TextAnchor parentAnchor);
    engine::RectTransform& rectTransform() const { return transform(); }

    engine::Ref<TableView> tableView;  // set on every show
    engine::Ref<Panel> panel;
    engine::Ref<LayoutAnchor> anchor;
    Panel::PositionRef pinPosition;
    Panel::PositionRef showPosition;
    Panel::PositionRef hidePosition;
    engine::Ref<ISelectCell> iSelectCell;  // set by the owner when it binds the cell

protected:
    // Subclasses that override it call it first.
    void Awake() override;

private:
    void Snap(const Panel::PositionRef& position);
};

}  // namespace game
