#include "src/packwars/PackwarsViewController.h"

#include "src/core/registry/FeatureRegistry.h"
#include "src/core/routing/BackKey.h"

namespace game {

bool PackwarsViewController::IsTutorialPending() const { return tutorial && tutorial->ShowTutorialPackBattle(); }

bool PackwarsViewController::IsBattleShown() const {
    return tabViews.size() > 1 && tabViews[1] && tabViews[1]->activeInHierarchy();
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
