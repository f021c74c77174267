/*
 * Stores the counterpart and trade type it is given and shows the counterpart's nickname as plain
 * text.
 */
#include "src/social/profile/DirectTradeStandIn.h"

#include "engine/ui/Text.h"

namespace game {

void DirectTradeStandIn::Initialize(const BidUserDetails& user, ETradeType type) {
    counterpart = user;
    tradeType = type;
    if (counterpartText) counterpartText->SetPlainText("WITH " + user.user_info.nick_name);
}

}  // namespace game
