#pragma once

#include "src/core/navigation/SceneType.h"
#include "src/model/Modules.h"

#include <string>
#include <vector>

namespace game {

// The rules of the home module tiles, without the tiles: which scene a module opens and which
// modules are unlocked for the user.
class HomeModuleRules {
public:
    static constexpr char UNLOCKED_KEY_PREFIX[] = "ModuleWasUnlocked";

    // The scene a module's tile opens; None for the modules without a scene of their own.
    static SceneType GetModuleType(int mod_id);
    // The device key that marks a module whose unlock this device has shown.
    static std::string UnlockedKey(const Modules& module) { return UNLOCKED_KEY_PREFIX + module.nm; }
    // Unlocks every module the server counts as claimed; their names, in list order.
    static std::vector<std::string> UnlockClaimed(std::vector<Modules>& modules, const std::vector<int>& claimed);
    // The build-time level pass: true only when the tour is finished and at least one module
    // was unlocked by level after the last module seen during an unfinished tour.
    static bool UnlockByLevelAtBuild(std::vector<Modules>& modules, bool tourFinished, int level);
    // Unlocks every locked module whose level the user has reached, whatever the tour state.
    static void UnlockByLevel(std::vector<Modules>& modules, int level);
};

}  // namespace game
