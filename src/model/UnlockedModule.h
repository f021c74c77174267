#pragma once

#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// A module the server offers in the user's country; its name is what the home shows.
struct UnlockedModule {
    int uniq_no = 0;  // a Modules mod_id
    std::string nm;
    int status = 0;  // 1 = available
};

JSON_RECORD(UnlockedModule, uniq_no, nm, status)

}  // namespace game
