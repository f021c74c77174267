#include "src/packwars/PackwarsViewController.h"

#include "src/core/navigation/SceneHandler.h"
#include "src/core/registry/FeatureRegistry.h"
#include "src/core/routing/BackKey.h"
#include "src/packwars/match/PackwarGameController.h"

namespace game {

bool PackwarsViewController::IsTutorialPending() const { return tutorial && tutorial->ShowTutorialPackBattle(); }

bool PackwarsViewController::IsBattleShown() const {
    return tabViews.size() > 1 && tabViews[1] && tabViews[1]->activeInHierarchy();
}

void PackwarsViewController::SwitchTab(int index) {
    currentTab = index;
    for (std::size_t i = 0; i < tabViews.size(); ++i) {
        if (tabViews[i]) tabViews[i]->SetActive(static_cast<int>(i) == index);
    }
}

void PackwarsViewController::LoadLandingScreen() {
    if (gameController) gameController->ResetData();
    SwitchTab(0);
}

void PackwarsViewController::OnStartBattle() {
    if (!gameController) return;
    SwitchTab(1);
    // The battle-pack store picks the pack; until it opens here a bot battle starts on none.
    gameController->Connect(false, {});
}

void PackwarsViewController::Start() {
    MosvalBase::Start();
    if (gameController) {
        gameController->onLandingScreen = [self = engine::Ref(this)] {
            if (self) self->SwitchTab(0);
        };
        gameController->onSummary = [self = engine::Ref(this)](const std::string&) {
            if (self) self->SwitchTab(0);
        };
    }
    SwitchTab(currentTab);
    if (SceneHandler) SceneHandler->OnSceneLoaded();
}

void PackwarsViewController::OnEnable() {
    _holdsNavigation = BackKey::Block(BackRow::PackwarTutorial, [this] { return IsTutorialPending(); });
    FeatureRegistry::Current().Offer<PackwarScreen>(*this, "packwars");
}

void PackwarsViewController::OnDisable() {
    _holdsNavigation.Release();
    FeatureRegistry::Current().Withdraw<PackwarScreen>(*this);
}

}  // namespace game
