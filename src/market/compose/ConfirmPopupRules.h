#pragma once

#include "src/model/BidUserDetails.h"

#include <string>

namespace game::compose {

// "1  CARD" (two blanks) for one card, else "N CARDS".
std::string CardsLabel(int count);
// The offer's explanation, the owner's nick name upper-cased in cyan.
std::string BidText(const std::string& ownerNickName);
// "THIS OPEN TRADE WILL AUTO EXPIRE IN 24 HOURS" and the direct one.
std::string ExpiryText(ETradeType type);

struct PopupSize {
    float width = 0;
    float height = 0;  // 0: the template's size stays
};

// The background's size: an offer 940 x 740; a new trade with both blocks keeps the template's;
// with a block missing 940 x 1064 while the comment shows, else 940 x 740.
PopupSize ConfirmPopupSize(bool offer, bool commentShown, bool hasGiven, bool hasWanted);

}  // namespace game::compose
