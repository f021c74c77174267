/*
 * Turns a card's type into the rarity panel's texts and animator triggers. For supplies the texts,
 * Trigger the change from one front card to the next, and PopupTrigger the first front card, which
 * has no predecessor.
 */
#include "src/store/reveal/RevealRarity.h"

namespace game {

RevealRarity RevealRarity::For(const Card& card) {
    // Serial 12 of a limit "100" reads "12/100"; the limit is already text.
    const std::string serial = std::to_string(card.card_serial_number) + "/" + card.card_limit;
    switch (card.CardType()) {
        case ECardType::BaseLimited:
            return {"BASE LIMITED", std::to_string(card.card_count), card.card_limit, serial};
        case ECardType::LimitedInsert:
            return {"SUPER RARE CARD", std::to_string(card.card_count), card.card_limit, serial};
        case ECardType::UnLimitedInsert: return {"RARE CARD", "", "", std::nullopt};
        case ECardType::Base: break;
    }
    return {std::nullopt, "", "", ""};
}

std::string RevealRarity::Trigger(ECardType previous, ECardType next) {
    switch (next) {
        // Base after base returns nothing, so a panel that is already folded is not folded again.
        case ECardType::Base: return previous == ECardType::Base ? "" : "SpecialToNormal";
        case ECardType::LimitedInsert:
            return previous == ECardType::LimitedInsert ? "LimitedInsertLoop" : "NormalToLimitedInsert";
        case ECardType::UnLimitedInsert:
            return previous == ECardType::UnLimitedInsert ? "InsertLoop" : "NormalToInsert";
        // Unlike a limited insert, a base limited card following its own kind triggers nothing.
        case ECardType::BaseLimited: return previous == ECardType::BaseLimited ? "" : "LimitedInsertLoop";
    }
    return "";
}

std::string RevealRarity::PopupTrigger(ECardType front) {
    switch (front) {
        case ECardType::UnLimitedInsert: return "NormalToInsert";
        case ECardType::LimitedInsert:
        case ECardType::BaseLimited: return "NormalToLimitedInsert";
        case ECardType::Base: break;
    }
    return "";
}

}  // namespace game
