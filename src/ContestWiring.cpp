#include "src/ContestWiring.h"

#include "src/FilterPanelWiring.h"
#include "src/contest/grid/ContestFilterPanel.h"
#include "src/base/FeatureRegistry.h"

namespace game {

namespace {

// The collection's filter panel, set up for the eligible-card grid: it tells no host.
class CollectionContestFilter : public ContestFilterPanel {
public:
    engine::GameObject* Create(engine::GameObject& parent, int filterType, float yPos, const std::string& module,
                               Apply apply) override {
        return CreateCollectionFilterPanel(parent, {filterType, yPos, module, 2, 2, nullptr}, std::move(apply));
    }
};

CollectionContestFilter& ContestFilterPanels() {
    static CollectionContestFilter panels;  // stateless; one for every world
    return panels;
}

}  // namespace

void OfferContestContent(FeatureRegistry& registry) { registry.Offer<ContestFilterPanel>(ContestFilterPanels(), "contest"); }

}  // namespace game
