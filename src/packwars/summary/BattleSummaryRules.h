#pragma once

#include "src/packwars/battle/BattleRecords.h"
#include "src/packwars/battle/WarDetails.h"

#include <string>

namespace game {

// What the battle summary shows, from the server's record of the battle.
namespace battlesummary {

// The round log as seen by userId: each side takes its own card picture and values, and every
// round's result is computed again from the two sums, whatever the record's winner says.
WarDetails RoundsFromRecord(const BattleInfo& battle, const std::string& userId);
// By won against lost rounds; draws do not count.
std::string Title(const WarDetails& rounds);
// "1 ROUND", "0 ROUNDS", "5 ROUNDS".
std::string RoundsText(int count);

}  // namespace battlesummary

}  // namespace game
