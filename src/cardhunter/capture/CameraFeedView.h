#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// Opens the device camera that faces the way the template asks and shows its feed full screen;
// with no such camera the background stays empty.
class CameraFeedView : public engine::Behaviour {
public:
    bool frontFacing = false;
    engine::Ref<engine::Image> background;  // set by the template

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _open = false;
};

}  // namespace game
