/*
 * Turns taps on the panel into changes of _selection and, on APPLY or RESET, into a request body
 * for the host. A tap handler changes the selection first and redraws from it afterwards, so the
 * widgets never decide what is chosen. An album or collection tap may also start a fetch, whose
 * answer goes through the main thread queue before it touches selection or rows. Opening and
 * closing set the anchored position, with isShowing as the shared state that the chosen looks
 * depend on.
 */
#include "src/collection/filter/CommonFilterAndSort.h"

#include "src/base/MainThreadQueue.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/TradeMatchTutorials.h"
#include "src/core/seams/TradeStatusList.h"
#include "src/collection/filter/FilterPanelParts.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/collection/CollectionAPI.h"
#include "src/ui/Icons.h"

#include "engine/ui/LayoutIntent.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

using filterpanel::Play;
using filterpanel::Usable;

constexpr char COLLECTION_LIMIT[] = "100";

// Looked up afresh for each fetch; it can be null, so both loads test it first.
APIHandler* Client() { return GameServices::Current().api(); }

}  // namespace

void CommonFilterAndSort::RowTapped(CommonFilterItem& row) {
    std::size_t index = 0;
    // The trade status rows have no template among them, so their place in mytradeStatusObjects is
    // the index. It is found by address, not by title.
    if (row.itemType == TRADE_STATUS_ITEM) {
        const auto it = std::find_if(mytradeStatusObjects.begin(), mytradeStatusObjects.end(),
                                     [&](const engine::Ref<CommonFilterItem>& r) { return r.get() == &row; });
        index = static_cast<std::size_t>(it - mytradeStatusObjects.begin());
    } else {
        // Child 0 is the row template, so sibling 1 is data row 0 and sibling 4 is data row 3. The
        // max keeps the template's own -1 from turning into a huge unsigned index.
        index = static_cast<std::size_t>(std::max(row.gameObject().GetSiblingIndex() - 1, 0));
    }
    const FilterSelection::TapOutcome outcome = _selection.TapRow(row.itemType, index);
    RedrawRows(row.itemType);
    RedrawAllMarks();
    if (outcome.subCollectionButton) Usable(subCollectionButton, true);
    if (outcome.reloadCollections) LoadCollections();
    if (outcome.loadSubCollections) LoadSubCollections();
    Usable(applyButton, true);
    ShowSelectionNote();
}

void CommonFilterAndSort::SortTapped(CommonFilterSortItem& row) {
    // Row index 3 reaches sort 2, while 0 and 1 both reach sort 0, so the cast never sees a
    // negative number.
    _selection.TapSort(static_cast<std::size_t>(std::max(row.index - 1, 0)));
    RedrawSorts();
    Usable(applyButton, true);
}

void CommonFilterAndSort::SelectAll(int type) {
    _selection.SelectAll(type);
    RedrawRows(type);
    RedrawAllMarks();
    Usable(applyButton, true);
    ShowSelectionNote();
}

// Goes through TapRow as a finger would, for each album whose title matches exactly, case
// included. A name that matches no album leaves the selection as it is.
void CommonFilterAndSort::SelectAlbum(const std::string& album_name) {
    const auto& rows = _selection.Rows(ALBUM_ITEM);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].title != album_name) continue;
        if (_selection.TapRow(ALBUM_ITEM, i).reloadCollections) LoadCollections();
    }
    RedrawRows(ALBUM_ITEM);
}

void CommonFilterAndSort::SpinnerOn() {
    engine::GameObject* holder = gameObject().parent();
    if (holder) Spinner::Current().Start(*holder);
}

void CommonFilterAndSort::SpinnerOff() {
    Spinner::Current().Stop();
}

void CommonFilterAndSort::LoadCollections() {
    APIHandler* api = Client();
    if (!api || _selection.selectedAlbumId.empty()) return;
    // Remembered for the answer: the panel may open or close while the request runs, and only a
    // spinner started here may be stopped there.
    const bool spinner = isShowing;
    if (spinner) SpinnerOn();
    CollectionAPI(api).GetAllCollectionForAlbumId(
        _selection.selectedAlbumId, "", COLLECTION_LIMIT,
        [self = engine::Ref<CommonFilterAndSort>(this), spinner](bool ok, std::vector<Collection> list) {
            MainThreadQueue::Enqueue([self, ok, spinner, list = std::move(list)]() mutable {
                if (!self) return;
                // On failure the old collections and rows stay. On success the selection is filled
                // before BuildRows, which builds from it.
                if (ok) {
                    self->_selection.SetCollections(std::move(list));
                    self->BuildRows(COLLECTION_ITEM);
                }
                if (spinner) self->SpinnerOff();
            });
        });
}

void CommonFilterAndSort::LoadSubCollections() {
    APIHandler* api = Client();
    // The client is tested first, so without one the selection is not told of a fetch that cannot
    // be sent.
    if (!api || !_selection.StartSubCollectionFetch()) return;
    filterpanel::Show(subCollectionSelectAllObject, false);
    // Unlike in LoadCollections, the spinner runs even while the panel is closed, so the answer
    // stops it without a condition.
    SpinnerOn();
    CollectionAPI(api).GetCollectionGroupForCollectionId(
        _selection.selectedCollectionId, "", COLLECTION_LIMIT,
        [self = engine::Ref<CommonFilterAndSort>(this)](bool ok, std::vector<CollectionGroup> list, bool) {
            MainThreadQueue::Enqueue([self, ok, list = std::move(list)]() mutable {
                if (!self) return;
                if (ok) {
                    self->_selection.SetCollectionGroups(std::move(list));
                    self->BuildRows(SUB_COLLECTION_ITEM);
                }
                self->SpinnerOff();
            });
        });
}

void CommonFilterAndSort::ApplyFilter() { SetFilterBody(false); }

void CommonFilterAndSort::ResetFilter() {
    _selection.Reset();
    Usable(applyButton, false);
    RedrawAllMarks();
    // A contest panel returns to tab 1, ALBUMS; the other types return to tab 0, TEAMS.
    SelectFilter(_filterType == FilterType::Contest ? 1 : 0);
    Usable(subCollectionButton, false);
    for (int kind : {TEAM_ITEM, SUB_COLLECTION_ITEM, POSITION_ITEM, COLLECTION_ITEM, LOCK_ITEM}) RedrawRows(kind);
    RedrawSorts();
    if (_filterType == FilterType::MyTrades) {
        BuildTradeStatusRows();
        SetTradeData("ACTIVE");
    }
    ShowSelectionNote();
    // Comes last because it reads the cleared selection, tells the host and closes the panel if it
    // is open.
    SetFilterBody(true);
}

void CommonFilterAndSort::SetFilterBody(bool isReset) {
    const FilterBody body = _selection.Body();
    // My trades never raise filterApply: each selected status goes straight to the trade list.
    // With several selected, the last one the list accepts stays in myTradeStatus.
    if (_filterType == FilterType::MyTrades) {
        for (const std::string& status : _selection.SelectedTradeStatuses()) SetTradeData(status);
    } else {
        filterApply.Raise(body, isReset);
    }
    // MoveFilter is a toggle, so without this test applying on a closed panel would open it.
    if (isShowing) MoveFilter();
    AnalyticsManager::FireAnalyticsEvent("FilterUsed", _selection.FilterUsedParameters(_module, body));
}

void CommonFilterAndSort::SetTradeData(const std::string& tradeStatus) {
    TradeStatusList* list = Offered<TradeStatusList>();
    if (!list || !list->ShowTradesOfStatus(tradeStatus)) return;
    myTradeStatus = tradeStatus;
}

void CommonFilterAndSort::MoveFilter() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // This holds the panel in both directions, open or closed. With no user loaded it does not
    // hold.
    if (user && user->on_boarding_v2 == 0) return;
    // The trade tutorial holds the panel as it holds the top bar and the bottom menu.
    if (TradeTutorial::IsShowing()) return;
    Play(ESoundEffect::collection_filter);
    if (isShowing) {
        isShowing = false;
        transform().SetAnchoredPosition({0, _positionY});
        MarkParked(true);
        EnableDisableFilterPanels(false);
        filterpanel::Show(tradeStatusPanel, false);
        return;
    }
    // Tested after the closing branch, so canShow only blocks opening and an open panel can still
    // be closed.
    if (!canShow) return;
    if (_parent) {
        if (auto* tutorials = Offered<TradeMatchTutorials>()) tutorials->DestroyTradeMatchTutorial(*_parent);
        if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) canvas->SetOverrideSorting(false);
    }
    // Set before MarkParked, which ends in MarkChosen; that reads isShowing to decide whether a
    // switch or tab stands out.
    isShowing = true;
    transform().SetAnchoredPosition({0, _positionY + OPEN_RISE});
    MarkParked(false);
    EnableDisableFilterPanels(true);
    if (_filterType == FilterType::MyTrades) {
        if (myTradeStatus.empty()) BuildTradeStatusRows();
        filterpanel::Show(tradeStatusPanel, true);
    }
}

// Closes without the onboarding and tutorial checks of MoveFilter, and does nothing, not even a
// sound, when already closed.
void CommonFilterAndSort::MoveDown() {
    if (!isShowing) return;
    Play(ESoundEffect::collection_filter);
    isShowing = false;
    transform().SetAnchoredPosition({0, _positionY});
    MarkParked(true);
    filterpanel::Show(touchStoppingObject, false);
}

void CommonFilterAndSort::RequireCollectionCombination() {
    _selection.needsCollectionCombination = true;
    ShowSelectionNote();
}

void CommonFilterAndSort::ShowSelectionNote() {
    if (!selectionNote) return;
    const bool missing = _selection.MissesCollectionCombination();
    selectionNote->SetText(missing ? COLLECTION_COMBINATION_NOTE : "");
    selectionNote->gameObject().SetActive(missing);
}

void CommonFilterAndSort::MarkParked(bool parked) {
    if (toggleGlyph) toggleGlyph->SetText(parked ? icon::ExpandLess : icon::Close);
    // Closed, the panel is parked with all but its title below the screen's edge and bars.
    auto& intent = engine::DeclareLayoutLeeway(gameObject(), 0);
    // The leeway is a set of bits; only MayLeaveScreen is switched, so other permissions on the
    // object survive.
    if (parked) {
        intent.leeway |= engine::LayoutIntent::MayLeaveScreen;
    } else {
        intent.leeway &= ~static_cast<unsigned>(engine::LayoutIntent::MayLeaveScreen);
    }
    MarkChosen();
}

void CommonFilterAndSort::EnableDisableFilterPanels(bool on) {
    filterpanel::Show(touchStoppingObject, on);
    filterpanel::Show(m_BG, on);
    // SelectFilter stores its index before checking it, so the stored value may lie outside the
    // five lists.
    if (currentSelectedIndex >= 0 && currentSelectedIndex < static_cast<int>(tabLists.size())) {
        filterpanel::Show(tabLists[static_cast<std::size_t>(currentSelectedIndex)], on);
    }
    filterpanel::Show(m_FilterPanel, on && filterSectionEnabled);
    filterpanel::Show(sortSelectionPanel, on && !filterSectionEnabled);
}

void CommonFilterAndSort::FilterButtonAction() {
    if (filterSectionEnabled) return;
    filterpanel::Show(m_FilterPanel, true);
    filterSectionEnabled = true;
    filterpanel::Show(sortSelectionPanel, false);
    // Brings back the tab list that SortButtonAction hid. filterSectionEnabled must be true by
    // now, or the tab would not get its chosen look.
    SelectFilter(currentSelectedIndex);
}

void CommonFilterAndSort::SortButtonAction() {
    if (!filterSectionEnabled) return;
    Play(ESoundEffect::generic_tap);
    filterSectionEnabled = false;
    MarkChosen();
    filterpanel::Show(sortSelectionPanel, true);
    for (const auto& list : tabLists) filterpanel::Show(list, false);
    filterpanel::Show(m_FilterPanel, false);
}

void CommonFilterAndSort::MarkChosen() {
    // Closed, the switches and tabs lie under the bottom bar: none stands out there.
    filterpanel::Chosen(filterButtonImage, isShowing && filterSectionEnabled);
    filterpanel::Chosen(sortButtonImage, isShowing && !filterSectionEnabled);
    for (std::size_t i = 0; i < tabImages.size(); ++i)
        filterpanel::Chosen(tabImages[i], isShowing && filterSectionEnabled && static_cast<int>(i) == currentSelectedIndex);
}

void CommonFilterAndSort::SelectFilter(int index) {
    Play(ESoundEffect::generic_tap);
    for (const auto& list : tabLists) filterpanel::Show(list, false);
    filterpanel::Show(sortSelectionPanel, false);
    // Stored even when out of range: -1 then leaves every list hidden and no tab chosen.
    currentSelectedIndex = index;
    MarkChosen();
    if (index < 0 || index >= static_cast<int>(tabLists.size())) return;
    filterpanel::Show(tabLists[static_cast<std::size_t>(index)], true);
}

}  // namespace game
