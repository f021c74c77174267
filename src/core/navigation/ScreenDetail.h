#pragma once

#include "src/core/navigation/ScreenId.h"

#include <string>

namespace game {

// A main screen on the screen stack: its template path and id.
struct ScreenDetail {
    std::string Path;
    game::ScreenId ScreenId = game::ScreenId::None;
};

}  // namespace game
