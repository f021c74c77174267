#pragma once

#include "src/model/Card.h"

#include <optional>
#include <string>

namespace game {

// The rarity panel of the reveal's front card; an absent text keeps what the panel shows.
struct RevealRarity {
    std::optional<std::string> rarityType, userCount, globalCount, rarityCount;

    static RevealRarity For(const Card& card);
    // The panel's trigger when the front card changes kind; empty for none.
    static std::string Trigger(ECardType previous, ECardType next);
    // The panel's trigger after it pops up under the first front card; empty for none.
    static std::string PopupTrigger(ECardType front);
};

}  // namespace game
