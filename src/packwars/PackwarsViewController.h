#pragma once

#include "src/core/seams/ScreenOffers.h"
#include "src/packwars/PackWarsTutorial.h"

#include "engine/core/Event.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

// The pack-war main screen; instance while it exists. While it is enabled it holds the back
// key and the chrome's navigation as long as its tutorial is pending.
class PackwarsViewController : public engine::Behaviour, public PackwarScreen {
public:
    static inline engine::Ref<PackwarsViewController> instance;

    // The pack-battle tutorial is pending: pack wars holds navigation.
    bool IsTutorialPending() const;
    // The panel shown while a battle runs is up.
    bool IsBattleShown() const override;

    engine::Ref<PackWarsTutorial> tutorial;  // set by the template
    // The landing panel first, then the panel shown while a battle runs; set by the template.
    std::vector<engine::Ref<engine::GameObject>> tabViews;

protected:
    void Awake() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override {
        if (instance.get() == this) instance = nullptr;
    }

private:
    engine::Subscription _holdsNavigation;
};

}  // namespace game
