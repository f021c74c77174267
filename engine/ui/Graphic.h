#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Something the UI draws: a colour, and whether the pointer can hit it (raycastTarget).
// Only active and enabled graphics under a Canvas are drawn and hit.
class Graphic : public Behaviour {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on);

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
