#pragma once

#include "engine/core/Component.h"

namespace engine {

// Something the layout pass runs: layout groups place their children, size fitters size
// their own rectangle. The pass runs every controller top-down, first for widths (axis 0),
// then for heights (axis 1).
class LayoutController : public Behaviour {
public:
    virtual void SetLayout(int axis) = 0;
    // Runs before the other controllers on the same object (it sizes the object they fill).
    virtual bool SizesItself() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
