#pragma once

#include "src/home/settings/FAQCellItem.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

// The FAQ list: one row per entry of items, in order.
class FAQTableView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Settings/FAQPanel";

    // Opens the maker's FAQ page in the app.
    void OnFAQPageAction();

    engine::Ref<engine::RectTransform> content;          // set by the template
    std::string FAQcellObjectCache = FAQCellItem::TEMPLATE_PATH;  // the row template
    std::vector<FAQDataModel> items;                     // filled in the template
    std::vector<engine::Ref<FAQCellItem>> cells;

protected:
    void Start() override;
};

}  // namespace game
