#pragma once

#include "engine/core/Component.h"

namespace engine {

// The root of a drawn UI tree. A canvas with no parent fills the screen. Canvases draw and
// take hits by sortingOrder (higher on top); a nested canvas shares its parent canvas's
// order unless it has overrideSorting.
class Canvas : public Behaviour {
public:
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool on);
    // No enabled canvas above it.
    bool isRootCanvas() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
    bool _overrideSorting = false;
};

}  // namespace engine
