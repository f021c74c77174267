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

// Stands the closed panel with its top yPos below the top of the screen, whatever the host's own
// place and pivot, and gives its closed place along the host's bottom edge, which opening raises.
float PlaceClosed(engine::GameObject& panel, float yPos) {
    const engine::GameObject* screen = &panel;
    while (screen->parent()) screen = screen->parent();
    const engine::Rect area = screen->transform().WorldRect();
    const engine::Vector3 at = panel.transform().position();
    panel.transform().SetPosition({at.x, area.y + area.height + yPos * screen->transform().lossyScale().y, at.z});
    return panel.transform().anchoredPosition().y;
}

}  // namespace

engine::GameObject* CreateCollectionFilterPanel(engine::GameObject& parent, const FilterPanelSetup& setup,
                                                std::function<void(FilterBody body, bool isReset)> apply) {
    engine::GameObject* root = engine::Resources::Instantiate(CommonFilterAndSort::TEMPLATE_PATH, &parent);
    auto* filter = root ? root->GetComponent<CommonFilterAndSort>() : nullptr;
    if (!filter) return root;
    const float closedY = PlaceClosed(*root, setup.yPos);
    root->AddComponent<FilterApplyHolder>().applied =
        filter->filterApply.Subscribe([apply = std::move(apply)](FilterBody body, bool reset) { apply(std::move(body), reset); });
    filter->SetType(static_cast<FilterType>(setup.filterType), closedY, true, setup.module, setup.defaultSortBy,
                    setup.defaultSortOrder, setup.host);
    if (setup.needsCollectionCombination) filter->RequireCollectionCombination();
    return root;
}

}  // namespace game
