#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/packwars/PackWarsTutorial.h"

#include "engine/core/Event.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

class PackwarGameController;

// The pack-war main screen and the scene's root; instance while it exists. While it is enabled
// it holds the back key and the chrome's navigation as long as its tutorial is pending.
class PackwarsViewController : public MosvalBase, public PackwarScreen {
public:
    static inline engine::Ref<PackwarsViewController> instance;
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Views/PackWarViewPanel";

    // The pack-battle tutorial is pending: pack wars holds navigation.
    bool IsTutorialPending() const;
    // The panel shown while a battle runs is up.
    bool IsBattleShown() const override;
    // Shows tab view index (0 landing, 1 battle) and hides the others.
    void SwitchTab(int index);
    // Back to the landing view: the battle stops.
    void LoadLandingScreen();
    // The landing view's start button: a battle against the bot.
    void OnStartBattle();

    engine::Ref<PackWarsTutorial> tutorial;  // set by the template
    // The landing panel first, then the panel shown while a battle runs; set by the template.
    std::vector<engine::Ref<engine::GameObject>> tabViews;
    engine::Ref<PackwarGameController> gameController;  // set by the template
    int currentTab = 0;

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override {
        if (instance.get() == this) instance = nullptr;
    }

private:
    engine::Subscription _holdsNavigation;
};

}  // namespace game
