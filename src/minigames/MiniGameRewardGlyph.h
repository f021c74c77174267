#pragma once

#include "src/model/CommonRewardType.h"

namespace game {

// The icon glyph of a reward kind (FontRole::Icon), shown where its picture is missing.
const char* MiniGameRewardGlyph(CommonRewardType kind);

}  // namespace game
