#pragma once

#include "src/model/Card.h"
#include "src/packwars/battle/BattleEnums.h"
#include "src/packwars/battle/BattleRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The card choices the bot plays by, which also play a user's card when the turn runs out and
// project the pairing of the cards left. Cards are looked up by card_id in the battle's deal,
// never taken from the list given, so a peer cannot bring values of its own.
class CardChoice {
public:
    struct Opening {
        std::string cardId;
        ECardParameter first = ECardParameter::none;
        ECardParameter second = ECardParameter::none;
    };

    explicit CardChoice(const std::vector<Card>& allBattleCards) : _all(allBattleCards) {}

    // The first card of allBattleCards with that card_id, else null.
    const Card* GetCardFromId(const std::string& cardId) const;
    // The card whose two best values sum highest (earlier wins a tie) and those two parameters,
    // best first, ties in the order speed, strength, hands, power, skill. Nothing for an empty
    // list or one whose cards are all unknown.
    std::optional<Opening> PickCard(const std::vector<Card>& cards) const;
    // The card with the largest sum for the two parameters (earlier wins a tie); "" for an
    // empty list.
    std::string PickCardFromCardParameter(const std::vector<Card>& cards, ECardParameter first,
                                          ECardParameter second) const;
    // One pairing: the own opening choice over ownCards against the other side's answer over
    // otherCards; both leave their lists. Nothing when a side has no card to pair.
    std::optional<BPlacedCards> GetBestCardFromPlacedCards(std::vector<Card>& ownCards,
                                                           std::vector<Card>& otherCards) const;

private:
    const std::vector<Card>& _all;
};

// Removes the first card with that card_id; false when there is none.
bool RemoveCardById(std::vector<Card>& cards, const std::string& cardId);

}  // namespace game
