#pragma once

#include "src/base/JsonRecord.h"

namespace game {

struct ModuleUnlocked {
    int module_locked = 0;  // the id of the module the user has just unlocked
};

JSON_RECORD(ModuleUnlocked, module_locked)

// The body of the module-unlock report.
struct ModuleUnlockedAttributes {
    ModuleUnlocked attributes;
};

JSON_RECORD(ModuleUnlockedAttributes, attributes)

}  // namespace game
