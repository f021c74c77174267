/*
 * Fills the row with one tile per module after applying the unlock rules to its own list. Loading
 * goes from LoadModuleAlerts through Initialize to CreateCells, with modulesList and totalCount
 * shared between them. UnlockActivities later works on the same list and reloads tiles already in
 * the row.
 */
#include "src/home/screen/HomeModulesController.h"

#include "src/core/GameServices.h"
#include "src/home/screen/HomeModuleCell.h"
#include "src/home/screen/HomeModuleRules.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/anim/Tweens.h"
#include "engine/device/Preferences.h"

namespace game {

void HomeModulesController::LoadModuleAlerts(std::vector<Modules> list) {
    modulesList = std::move(list);
    Initialize();
}

void HomeModulesController::Initialize() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // An empty list or a missing user record leaves the row untouched, since both the claims and
    // the level come from that record.
    if (!modulesList || modulesList->empty() || !user) return;
    totalCount = static_cast<int>(modulesList->size());
    // The server already counts these as unlocked: no animation for them.
    for (const std::string& name : HomeModuleRules::UnlockClaimed(*modulesList, user->modules_claimed.value_or(std::vector<int>{})))
        engine::Preferences::Instance().SetString(HomeModuleRules::UNLOCKED_KEY_PREFIX + name, name);
    // Runs after the claimed pass, so claimed modules are already open and cannot make this true.
    const bool unlockedByLevel =
        HomeModuleRules::UnlockByLevelAtBuild(*modulesList, user->on_boarding_v2 != 0, user->score.level);
    if (!scrollTrans) return CreateCells(!unlockedByLevel);
    engine::Ref<HomeModulesController> self(this);
    const engine::Vector3 at = scrollTrans->localPosition();
    if (unlockedByLevel) {
        engine::Tweens::MoveLocal(*scrollTrans, {0, at.y, at.z}, 0.1f);
        return CreateCells(false);
    }
    // The row first moves aside to x 768 in 0.1 s, then slides back to 0 over 0.5 s while the
    // tiles are created. The controller may be gone when the first move ends, hence the check on
    // self.
    engine::Tweens::MoveLocal(*scrollTrans, {768, at.y, at.z}, 0.1f).OnComplete([self, at] {
        if (!self || !self->scrollTrans) return;
        engine::Tweens::MoveLocal(*self->scrollTrans, {0, at.y, at.z}, 0.5f);
        self->CreateCells(true);
    });
}

void HomeModulesController::CreateCells(bool popInAll) {
    if (!content || !modulesList) return;
    for (int i = 0; i < totalCount; ++i) {
        engine::GameObject* tile = engine::Resources::Instantiate(MODULE_CELL_PATH, content.get());
        auto* cell = tile ? tile->GetComponent<HomeModuleCell>() : nullptr;
        if (!cell) return;
        const Modules& module = (*modulesList)[static_cast<std::size_t>(i)];
        // Locked tiles keep their full size when a level unlock is shown: only the new ones pop in.
        const bool popIn = popInAll || !module.isLocked;
        if (popIn) tile->transform().SetLocalScale({0.5f, 0.5f, 1});
        cell->Load(module, i, layoutSpacing, content.get(), popIn);
    }
}

void HomeModulesController::UnlockActivities() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (!modulesList || !user || !content) return;
    HomeModuleRules::UnlockByLevel(*modulesList, user->score.level);
    // Tile i shows module i, so the smaller of the two counts keeps both indexes in range.
    const int count = std::min(content->childCount(), static_cast<int>(modulesList->size()));
    for (int i = 0; i < count; ++i) {
        if (auto* cell = content->GetChild(i).GetComponent<HomeModuleCell>())
            cell->Load((*modulesList)[static_cast<std::size_t>(i)], i, layoutSpacing, content.get(), true);
    }
}

}  // namespace game
