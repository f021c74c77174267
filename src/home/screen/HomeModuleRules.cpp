/*
 * Decides which scene a module id leads to and clears isLocked on the caller's list in place, by
 * claimed ids or by level. Nothing here sets the flag, so a module once open stays open in that
 * list. An id without a case maps to SceneType::None.
 */
#include "src/home/screen/HomeModuleRules.h"

#include <algorithm>

namespace game {

SceneType HomeModuleRules::GetModuleType(int mod_id) {
    switch (mod_id) {
        case 1: return SceneType::CardHunterWorld;
        case 3: return SceneType::ContestScene;
        case 4: return SceneType::PackwarScene;
        case 6: return SceneType::TradeScene;
        case 8: return SceneType::AuctionScene;
        case 9: return SceneType::MysteryBoxScene;
        case 11: return SceneType::QuestScene;
        case 13: return SceneType::MiniGamesScene;
        default: return SceneType::None;
    }
}

std::vector<std::string> HomeModuleRules::UnlockClaimed(std::vector<Modules>& modules, const std::vector<int>& claimed) {
    std::vector<std::string> names;
    for (Modules& module : modules) {
        if (std::find(claimed.begin(), claimed.end(), module.mod_id) == claimed.end()) continue;
        module.isLocked = false;
        names.push_back(module.nm);
    }
    return names;
}

bool HomeModuleRules::UnlockByLevelAtBuild(std::vector<Modules>& modules, bool tourFinished, int level) {
    if (!tourFinished) return false;
    bool unlocked = false;
    for (Modules& module : modules) {
        // Testing isLocked keeps open modules from counting as new: at level 5, a locked module of
        // level 3 makes the result true, while the same module already open leaves it false.
        if (level >= module.level && module.isLocked) {
            module.isLocked = false;
            unlocked = true;
        }
    }
    return unlocked;
}

void HomeModuleRules::UnlockByLevel(std::vector<Modules>& modules, int level) {
    for (Modules& module : modules)
        if (module.isLocked && module.level <= level) module.isLocked = false;
}

}  // namespace game
