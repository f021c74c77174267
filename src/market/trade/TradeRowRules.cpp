/*
 * Works out what a trade row shows from the trade, the viewer's id and the time passed in.
 * LookOfTradeRow starts from a default look, fills in the header and the common flags, then hands
 * over to one of two button branches, one for matches and one for open or direct trades. The order
 * matters, because the branches read isMyTrade and finished from the look. Buttons that no branch
 * touches stay off through their false defaults.
 */
#include "src/market/trade/TradeRowRules.h"

#include "src/base/TextCase.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

void ShowUser(TradeRowLook& look, const std::string& id, const std::string& nick, const std::string& picture, int cards) {
    look.userId = id;
    look.nickName = ToUpper(nick);
    look.picture = picture;
    look.cardsCount = cards;
}

void Header(TradeRowLook& look, const TradeResponse& trade, ETradeType kind) {
    const bool mine = look.isMyTrade;
    // The other party is shown only on the viewer's own direct trade or match. An open trade keeps
    // its owner even when that is the viewer, and so does an own trade that has no friend_details
    // yet.
    const bool partner = mine && kind != ETradeType::open && trade.friend_details;
    switch (kind) {
        case ETradeType::direct: look.header = mine ? "DIRECT TRADE SENT" : "DIRECT TRADE FROM"; break;
        case ETradeType::TradeMatch: look.header = mine ? "TRADE MATCH SENT" : "TRADE MATCH FROM"; break;
        default: look.header = "OPEN TRADE FROM"; break;
    }
    if (partner) {
        const BidUserDetails& other = *trade.friend_details;
        ShowUser(look, other.user_id, other.nick_name, other.profile_picture, other.cards_count);
    } else if (trade.user_info) {
        // With neither record the shown user stays blank, with a card count of 0.
        const TradeUserDetails& owner = *trade.user_info;
        ShowUser(look, owner.user_id, owner.nick_name, owner.profile_picture, owner.cards_count);
    }
}

// The half-width pair, or the full-width delete without offers.
void OwnerButtons(TradeRowLook& look, const TradeResponse& trade, const char* viewLabel) {
    if (trade.bids_count >= 1) {
        look.viewBidsHalf = look.deleteTradeHalf = true;
        look.viewBidsLabel = viewLabel;
        look.deleteHalfLabel = "DELETE TRADE";
    } else {
        look.deleteTrade = true;
    }
}

// Buttons for a viewer who does not own the trade. After a rejection a new offer can be made even
// if placed_bid is set; while pending or waiting, placed_bid decides between viewing or deleting
// the offer and making one. Other states get no button.
void BidderButtons(TradeRowLook& look, const TradeResponse& trade, ETradeState state, const char* viewLabel) {
    if (state == ETradeState::Rejected) {
        look.placeBid = true;
    } else if (state == ETradeState::pending || state == ETradeState::waiting) {
        if (trade.placed_bid) {
            look.viewBidsHalf = look.deleteTradeHalf = true;
            look.viewBidsLabel = viewLabel;
            look.deleteHalfLabel = "DELETE BID";
        } else {
            look.placeBid = true;
        }
    }
}

void OpenOrDirectButtons(TradeRowLook& look, const TradeResponse& trade, ETradeState state, ETradeType kind) {
    const char* viewLabel = kind == ETradeType::direct ? "VIEW OFFER" : "VIEW ALL OFFERS";
    // Settled states come first, so neither the owner nor a bidder gets a delete or offer button
    // on a completed or closed trade.
    if (state == ETradeState::successful) {
        look.viewNewCards = true;
    } else if (state == ETradeState::Closed) {
        look.viewBids = true;
        look.viewBidsLabel = viewLabel;
    } else if (look.isMyTrade) {
        OwnerButtons(look, trade, viewLabel);
    } else {
        BidderButtons(look, trade, state, viewLabel);
    }
}

void MatchButtons(TradeRowLook& look, const TradeResponse& trade, const std::string& viewerId, ETradeState state) {
    if (state == ETradeState::successful) {
        look.viewNewCards = true;
        return;
    }
    // Success has already returned above, so this covers a closed or rejected match.
    if (look.finished) {
        look.rejectedMark = true;
        return;
    }
    // Set only for a match still in progress; elsewhere it stays false. The accept owner gets
    // accept, decline and counter, the other side gets cancel and revise, so the two sets never
    // show together.
    look.isAcceptOwner = trade.accept_owner == viewerId;
    look.reviseLabel = look.isMyTrade ? "REVISE" : "COUNTER";
    if (look.isAcceptOwner) {
        look.accept = look.decline = look.counter = true;
    } else {
        look.cancel = look.revise = true;
        look.cancelLabel = look.isMyTrade ? "DELETE" : "REJECT";
    }
}

}  // namespace

std::string OffersLine(int bidsCount) {
    if (bidsCount > 1) return std::to_string(bidsCount) + " BIDS RECEIVED";
    if (bidsCount == 1) return "1 BID RECEIVED";
    return "NO BID RECEIVED";
}

TradeRowLook LookOfTradeRow(const TradeResponse& trade, const std::string& viewerId, std::int64_t now, bool detailsMode) {
    TradeRowLook look;
    const ETradeType kind = trade.TradeType();
    const ETradeState state = trade.TradeState(now);
    look.isMyTrade = trade.IsMyTrade(viewerId);
    Header(look, trade, kind);
    look.showOffersLine = kind == ETradeType::open;
    look.offersLine = OffersLine(trade.bids_count);
    // Rejection finishes a match but not a direct or open trade. A rejected direct trade therefore
    // keeps its countdown and chat, and another viewer can still make an offer on it.
    look.finished = state == ETradeState::successful || state == ETradeState::Closed ||
                    (kind == ETradeType::TradeMatch && state == ETradeState::Rejected);
    look.showCountdown = !look.finished;
    // Exactly one of the chat pair is on. Both are set before the details-mode return, since that
    // mode shows them too.
    look.chatDisabled = kind == ETradeType::open || look.finished;
    look.chat = !look.chatDisabled;
    if (detailsMode) {
        // The details' header says a settled trade is done, in the my-trades list's word for it.
        if (state == ETradeState::successful) {
            look.showOffersLine = true;
            look.offersLine = "TRADE COMPLETED";
        }
        return look;
    }
    if (kind == ETradeType::TradeMatch) {
        MatchButtons(look, trade, viewerId, state);
    } else {
        OpenOrDirectButtons(look, trade, state, kind);
    }
    return look;
}

}  // namespace game
