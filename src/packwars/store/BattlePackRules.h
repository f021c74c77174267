#pragma once

#include "src/model/PackDetail.h"

#include <cstdint>
#include <string>

namespace game {

// What a battle-pack cell shows and allows, apart from the screen.
namespace battlepack {

// At most the first 35 characters, cut after the last space in them with "..."; the whole
// description when they hold no space.
std::string ShortDescription(const std::string& description);

// Packs remain while sold + used stay below the stock.
bool InStock(const PackDetail& pack);
// Buying one more takes the last pack in stock.
bool TakesLast(const PackDetail& pack);
// The free pack: priced 0, or named with "FREE".
bool ClaimsFree(const PackDetail& pack);
// Seconds until the free pack, from the user's pft and the server time, both rounded to whole
// seconds with halves to even.
std::int64_t SecondsToFreePack(double pft, double serverTime);
// The confirmation text of a purchase.
std::string PurchaseText(const PackDetail& pack, int quantity);

}  // namespace battlepack

// A user's battle counters as shown: lost less the draws when there are any.
struct BattleRecord {
    int rank = 0;
    int won = 0;
    int lost = 0;

    static BattleRecord FromCounts(int rank, int played, int won, int drawn);
    // Won × 100 / (won + lost) in single precision, truncated; 0 without battles.
    int WinPercent() const;
};

}  // namespace game
