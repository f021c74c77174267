#pragma once

#include "src/packwars/PackWarsTutorial.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

// The pack-war main screen; instance while it exists.
class PackwarsViewController : public engine::Behaviour {
public:
    static inline engine::Ref<PackwarsViewController> instance;

    engine::Ref<PackWarsTutorial> tutorial;  // set by the template
    // The landing panel first, then the panel shown while a battle runs; set by the template.
    std::vector<engine::Ref<engine::GameObject>> tabViews;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance = nullptr;
    }
};

}  // namespace game
