#pragma once

#include "src/cardhunter/map/OrbitCamera.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

class Maps;

// The map camera on the flat map: drags orbit, the wheel (a pinch on a phone) zooms, a walking
// user is followed, a tapped marker is flown to. The map is drawn from above: the camera's
// ground point is the centre of the screen and its distance the zoom; its turn and tilt are
// kept but not drawn.
class TouchOrbit : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IScrollHandler {
public:
    static constexpr float ZOOM_AT_DEFAULT = 1;  // the drawing's scale at the default distance

    void ShowVenuetarget(engine::GameObject& target, std::function<void()> venueReached);
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;
    // Whether drags, pinches and the camera's moves wait: an alert, a panel, a store, the tutorial.
    static bool Frozen();

    OrbitCamera camera;
    engine::Ref<engine::GameObject> target, world;  // set by the shell and the template
    engine::Ref<Maps> map;

protected:
    void Update() override;

private:
    glm::vec3 TargetPosition() const;
    void Draw();
};

}  // namespace game
