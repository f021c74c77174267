#pragma once

#include "engine/ui/LayoutController.h"

namespace engine {

// Sizes its own rectangle to what its content asks for (the layout group, text or image
// on the same object), on each axis that fits.
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return _fit[0]; }
    FitMode verticalFit() const { return _fit[1]; }
    void SetFit(FitMode horizontal, FitMode vertical);

    void SetLayout(int axis) override;
    bool SizesItself() const override { return true; }

private:
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
