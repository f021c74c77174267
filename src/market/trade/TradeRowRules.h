#pragma once

#include "src/model/TradeResponse.h"

#include <string>

namespace game {

// What a trade row shows for the viewer: the header, the shown user, the offers line and
// which buttons, with which labels. Decided afresh at each binding.
struct TradeRowLook {
    std::string header;  // "OPEN TRADE FROM", "DIRECT TRADE SENT", ...
    // The shown user: the owner, or the other party of the viewer's direct trade or match.
    std::string userId;
    std::string nickName;
    std::string picture;
    int cardsCount = 0;
    bool showOffersLine = false;
    std::string offersLine;  // "NO BID RECEIVED", "1 BID RECEIVED", "5 BIDS RECEIVED"
    bool finished = false;   // successful or closed, and for a match also rejected
    bool showCountdown = false;

    // Buttons; in details mode only the chat pair applies.
    bool chat = false;
    bool chatDisabled = false;
    bool cancel = false;  // match, not the accept owner: delete or reject
    bool revise = false;
    bool decline = false;  // match, the accept owner
    bool counter = false;
    bool accept = false;
    bool deleteTrade = false;  // full width
    bool viewBids = false;     // full width
    bool deleteTradeHalf = false;
    bool viewBidsHalf = false;
    bool placeBid = false;
    bool viewNewCards = false;
    bool rejectedMark = false;

    std::string viewBidsLabel;   // "VIEW ALL OFFERS" or "VIEW OFFER"
    std::string deleteHalfLabel;  // "DELETE TRADE" or "DELETE BID"
    std::string cancelLabel;      // "DELETE" or "REJECT"
    std::string reviseLabel;      // "REVISE" or "COUNTER", also the counter button's
    bool isMyTrade = false;
    bool isAcceptOwner = false;
};

// The look of trade for the viewer at now; detailsMode keeps only the chat buttons.
TradeRowLook LookOfTradeRow(const TradeResponse& trade, const std::string& viewerId, std::int64_t now, bool detailsMode);

// "NO BID RECEIVED", "1 BID RECEIVED", "{n} BIDS RECEIVED".
std::string OffersLine(int bidsCount);

}  // namespace game
