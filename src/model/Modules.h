#pragma once

#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// One home module, with the level that unlocks it.
struct Modules {
    std::string nm;  // the module's name; empty until the available modules name it
    int mod_id = 0;
    int level = 0;  // the level that unlocks it
    int ord = 0;    // display order
    bool isLocked = true;
};

JSON_RECORD(Modules, nm, mod_id, level, ord, isLocked)

}  // namespace game
