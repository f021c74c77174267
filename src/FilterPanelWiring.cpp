#include "src/FilterPanelWiring.h"

#include "src/collection/filter/CommonFilterAndSort.h"

#include "engine/core/Event.h"
#include "engine/resources/Resources.h"

namespace game {

namespace {

// Keeps the panel's apply handler for as long as the panel lives.
class FilterApplyHolder : public engine::Behaviour {
public:
    engine::Subscription applied;
};

}  // namespace

engine::GameObject* CreateCollectionFilterPanel(engine::GameObject& parent, const FilterPanelSetup& setup,
                                                std::function<void(FilterBody body, bool isReset)> apply) {
    engine::GameObject* root = engine::Resources::Instantiate(CommonFilterAndSort::TEMPLATE_PATH, &parent);
    auto* filter = root ? root->GetComponent<CommonFilterAndSort>() : nullptr;
    if (!filter) return root;
    root->transform().SetLocalPosition({0, setup.yPos, 0});
    root->AddComponent<FilterApplyHolder>().applied =
        filter->filterApply.Subscribe([apply = std::move(apply)](FilterBody body, bool reset) { apply(std::move(body), reset); });
    filter->SetType(static_cast<FilterType>(setup.filterType), setup.yPos, true, setup.module, setup.defaultSortBy,
                    setup.defaultSortOrder, setup.host);
    return root;
}

}  // namespace game
