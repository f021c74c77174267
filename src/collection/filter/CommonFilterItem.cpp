/*
 * Links the buttons of the filter and sort rows to the panel and draws each row's state. A tap
 * changes nothing in the row: it goes to filterParent, which updates the selection and redraws.
 * SetData must therefore come before taps can have an effect, and a row without a panel ignores
 * them.
 */
#include "src/collection/filter/CommonFilterItem.h"

#include "src/base/TextCase.h"
#include "src/collection/filter/CommonFilterAndSort.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

// Parts are optional: an unset reference is skipped.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void CommonFilterItem::OnEnable() {
    // The handle is kept so that OnDisable can remove this very handler; otherwise a row enabled
    // again would report each tap twice.
    if (button) _tap = button->onClick.Add([this] { TapAction(); });
}

void CommonFilterItem::OnDisable() {
    if (button) button->onClick.Unsubscribe(_tap);
}

// Only stores the data; the label changes at the next SetView.
void CommonFilterItem::SetData(const std::string& title, int type, CommonFilterAndSort& panel) {
    titleText = title;
    itemType = type;
    filterParent = engine::Ref<CommonFilterAndSort>(&panel);
    isMultiSelectEnabled = FilterSelection::IsMultiSelect(type);
}

void CommonFilterItem::SetView() {
    if (itemText) {
        // Upper case is for display only, and titleText keeps the given spelling.
        itemText->SetText(ToUpper(titleText));
        itemText->SetColor(isSelected ? selectColor : unselectColor);
    }
    Show(selectObject, isSelected);
}

// The panel keeps the selection; it tells every row of the list how to look.
void CommonFilterItem::TapAction() {
    if (filterParent) filterParent->RowTapped(*this);
}

void CommonFilterItem::SelectItem() {
    isSelected = true;
    SetView();
}

void CommonFilterItem::UnSelectItem() {
    isSelected = false;
    SetView();
}

void CommonFilterSortItem::OnEnable() {
    if (button) _tap = button->onClick.Add([this] { TapAction(); });
}

void CommonFilterSortItem::OnDisable() {
    if (button) button->onClick.Unsubscribe(_tap);
}

void CommonFilterSortItem::SetData(const std::string& title, int rowIndex, CommonFilterAndSort& panel, int sortByIndex) {
    // Unlike the filter row, the label is written at once and in the given case; the marks wait
    // for SetView.
    if (itemText) itemText->SetText(title);
    index = rowIndex;
    sortByValue = sortByIndex;
    filterParent = engine::Ref<CommonFilterAndSort>(&panel);
}

void CommonFilterSortItem::SetView() {
    // The tick shows for either direction, with exactly one arrow beside it; None hides all three.
    Show(selectObject, status != CommonSortStatus::None);
    Show(upSelectObject, status == CommonSortStatus::Ascending);
    Show(downSelectObject, status == CommonSortStatus::Descending);
}

void CommonFilterSortItem::TapAction() {
    if (filterParent) filterParent->SortTapped(*this);
}

void CommonFilterSortItem::UnSelectItem() {
    status = CommonSortStatus::None;
    SetView();
}

}  // namespace game
