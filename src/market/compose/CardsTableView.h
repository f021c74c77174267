#pragma once

#include "src/market/MarketFilter.h"
#include "src/market/compose/CardPickerOwner.h"
#include "src/market/compose/TradePicker.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class InputField;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

// One side's card grid of the trade composer over its TradePicker: a tile per row with a
// trade button, the search box with its pause, the empty-list text.
class CardsTableView : public engine::Behaviour {
public:
    // Makes the picker; the composer (a component) calls it before anything else.
    void Setup(bool isLeft, CardPickerOwner* composer);
    bool HasPicker() const { return _picker != nullptr; }
    TradePicker& Picker() { return *_picker; }
    const TradePicker& Picker() const { return *_picker; }
    bool isLeft() const { return _picker && _picker->isLeft; }
    // The picker's own filter panel under host, shown while the picker is; it is drawn over
    // below, a control of host that the open panel covers. Call it once the picker's trade
    // type is set.
    void CreateFilter(engine::GameObject& host, const engine::GameObject& below);

    void Reload();
    void OnSearchValue(const std::string& value);
    // The trade button of the tile at index.
    void OnTradeButton(int index);
    // The copy list of row index: a copy's button picks it or takes it back (false when nothing
    // changed); closing the list redraws the row's tile.
    bool ToggleCopy(int index, const Card& copy, bool isPicked);
    void CopyListClosed(int index);
    // The tile of row index; null when it has none.
    engine::GameObject* Tile(int index) const;
    // A near-horizontal swipe of more than 100 turns every tile to its other face.
    void OnDragEnded(float dx, float dy);
    // The tutorial's card-select step over a tile of the last visible row, scrolling held.
    void EnableTutorial();
    void EnableScroll();
    static constexpr float TUTORIAL_DELAY = 0.6f;
    static constexpr int VISIBLE_TILES = 6;  // two rows of three, where the grid has no viewport
    bool isFront = true;

    engine::Ref<engine::GameObject> content;      // set by the template
    engine::Ref<engine::GameObject> tileCache;    // a TCCardCell with a "Pick" button
    engine::Ref<engine::Text> noDataText;
    engine::Ref<engine::InputField> searchInputField;
    engine::Ref<engine::ScrollRect> scroll;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BindTile(int index);
    // The tiles from the first on that the viewport shows whole.
    int VisibleTiles() const;
    void Rebind(int index);

    std::unique_ptr<TradePicker> _picker;
    MarketFilter _filter;
    CardPickerOwner* Owner() const { return _owner.get(); }

    engine::Ref<CardPickerOwner> _owner;
    std::vector<engine::Ref<engine::GameObject>> _tiles;
    bool _tutorialChecked = false;
    bool _hintShown = false;    // this picker showed the card-select step
    bool _hintPutAway = false;  // and hid it when the picker was hidden
};

// Hands the end of a drag on the picker's grid to the picker.
class PickerSwipe : public engine::Behaviour, public engine::IEndDragHandler {
public:
    void OnEndDrag(engine::PointerEventData& eventData) override;
    engine::Ref<CardsTableView> picker;  // set by the template
};

}  // namespace game
