/*
 * Carries out the taps on a trade row that change a trade or an offer, open its details or start a
 * new offer. The changing taps ask for confirmation and then hand a server call to Request, which
 * shows the spinner and offers a retry on time-out. After success the handler fires its analytics
 * and ends in AfterChange, which refreshes the list and closes the subviews. The row is held by
 * engine::Ref across these waits, because it can be gone by the time the player confirms or the
 * server answers.
 */
#include "src/market/trade/TradeMatchTradeCell.h"

#include "src/core/FeatureEndpoints.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/market/MarketScreens.h"
#include "src/market/trade/AllTradesView.h"
#include "src/market/trade/TradeAPI.h"
#include "src/market/trade/TradeComposerHandOver.h"
#include "src/market/trade/TradeMatchDetailsViewController.h"

#include <nlohmann/json.hpp>

namespace game {


// Runs send with a completion callback that takes a success and a time-out flag, and calls
// onSuccess only on success and while the row still exists. The success handlers rely on this and
// use self without testing it again. send has to call its callback, or the spinner stays up. Both
// functions are captured so that a retry can start the same request from the beginning.
void TradeMatchTradeCell::Request(std::function<void(std::function<void(bool, bool)>)> send, std::function<void()> onSuccess) {
    market::StartSpinner();
    send([self = engine::Ref(this), send, onSuccess](bool ok, bool isTimeout) {
        // Stopped before the row is tested, so that the spinner also ends when the row is gone.
        market::StopSpinner();
        if (!self) return;  // the row went while the request was out
        if (ok) return onSuccess();
        if (isTimeout) market::TimedOut([self, send, onSuccess] {
            if (self) self->Request(send, onSuccess);
        });
    });
}

// Last step of each successful change; mode goes to the list unchanged. The handlers pass 1 after
// an accept, 2 after deleting an offer that was looked up first, and 0 otherwise. A row without a
// list only closes the subviews.
void TradeMatchTradeCell::AfterChange(int mode) {
    if (mAllTrades) mAllTrades->Refresh(listKey, mode);
    market::DismissAllSubviews();
}

void TradeMatchTradeCell::RespondToTrade(const std::string& action) const {
    AnalyticsManager::FireAnalyticsEvent("RespondToTrade", {{"TradeId", _tradeModel._id},
                                                            {"TradeType", _tradeModel.AnalyticsTradeType()},
                                                            {"Action", action}});
}

void TradeMatchTradeCell::CompleteTrade(const std::string& status, bool withRevise) const {
    nlohmann::ordered_json parameters = {{"TradeId", _tradeModel._id},
                                         {"TradeType", _tradeModel.AnalyticsTradeType()},
                                         {"Count_NeedCards", _tradeModel.preferred_cards.size()},
                                         {"Count_GiveCards", _tradeModel.offered_cards.size()}};
    // Only an accept passes withRevise, so a rejected or deleted trade sends no Count_Revise.
    // ordered_json keeps insertion order, which puts Status last in both cases.
    if (withRevise) parameters["Count_Revise"] = _tradeModel.revise_count;
    parameters["Status"] = status;
    AnalyticsManager::FireAnalyticsEvent("CompleteTrade", parameters);
}

void TradeMatchTradeCell::OnClickDeleteTrade() {
    market::Play(ESoundEffect::generic_tap);
    // Only the wording depends on the flags: the creator who is not the accept owner reads
    // "delete", the other three combinations read "reject". The request and the analytics are the
    // same for both.
    const char* text = isMyTrade && !isAcceptOwner ? "ARE YOU SURE YOU WANT TO DELETE YOUR TRADE?"
                                                   : "ARE YOU SURE YOU WANT TO REJECT THE TRADE OFFER?";
    market::ConfirmTrade(text, [self = engine::Ref(this)] {
        if (!self) return;
        // Copied out of the row at confirmation, so a retry after a time-out sends the same two
        // ids whatever the row holds by then.
        const std::string id = self->_tradeModel._id, bid = self->_tradeModel.bid_id;
        self->Request([id, bid](auto done) { EndpointsOf<TradeAPI>().RejectBid(id, bid, done); }, [self] {
            self->RespondToTrade("DeleteBid");
            self->CompleteTrade("Rejected", false);
            self->AfterChange(0);
        });
    });
}

void TradeMatchTradeCell::OnClickAcceptTrade() {
    market::Play(ESoundEffect::generic_tap);
    market::ConfirmTrade("ARE YOU SURE YOU WANT TO ACCEPT OFFER?", [self = engine::Ref(this)] {
        if (!self) return;
        const std::string id = self->_tradeModel._id, bid = self->_tradeModel.bid_id;
        self->Request([id, bid](auto done) { EndpointsOf<TradeAPI>().AcceptBid(id, bid, true, done); }, [self] {
            ShowNewCardsPopup(self->_tradeModel.preferred_cards);
            // The events read the row's own model, so they go out before AfterChange refreshes the
            // list.
            self->RespondToTrade("Accept");
            self->CompleteTrade("Accepted", true);
            self->AfterChange(1);
        });
    });
}

void TradeMatchTradeCell::OnClickDeleteOpenTrade() {
    market::Play(ESoundEffect::generic_tap);
    if (isMyTrade) {
        return market::ConfirmTrade("ARE YOU SURE YOU WANT TO DELETE TRADE?", [self = engine::Ref(this)] {
            if (!self) return;
            const std::string id = self->_tradeModel._id;
            self->Request([id](auto done) { EndpointsOf<TradeAPI>().RejectTrade(id, done); }, [self] {
                self->RespondToTrade("DeleteTrade");
                self->CompleteTrade("Deleted", false);
                self->AfterChange(0);
            });
        });
    }
    // The viewer's own offer on someone's trade: its id comes from a fresh copy of the trade.
    market::ConfirmTrade("ARE YOU SURE YOU WANT TO DELETE BID?", [self = engine::Ref(this)] {
        if (!self) return;
        // Shared between the two requests: the first writes the offer's id here, the second reads
        // it. A plain captured string would not do, since each closure would have its own copy.
        auto mine = std::make_shared<std::string>();
        const TradeResponse trade = self->_tradeModel;
        const std::int64_t now = GameServices::Current().ServerNow();
        self->Request(
            [trade, now, mine](auto done) {
                EndpointsOf<TradeAPI>().GetTradeDetails(trade._id, trade.TradeState(now), trade.bid_id,
                                         [done, mine](bool ok, TradeDetailsModel details, bool isTimeout) {
                                             auto bid = details.MyBidDetails(market::ViewerId());
                                             if (ok && bid) *mine = bid->_id;
                                             // Details without an offer by the viewer count as a
                                             // failure, so the delete is never sent without an id
                                             // having been found.
                                             done(ok && bid, isTimeout);
                                         });
            },
            [self, mine] {
                const std::string id = self->_tradeModel._id;
                // Started from the first request's success handler, so it has its own spinner and
                // its own retry. A time-out here repeats only the delete, with the id already
                // found.
                self->Request([id, mine](auto done) { EndpointsOf<TradeAPI>().DeleteBid(id, *mine, done); }, [self] {
                    self->RespondToTrade("DeleteBid");
                    self->AfterChange(2);
                });
            });
    });
}

void TradeMatchTradeCell::OnClickedCancle() {
    market::Play(ESoundEffect::generic_tap);
    market::ConfirmTrade("ARE YOU SURE YOU WANT TO DELETE BID?", [self = engine::Ref(this)] {
        if (!self) return;
        const std::string id = self->_tradeModel._id, bid = self->_tradeModel.bid_id;
        // Uses the row's own bid_id, without fetching the trade first as OnClickDeleteOpenTrade
        // does.
        self->Request([id, bid](auto done) { EndpointsOf<TradeAPI>().DeleteBid(id, bid, done); }, [self] {
            self->RespondToTrade("DeleteBid");
            self->AfterChange(0);
        });
    });
}

void TradeMatchTradeCell::OnClickDeleteBid() {
    market::Play(ESoundEffect::generic_tap);
    market::ConfirmTrade("ARE YOU SURE YOU WANT TO DELETE BID?", [self = engine::Ref(this)] {
        if (!self) return;
        const std::string id = self->_tradeModel._id;
        // Here the offer is identified by the friend_details record, not by bid_id.
        const std::string bid = self->_tradeModel.friend_details ? self->_tradeModel.friend_details->_id : std::string();
        self->Request([id, bid](auto done) { EndpointsOf<TradeAPI>().DeleteBid(id, bid, done); }, [self] {
            self->RespondToTrade("DeleteBid");
            self->AfterChange(0);
        });
    });
}

void TradeMatchTradeCell::OnClickViewAllBids() {
    market::Play(ESoundEffect::generic_tap);
    OpenDetails("");
}

void TradeMatchTradeCell::OnClickViewNewCards() {
    market::Play(ESoundEffect::generic_tap);
    OpenDetails(_tradeModel.bid_id);
}

// Fetches the trade's details and opens the details screen with them. Completion carries only two
// flags, so the model travels to the success handler through the shared pointer.
void TradeMatchTradeCell::OpenDetails(const std::string& bidId) {
    auto details = std::make_shared<TradeDetailsModel>();
    const TradeResponse trade = _tradeModel;
    const std::int64_t now = GameServices::Current().ServerNow();
    Request(
        [trade, now, bidId, details](auto done) {
            EndpointsOf<TradeAPI>().GetTradeDetails(trade._id, trade.TradeState(now), bidId,
                                     [done, details](bool ok, TradeDetailsModel model, bool isTimeout) {
                                         *details = std::move(model);
                                         // Must follow the assignment above: done runs the success
                                         // handler at once, and that handler reads details.
                                         done(ok, isTimeout);
                                     });
        },
        [details] {
            engine::GameObject* screen = market::PushSubScreen(TradeMatchDetailsViewController::TEMPLATE_PATH);
            auto* controller = screen ? screen->GetComponent<TradeMatchDetailsViewController>() : nullptr;
            if (controller) controller->Initialize(*details);
        });
}

// A guest is asked to register; otherwise the composer opens with the partner record.
void TradeMatchTradeCell::OnClickPlaceABid() {
    market::Play(ESoundEffect::generic_tap);
    if (!market::IsRegisteredUser()) return market::AskToRegister();
    BidUserDetails partner;
    // The first source that fits wins: the friend record of a direct trade, then the viewer's
    // existing offer, then the trade's owner. The owner gives only a user id, and with no source
    // at all the composer gets a default partner.
    if (_tradeModel.TradeType() == ETradeType::direct && _tradeModel.friend_details) {
        partner = *_tradeModel.friend_details;
    } else if (auto mine = _tradeModel.MyBidDetails(market::ViewerId())) {
        partner = *mine;
    } else if (_tradeModel.user_info) {
        partner.user_id = _tradeModel.user_info->user_id;
    }
    OpenComposer(_tradeModel, partner, _tradeModel.TradeType());
}

}  // namespace game
