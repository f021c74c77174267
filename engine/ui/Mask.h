#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips its children to its rectangle (the shape of its graphic, drawn or not).
class Mask : public Behaviour {
public:
    bool showMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool on) { _showMaskGraphic = on; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _showMaskGraphic = true;
};

}  // namespace engine
