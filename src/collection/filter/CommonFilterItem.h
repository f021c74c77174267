#pragma once

#include "src/collection/filter/FilterType.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace game {

class CommonFilterAndSort;

// One FILTER row: a team, album, collection, sub-collection, position, lock kind or trade status.
class CommonFilterItem : public engine::Behaviour {
public:
    void SetData(const std::string& title, int type, CommonFilterAndSort& panel);
    // Label colour and tick by isSelected; the label shows the title upper-cased.
    void SetView();
    void TapAction();
    void SelectItem();
    void UnSelectItem();

    engine::Ref<engine::Text> itemText;
    engine::Ref<engine::GameObject> selectObject;
    engine::Ref<engine::Button> button;
    std::string titleText;
    bool isSelected = false;
    bool isMultiSelectEnabled = false;
    engine::Color selectColor = engine::Color::White();
    engine::Color unselectColor = engine::Color::White();
    engine::Ref<CommonFilterAndSort> filterParent;
    int itemType = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _tap = 0;  // the button handler; rows are cloned, so no scoped handle
};

// One SORT row, cycling no order, ascending, descending.
class CommonFilterSortItem : public engine::Behaviour {
public:
    void SetData(const std::string& title, int rowIndex, CommonFilterAndSort& panel, int sortByIndex);
    void SetView();
    void TapAction();
    void UnSelectItem();

    engine::Ref<engine::Text> itemText;
    engine::Ref<engine::GameObject> selectObject;
    engine::Ref<engine::GameObject> upSelectObject;
    engine::Ref<engine::GameObject> downSelectObject;
    engine::Ref<engine::Button> button;
    CommonSortStatus status = CommonSortStatus::None;
    engine::Ref<CommonFilterAndSort> filterParent;
    int index = 0;
    int sortByValue = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _tap = 0;  // the button handler; rows are cloned, so no scoped handle
};

}  // namespace game
