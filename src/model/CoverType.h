#pragma once

namespace game {

// The covers a card-hunter offer is chosen by: sleeves, hard covers, or any.
enum class CoverType { baseCover = 0, insertCover = 1, none = 2 };

}  // namespace game
