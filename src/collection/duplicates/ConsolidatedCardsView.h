#pragma once

#include "src/model/Card.h"
#include "src/ui/TableView.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class SmallCardCell;

// "DUPLICATE CARDS": the separate copies behind a tile that stands for several. Opened from
// an album or list tile each copy opens its full card; opened from a picker the user picks
// which copies to offer, auction or enter.
class ConsolidatedCardsView : public engine::Behaviour,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Store/ConsolidatedView";
    static constexpr const char* LIST_CHILD = "ConsolidatedCardTableView";
    static constexpr float SWIPE_DISTANCE = 100;
    static constexpr float SWIPE_ANGLE = 22.5f;  // degrees either side of the horizontal

    // Album and list mode.
    void SetData(const std::vector<Card>& cardList, const std::string& title);
    // Picker mode: cell is the tile that opened the list; module 0 trade, 1 auction, 2 contest.
    void SetTradeCardsData(const std::vector<Card>& cardList, SmallCardCell* cell, const std::string& title, int module);
    // Picker mode for a picker without album tiles: controller hears the copies' buttons and
    // closed runs when OK closes the list.
    void SetPickerCopies(const std::vector<Card>& cardList, ISelectCell& controller, const std::string& title, int module,
                         std::function<void()> closed);
    void OkButton();
    void KeepSafeAction(bool added, const Card& card);
    void ShowcaseAction(bool added, const Card& card);
    // The picker row's lock: a copy of it locked by a module, or the row itself when single.
    static bool RowHoldsLock(const Card& row);
    // A drag from start to end reads as a sideways swipe.
    static bool IsSideSwipe(engine::Vector2 start, engine::Vector2 end);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::Ref<engine::Text> titleText;       // set by the template
    engine::Ref<engine::GameObject> content;   // set by the template: parent of the cells
    engine::Ref<TableView> tableView;           // set by the template
    engine::Ref<engine::GameObject> popUp;      // set by the template: the shade and all it holds
    std::vector<Card> items;
    engine::Ref<SmallCardCell> smallCardCell;
    engine::Ref<ISelectCell> pickerController;
    int moduleType = 0;
    bool isFront = true;
    bool isDragging = false;
    engine::Vector2 dragStart;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reload();
    engine::Task ReloadAfter(float seconds);
    void ShowCell(TableViewCell& cell, int index);

    std::function<void()> _closed;
    engine::Subscription _keepSafe, _showcase, _back;
};

}  // namespace game
