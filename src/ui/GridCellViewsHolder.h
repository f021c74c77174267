#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

namespace game {

// The views of one grid cell: its root, the child "Views" under it, and what the binding
// needs, looked up once by child path under the views root.
class GridCellViewsHolder {
public:
    virtual ~GridCellViewsHolder() = default;

    // Subclasses call it first, then look up their widgets under views.
    virtual void CollectViews();
    // The child named "Views" of the root, as a rectangle; null when there is none.
    virtual engine::RectTransform* GetViews() const;

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::RectTransform> views;
    int ItemIndex = -1;  // the item it shows; -1 while it shows none
};

}  // namespace game
