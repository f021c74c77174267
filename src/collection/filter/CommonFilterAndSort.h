#pragma once

#include "src/collection/filter/CommonFilterItem.h"
#include "src/collection/filter/FilterSelection.h"
#include "src/collection/filter/FilterType.h"
#include "src/core/navigation/MosvalBase.h"
#include "src/model/FilterBody.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <vector>

namespace game {

// The slide-up filter and sort panel of the card, trade and auction lists. A host creates it
// from TEMPLATE_PATH, adds its handler to filterApply and calls SetType once; APPLY and RESET
// hand the host the request body of the selection.
class CommonFilterAndSort : public MosvalBase {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Filters/CommonFiltersPanel";
    static constexpr float OPEN_RISE = 1282;  // 1112 + 170 above the closed place
    static constexpr char COLLECTION_COMBINATION_NOTE[] =
        "IT'S MANDATORY TO SELECT THE COLLECTION & SUB-COLLECTION COMBINATION.";

    void SetType(FilterType type, float yPos, bool canShowFilter, const std::string& module, int defaultSortBy,
                 int defaultSortOrder, engine::GameObject* parent);
    // Whatever the type, APPLY waits for a collection and a sub-collection, and the panel says so.
    void RequireCollectionCombination();
    void MoveFilter();
    void MoveDown();
    void SelectAlbum(const std::string& album_name);
    void FilterButtonAction();
    void SortButtonAction();
    void SelectFilter(int index);
    void SelectAll(int type);
    void ApplyFilter();
    void ResetFilter();
    void SetTradeData(const std::string& tradeStatus);

    // Called by the rows.
    void RowTapped(CommonFilterItem& row);
    void SortTapped(CommonFilterSortItem& row);

    const FilterSelection& selection() const { return _selection; }

    engine::Event<FilterBody, bool> filterApply;  // (body, isReset)
    bool canShow = true;
    int albumFilter = 0;
    std::string myTradeStatus;
    float _positionY = 0;
    bool isShowing = false;
    std::string _module;
    int currentSelectedIndex = 0;
    bool filterSectionEnabled = true;

    // Set by the template. The row templates are child 0 of their containers.
    engine::Ref<engine::Text> filterText;
    engine::Ref<CommonFilterItem> teamCellItem, albumCellItem, collectionCellItem, subCollectionCellItem,
        positionCellItem, lockCellItem;
    engine::Ref<CommonFilterSortItem> sortCellItem;
    // The five tab lists (team, collection, sub-collection, position, lock) and their tab images.
    std::array<engine::Ref<engine::GameObject>, 5> tabLists;
    std::array<engine::Ref<engine::Image>, 5> tabImages;
    engine::Ref<engine::GameObject> sortSelectionPanel, tradeStatusPanel;
    std::vector<engine::Ref<CommonFilterItem>> mytradeStatusObjects;
    std::vector<std::string> tradeTitles;
    engine::Ref<engine::GameObject> teamPanel, collectionPanel, subCollectionPanel, positionPanel, lockPanel, tradePanel;
    engine::Ref<engine::GameObject> teamSelectAllObject, subCollectionSelectAllObject, positionSelectAllObject,
        lockCardAllObject;
    engine::Ref<engine::Button> applyButton, subCollectionButton;
    engine::Ref<engine::GameObject> m_BG, m_FilterPanel, touchStoppingObject, filterOnlyObject;
    // The chosen switch and tab wear the primary look, the others the secondary.
    engine::Ref<engine::Image> filterButtonImage, sortButtonImage;
    // The open/close toggle's glyph: an open affordance while closed, a close mark while open.
    engine::Ref<engine::Text> toggleGlyph;
    // What the selection still needs before APPLY, in a mode that needs more than one choice.
    engine::Ref<engine::Text> selectionNote;

private:
    // Lets the layout check pass the parts of the closed panel that lie below the screen.
    void MarkParked(bool parked);
    void ShowSelectionNote();
    // The chosen switch and tab in the primary look, the others in the secondary.
    void MarkChosen();
    engine::Ref<CommonFilterItem> Template(int itemType) const;
    void ShowModeSwitches();
    void BuildRows(int itemType);
    void BuildSortRows();
    void BuildTradeStatusRows();
    void RedrawRows(int itemType);
    void RedrawSorts();
    void RedrawAllMarks();
    void LoadCollections();
    void LoadSubCollections();
    void SetFilterBody(bool isReset);
    void EnableDisableFilterPanels(bool on);
    void SpinnerOn();
    void SpinnerOff();

    FilterSelection _selection;
    FilterType _filterType = FilterType::All;
    engine::Ref<engine::GameObject> _parent;
};

// Registers the panel's template under CommonFilterAndSort::TEMPLATE_PATH (content, at start).
void RegisterCommonFiltersPanelTemplate();

}  // namespace game
