#include "src/packwars/PackwarsViewController.h"

#include "src/core/chrome/ChromeServices.h"
#include "src/core/routing/BackKey.h"

namespace game {

bool PackwarsViewController::IsTutorialPending() const { return tutorial && tutorial->ShowTutorialPackBattle(); }

bool PackwarsViewController::IsBattleShown() const {
    return tabViews.size() > 1 && tabViews[1] && tabViews[1]->activeInHierarchy();
}

void PackwarsViewController::OnEnable() {
    _holdsNavigation = BackKey::Block(BackRow::PackwarTutorial, [this] { return IsTutorialPending(); });
    ChromeServices::Current().packwarBattleShown = [self = engine::Ref(this)] { return self && self->IsBattleShown(); };
}

void PackwarsViewController::OnDisable() {
    _holdsNavigation.Release();
    ChromeServices::Current().packwarBattleShown = nullptr;
}

}  // namespace game
