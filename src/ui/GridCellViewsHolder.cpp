/*
 * Stores the result of the virtual GetViews, so an override also decides what CollectViews keeps.
 */
#include "src/ui/GridCellViewsHolder.h"

namespace game {

void GridCellViewsHolder::CollectViews() { views = GetViews(); }

engine::RectTransform* GridCellViewsHolder::GetViews() const {
    auto* go = root.get();
    auto* child = go ? go->FindChild("Views") : nullptr;
    return child ? &child->transform() : nullptr;
}

}  // namespace game
