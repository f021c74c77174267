/*
 * Builds the wording and background size of the trade confirmation from plain values, with no
 * state kept between calls.
 */
#include "src/market/compose/ConfirmPopupRules.h"

#include "src/base/TextCase.h"

namespace game::compose {

std::string CardsLabel(int count) { return count == 1 ? "1  CARD" : std::to_string(count) + " CARDS"; }

std::string BidText(const std::string& ownerNickName) {
    return "YOU ARE PLACING A BID IN RESPONSE TO " + ToUpper(ownerNickName) + "'S TRADE";  // plain: the name is another user's
}

std::string ExpiryText(ETradeType type) {
    return std::string("THIS ") + (type == ETradeType::direct ? "DIRECT" : "OPEN") + " TRADE WILL AUTO EXPIRE IN 24 HOURS";
}

PopupSize ConfirmPopupSize(bool offer, bool commentShown, bool hasGiven, bool hasWanted) {
    if (offer) return {940, 740};
    // The default PopupSize has height 0, which means the template's size stays, whether or not
    // the comment shows.
    if (hasGiven && hasWanted) return {};
    return {940, commentShown ? 1064.0f : 740.0f};
}

}  // namespace game::compose
