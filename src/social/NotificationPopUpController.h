#pragma once

#include "engine/core/Component.h"

namespace game {

// The in-app notification pop-ups; the hub prepares them at start-up.
class NotificationPopUpController : public engine::Behaviour {
public:
    void Initialize() { isInitialized = true; }

    bool isInitialized = false;
};

}  // namespace game
