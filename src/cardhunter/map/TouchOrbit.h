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

// The map camera's controls: drags orbit and tilt, the wheel (a pinch on a phone) zooms, a
// walking user is followed, a tapped marker is flown to. MapDrawing draws what it sees.
class TouchOrbit : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IScrollHandler {
public:
    void ShowVenuetarget(engine::GameObject& target, std::function<void()> venueReached);
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;
    // Whether drags, pinches and the camera's moves wait: the top bar's notifications, an
    // alert, the store or venue panel, blocked touches, the tutorial.
    static bool Frozen();

    OrbitCamera camera;
    engine::Ref<engine::GameObject> target;  // set by the shell and the template
    engine::Ref<Maps> map;

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec3 TargetPosition() const;
};

}  // namespace game
