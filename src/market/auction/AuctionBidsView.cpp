/*
 * Shows one auction and handles bidding on it, buying it at once and deleting it. CallDetailAPI
 * needs auctionData._id beforehand; its answer goes to APISuccess, which replaces auctionData and
 * fills the screen, with ShowState adjusting it to the auction's state and starting the countdown.
 * PlaceBid, BuyNow and DeleteAuction ask for confirmation and then hand over to their API methods.
 * The requests share one pattern: the spinner stops first, a vanished screen is ignored, a timeout
 * offers the same call again, and other failures leave the screen as it is.
 */
#include "src/market/auction/AuctionBidsView.h"

#include "src/base/TextCase.h"
#include "src/core/FeatureEndpoints.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/UIManager.h"
#include "src/market/MarketScreens.h"
#include "src/market/auction/AuctionAPI.h"
#include "src/market/auction/AuctionCoinScroll.h"
#include "src/market/auction/AuctionListView.h"
#include "src/market/trade/TCCardCell.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/services/AttributionService.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

void Show(engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Ignores case in status only, so value must be given in lower case. Lengths have to match too:
// "Completed" equals "completed", "complete" does not.
bool IsStatus(const std::string& status, const char* value) {
    return std::equal(status.begin(), status.end(), value, value + std::char_traits<char>::length(value),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string Gold(const std::string& value) { return "<color=#FFC500FF>" + value + "</color>"; }

void Attribute(const char* event) { engine::AttributionService::Current().TrackEvent(event, {{"status", "Success"}}); }

}  // namespace

bool AuctionBidsView::IsSeller() const { return auctionData.user_info.user_id == market::ViewerId(); }

void AuctionBidsView::CallDetailAPI() {
    market::StartSpinner();
    EndpointsOf<AuctionAPI>().GetAnAuctionDetails(auctionData._id, [self = engine::Ref(this)](bool success, AuctionData auction, bool timeout) {
        market::StopSpinner();
        if (!self) return;
        if (success) return self->APISuccess(auction);
        if (timeout) market::TimedOut([self] { if (self) self->CallDetailAPI(); });
    });
}

void AuctionBidsView::APISuccess(const AuctionData& auction) {
    auctionData = auction;
    // FillBids gives the best-bid title to row 0 alone, so the bids must be in order before it
    // runs.
    auctionData.SortBids();
    const bool seller = IsSeller();
    Show(placeBidPanel, !seller);
    Show(myAuctionPanel, seller);
    if (userImage && !auctionData.user_info.profile_picture.empty()) userImage->Load(auctionData.user_info.profile_picture);
    if (card) card->SetData(auctionData.card);
    // One reading of the server's clock serves both the countdown and the display state, so the
    // two cannot disagree on whether time is up.
    const int remaining = auctionData.RemainingTime(GameServices::Current().ServerNow());
    // Has to be set before ShowState, whose countdown starts without delay and reads it.
    _time = AuctionTime::Split(remaining);
    SetText(sellPriceMyText, std::to_string(auctionData.buy_now_coins));
    SetText(sellPriceOtherText, std::to_string(auctionData.buy_now_coins));
    if (userNameText) userNameText->SetPlainText(ToUpper(auctionData.user_info.nick_name));
    // Shown first and hidden again by ShowState where the auction is over or has bids; after
    // ShowState this line would undo that.
    Show(deleteButton, true);
    SetText(bidsTitle, "BIDS");
    // Runs after the panels are chosen by role, because a completed auction overrides that choice.
    ShowState(AuctionDisplayState(auctionData, remaining), remaining);
    // The wheel's range and the checks in PlaceBid both work from this stored price.
    price = CurrentBidPrice(auctionData);
    const std::string current = std::to_string(price.currentBidPrice);
    SetText(currentPriceOtherText, current);
    SetText(currentPriceMyText, current);
    SetText(currentPriceTitleOtherText, price.isCurrentBidAllowed ? "MINIMUM BID" : "CURRENT BID");
    if (!seller) SetBidPriceScroll();
    FillBids();
    Show(needObject, auctionData.card.card_status == 2);
    Show(gotObject, auctionData.card.card_status != 2);
    market::RefreshUser([](const UserDetailsResponseModel*) {});
}

void AuctionBidsView::ShowState(EAuctionDisplay state, int remaining) {
    // The details can be loaded again, and a countdown left over from before would run _time down
    // twice as fast.
    engine::CancelInvoke(*this, "Countdown");
    Show(timerPanel, state == EAuctionDisplay::Running);
    SetText(statusText, AuctionStatusText(state, auctionData, market::ViewerId()));
    if (state == EAuctionDisplay::Expired) {
        if (statusBg) statusBg->SetColor(expiredColor);
        Show(deleteButton, false);
        // Expired by status or by time, nobody can bid or buy any more.
        Show(placeBidButton, false);
        Show(buyNowButton, false);
        AnalyticsManager::FireAnalyticsEvent("AuctionCompletion", {{"Status", auctionData.status}});
        // There may be no viewer record, in which case the notice gives a refund of 0%.
        const UserDetailsResponseModel* user = market::Viewer();
        // Only the rule of time up without bids, which comes before the status "expired".
        if (ExpiredWithoutBids(auctionData, remaining)) {
            SellerNotice("This Auction has EXPIRED\n" +
                         Gold(std::to_string(user ? user->auctionBaseData.no_bid_refund_per : 0) + "%") +
                         " Auction listing fee will be refunded within next 30 Minutes");
        }
    } else if (state == EAuctionDisplay::Completed) {
        if (statusBg) statusBg->SetColor(completedColor);
        SetText(bidsTitle, "AUCTION DETAILS");
        // Once completed, everybody sees the seller's panel, which is why APISuccess fills the
        // prices of both panels whatever the role.
        Show(placeBidPanel, false);
        Show(myAuctionPanel, true);
        Show(deleteButton, false);
        nlohmann::ordered_json parameters = {{"AuctionId", auctionData._id}, {"BidsCount", std::to_string(auctionData.bids.size())}};
        // With a buy-now price of 500, a final bid of 500 is reported as BuyPrice and one of 300
        // as BidPrice; a bid above 500 gets no Action at all.
        if (auctionData.cur_bid_coins == auctionData.buy_now_coins) parameters["Action"] = "BuyPrice";
        if (auctionData.cur_bid_coins < auctionData.buy_now_coins) parameters["Action"] = "BidPrice";
        parameters["CoinsTransfered"] = auctionData.final_coins_trnsfr;
        parameters["Status"] = auctionData.status;
        AnalyticsManager::FireAnalyticsEvent("AuctionCompletion", parameters);
        Attribute("AuctionCompletion");
        SellerNotice("This Auction is Successfully Completed\nAuction Sale Price - " + Gold(std::to_string(auctionData.cur_bid_coins)) +
                     " COINS\nAuction Cut - " + Gold(std::to_string(auctionData.sale_fees)) + " COINS\nCoins Transfered - " +
                     Gold(std::to_string(auctionData.final_coins_trnsfr)) +
                     " COINS\nCoins Balance will be updated within next 30 Minutes");
    } else {
        if (statusBg) statusBg->SetColor(normalColor);
        // An auction that has a bid can no longer be deleted from here.
        if (!auctionData.bids.empty()) Show(deleteButton, false);
        // States other than Running also land here; their timer panel is hidden, but the countdown
        // still leads to SetExpiredView once _time runs out.
        engine::InvokeRepeating(*this, "Countdown", 0, 1, [this] { Tick(); });
    }
}

// Shown to the seller once per auction on this device. The expiry and the sale notice share one
// key, so whichever comes first suppresses the other, and reloading the screen does not repeat it.
void AuctionBidsView::SellerNotice(const std::string& text) {
    const std::string key = AuctionNoticeKey(auctionData._id);
    if (!IsSeller() || engine::Preferences::Instance().GetInt(key, 0) != 0) return;
    engine::Preferences::Instance().SetInt(key, 1);
    market::Inform("AUCTION INFO", text);
    // The sale is recognised by the opening words of its text, so rewording that notice in
    // ShowState means changing this test as well, or the coins go unreported.
    if (text.starts_with("This Auction is Successfully Completed")) {
        AnalyticsManager::FireAnalyticsEvent("CoinsAcquisition", {{"Source", "AUCTION"}, {"Amount", auctionData.final_coins_trnsfr}});
    }
}

void AuctionBidsView::Tick() {
    if (!_time.Tick()) return SetExpiredView();
    SetText(timeLeftText, _time.Text());
}

// The time ran out while the screen was open. The outcome is not known yet, so bidding and
// deleting are taken away and the status reads as validating; nothing is requested from the server
// here.
void AuctionBidsView::SetExpiredView() {
    engine::CancelInvoke(*this, "Countdown");
    Show(placeBidPanel, false);
    if (statusBg) statusBg->SetColor(validatingTimerColor);
    Show(timerPanel, false);
    SetText(statusText, AuctionStatusText(EAuctionDisplay::Validating, auctionData, market::ViewerId()));
    Show(deleteButton, false);
}

void AuctionBidsView::SetBidPriceScroll() {
    if (!bidPriceContent || !coinValueCache || !bidScroll) return;
    // The wheel is rebuilt on each load, so the items of the previous price range go first.
    for (const auto& child : bidPriceContent->children()) engine::Destroy(child.get());
    // With prices 100 to 500 in steps of 100, buy now at 400 and a top bid of 200, the range is
    // positions 2 to 3, offering 300 and 400. Were 200 the minimum without bids, it would start at
    // position 1 and offer 200 too.
    const std::optional<PickerRange> range = BidPickerRange(bidPriceList, price, auctionData.buy_now_coins);
    // A buy-now price that is not in the list gives no range, and the wheel stays empty.
    if (!range) return;
    // The end is included, because it is the buy-now price itself. Items are placed and numbered
    // from the start of the range, not of the list: 300 in the example gets index 0 and 400 index
    // 1.
    for (std::size_t i = range->start; i <= range->end; ++i) {
        engine::GameObject& item = engine::Instantiate(*coinValueCache, bidPriceContent.get());
        item.SetActive(true);
        // One under the other from the wheel's centre line down.
        item.transform().SetAnchoredPosition({0, -COIN_ITEM_HEIGHT * static_cast<float>(i - range->start)});
        if (auto* value = item.GetComponent<AuctionCoinValueItem>()) {
            value->SetData(bidPriceList[i], bidScroll.get(), static_cast<int>(i - range->start));
        }
    }
    bidScroll->ShiftContentToStartPosition({}, nullptr, 0);
}

void AuctionBidsView::FillBids() {
    if (!bidContent) return;
    for (const auto& child : bidContent->children()) engine::Destroy(child.get());
    Show(noBidsObject, auctionData.bids.empty());
    for (std::size_t i = 0; i < auctionData.bids.size() && bidsCache; ++i) {
        const AuctionBids& bid = auctionData.bids[i];
        engine::GameObject& row = engine::Instantiate(*bidsCache, bidContent.get());
        row.SetActive(true);
        // Only the first row has a title of its own. Below, a rejected bid shows REJECTED in
        // whatever row it stands, and a bid without a status shows neither title nor outline.
        const std::string title = i != 0 ? "" : IsStatus(auctionData.status, "completed") ? "BUYER" : "BEST BID";
        const bool rejected = bid.status == "rejected";
        auto set = [&row](const char* child, const std::string& text) {
            if (auto* object = row.FindChild(child)) object->GetComponent<engine::Text>()->SetPlainText(text);
        };
        set("Name", bid.user_info.nick_name);
        set("Coins", std::to_string(bid.bid_coins));
        set("Title", bid.status.empty() ? "" : rejected ? "REJECTED" : title);
        if (auto* outline = row.FindChild("Outline")) outline->SetActive(!bid.status.empty());
    }
}

void AuctionBidsView::PlaceBid() {
    // Without a wheel the value is 0, which fails the price check for a registered user as long as
    // the price is above 0.
    const int value = bidScroll ? bidScroll->SelectedCoinValue() : 0;
    // With a top bid of 200, buy now at 500 and 400 coins, a pick of 200 is not above the current
    // bid, 300 goes on to the confirmation, and 500 counts as buying and ends in NeedCoins.
    switch (PlaceBidStep(value, price, auctionData.buy_now_coins, GameServices::Current().UserCoins(), market::IsRegisteredUser())) {
        case EBidStep::Register: return market::AskToRegister();
        case EBidStep::BelowMinimum: return market::Inform(BidWarning::TITLE, BidWarning::BELOW_MINIMUM);
        case EBidStep::NotAboveCurrent: return market::Inform(BidWarning::TITLE, BidWarning::NOT_ABOVE_CURRENT);
        case EBidStep::BuyNow: return BuyNow();
        case EBidStep::NeedCoins: return market::ShowCoinsPopUp();
        case EBidStep::Confirm: break;
    }
    // The value is captured, so the bid sent is the one named in the question even if the wheel
    // moves meanwhile.
    market::Confirm("CONFIRMATION", "YOU ARE ABOUT TO PLACE BID OF " + Gold(std::to_string(value)) + " COINS", "CANCEL",
                    "CONFIRM", [self = engine::Ref(this), value] { if (self) self->PlacebidAPI(value); });
}

void AuctionBidsView::PlacebidAPI(int value) {
    BidBody body;
    body.attributes.bid_coins = value;
    market::StartSpinner();
    // Copied because the user refresh below may answer after this screen has closed; its callback
    // therefore uses id and value, not self.
    const std::string id = auctionData._id;
    EndpointsOf<AuctionAPI>().PlaceAuctionBid(id, ToJsonText(body), [self = engine::Ref(this), id, value](bool success, bool timeout) {
        market::StopSpinner();
        if (!self) return;
        // Repeats the confirmed value directly, without going through the checks of PlaceBid or
        // the question again.
        if (timeout) return market::TimedOut([self, value] { if (self) self->PlacebidAPI(value); });
        if (!success) return;
        // The server took the bid: the screen closes whether or not the record refresh comes.
        market::RefreshUser([id, value](const UserDetailsResponseModel* user) {
            if (!user) return;
            AnalyticsManager::FireAnalyticsEvent("AuctionAction", {{"AuctionId", id}, {"Action", "BidPlaced"},
                                                                   {"BidAmount", std::to_string(value)},
                                                                   {"CoinBalance", std::to_string(user->score.coins)}});
            Attribute("AuctionAction");
        });
        if (UIManager* ui = UIManager::Instance()) ui->BackToPreviousScreen();
    });
}

void AuctionBidsView::BuyNow() {
    switch (BuyNowStep(auctionData.buy_now_coins, GameServices::Current().UserCoins(), market::IsRegisteredUser())) {
        case EBidStep::Register: return market::AskToRegister();
        case EBidStep::NeedCoins: return market::ShowCoinsPopUp();
        // BuyNowStep returns only Register, NeedCoins or BuyNow, so this case means the purchase
        // can go ahead. The check runs again when PlaceBid leads here, as the method also has to
        // stand on its own.
        default: break;
    }
    market::Confirm("CONFIRMATION",
                    "YOU ARE ABOUT TO BUY CARD IN AUCTION FOR " + Gold(std::to_string(auctionData.buy_now_coins)) + " COINS",
                    "CANCEL", "CONFIRM", [self = engine::Ref(this)] { if (self) self->BuyNowAPI(); });
}

void AuctionBidsView::BuyNowAPI() {
    BuyNowBody body;
    body.attributes.buy_now_price = auctionData.buy_now_coins;
    market::StartSpinner();
    const std::string id = auctionData._id;
    // Kept from the time of sending, so the event reports the price that was requested even if
    // auctionData is reloaded before the answer.
    const int amount = auctionData.buy_now_coins;
    EndpointsOf<AuctionAPI>().BuyNowAuction(id, ToJsonText(body), [self = engine::Ref(this), id, amount](bool success, bool timeout) {
        market::StopSpinner();
        if (!self) return;
        if (timeout) return market::TimedOut([self] { if (self) self->BuyNowAPI(); });
        if (!success) return;
        market::RefreshUser([id, amount](const UserDetailsResponseModel* user) {
            if (!user) return;
            AnalyticsManager::FireAnalyticsEvent("AuctionAction", {{"AuctionId", id}, {"Action", "BuyPrice"},
                                                                   {"BuyAmount", std::to_string(amount)},
                                                                   {"CoinBalance", std::to_string(user->score.coins)}});
            Attribute("AuctionAction");
        });
        // Dismissing is left to the message's callback, which needs nothing from this screen and
        // so holds no reference to it.
        market::Inform("CONFIRMATION", "CARD HAS BEEN ADDED TO YOUR COLLECTION", [] { market::DismissAllSubviews(); });
    });
}

void AuctionBidsView::DeleteAuction() {
    market::Confirm("DELETE", "DO YOU WANT TO DELETE AUCTION?\nYOU WILL LOSE YOUR LISTING FEE", "CANCEL", "PROCEED",
                    [self = engine::Ref(this)] { if (self) self->DeleteAPI(); });
}

void AuctionBidsView::DeleteAPI() {
    market::StartSpinner();
    const std::string id = auctionData._id;
    EndpointsOf<AuctionAPI>().DeleteAuction(id, [self = engine::Ref(this), id](bool success, bool timeout) {
        market::StopSpinner();
        if (!self) return;
        if (timeout) return market::TimedOut([self] { if (self) self->DeleteAPI(); });
        if (!success) return;
        // The list is optional. It is told the id before the subviews are dismissed.
        if (self->auctionListView) self->auctionListView->DeletedAuction(id);
        market::DismissAllSubviews();
    });
}

// The countdown's callback holds a bare this, so it must not outlast the enabled screen. Enabling
// again does not restart it; the next ShowState does.
void AuctionBidsView::OnDisable() { engine::CancelInvoke(*this, "Countdown"); }

}  // namespace game
