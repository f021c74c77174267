/*
 * Fills one auction tile, counts its time down and opens the details screen on a tap. Load keeps
 * its own copy of the auction and ends up in StartCountdown, which derives the state from the
 * remaining time. Only a running auction gets the repeating "Countdown" call; its Tick updates the
 * text until the time is used up and SetExpiredView takes over. All methods use that same name to
 * start and cancel the timer, so a tile has one at most.
 */
#include "src/market/auction/AuctionCell.h"

#include "src/base/TextCase.h"
#include "src/core/GameServices.h"
#include "src/market/MarketScreens.h"
#include "src/market/auction/AuctionBidsView.h"
#include "src/market/auction/AuctionListView.h"
#include "src/market/trade/TCCardCell.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

constexpr char UNNAMED_SELLER[] = "PLAYER";

// Accepts an unset part, so a template may leave out panels it does not need.
void ShowCellPart(engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void AuctionCell::Load(const AuctionData& data, AuctionListView* listView) {
    auctionData = data;
    auctionListView = listView;
    // Sorts the tile's own copy before the bid items are built below, as they appear in list
    // order.
    auctionData.SortBids();
    if (card) card->SetData(auctionData.card);
    if (icon && !auctionData.user_info.profile_picture.empty()) icon->Load(auctionData.user_info.profile_picture);
    if (topBidPriceText) topBidPriceText->SetText(std::to_string(auctionData.cur_bid_coins));
    if (sellPriceText) sellPriceText->SetText(std::to_string(auctionData.buy_now_coins));
    // A seller who has no nick name yet reads as the app's other screens show one.
    const std::string& seller = auctionData.user_info.nick_name;
    if (nameText) nameText->SetPlainText(seller.empty() ? UNNAMED_SELLER : ToUpper(seller));
    if (bidsContent) {
        // The tile may be loaded again, so the items of the previous auction go first.
        for (const auto& child : bidsContent->children()) engine::Destroy(child.get());
        for (const AuctionBids& bid : auctionData.bids) {
            if (!bidCache) break;
            engine::GameObject& item = engine::Instantiate(*bidCache, bidsContent.get());
            item.SetActive(true);
            if (auto* coins = item.FindChild("Coins")) coins->GetComponent<engine::Text>()->SetText(std::to_string(bid.bid_coins));
        }
    }
    ShowCellPart(bidCountPanel, !auctionData.bids.empty());
    ShowCellPart(noBidObject, auctionData.bids.empty());
    if (bidsCountText) bidsCountText->SetText(std::to_string(auctionData.bids.size()));
    // Relies on auctionData being set above, because the state and its text are read from it.
    StartCountdown(auctionData.RemainingTime(GameServices::Current().ServerNow()));
    if (background) background->SetColor(auctionData.user_info.user_id == market::ViewerId() ? myAuctionColor : normalColor);
    ShowCellPart(featureBGObject, auctionData.is_featured);
    // Status 2 shows the need mark and any other value the got mark, so the two never appear
    // together.
    ShowCellPart(needObject, auctionData.card.card_status == 2);
    ShowCellPart(gotObject, auctionData.card.card_status != 2);
}

void AuctionCell::StartCountdown(int remaining) {
    _time = AuctionTime::Split(remaining);
    const EAuctionDisplay state = AuctionDisplayState(auctionData, remaining);
    if (statusText) statusText->SetText(AuctionStatusText(state, auctionData, market::ViewerId()));
    // Cancelled even if the auction is still running: a second Load or a resume would otherwise
    // leave two timers, taking two seconds off the clock every second.
    engine::CancelInvoke(*this, "Countdown");
    ShowCellPart(timerPanel, state == EAuctionDisplay::Running);
    if (timerbackground) {
        // Any state other than Expired and Completed gets the normal colour.
        timerbackground->SetColor(state == EAuctionDisplay::Expired     ? expiredTimerColor
                                  : state == EAuctionDisplay::Completed ? completedTimerColor
                                                                        : normalTimerColor);
    }
    // The delay of 0 brings the first Tick without a second's wait. Tick is the only place that
    // fills timerText, so the panel would otherwise show old text at first.
    if (state == EAuctionDisplay::Running) engine::InvokeRepeating(*this, "Countdown", 0, 1, [this] { Tick(); });
}

void AuctionCell::Tick() {
    // A false result means the time has run out, and SetExpiredView then stops the repetition.
    if (!_time.Tick()) return SetExpiredView();
    if (timerText) timerText->SetText(_time.Text());
}

// Shows the Validating state rather than Expired. auctionData is left as it was, and the next Load
// or resume works the state out again.
void AuctionCell::SetExpiredView() {
    engine::CancelInvoke(*this, "Countdown");
    ShowCellPart(timerPanel, false);
    if (timerbackground) timerbackground->SetColor(validatingTimerColor);
    if (statusText) statusText->SetText(AuctionStatusText(EAuctionDisplay::Validating, auctionData, market::ViewerId()));
}

void AuctionCell::OnTapAction() {
    market::Play(ESoundEffect::generic_tap);
    OpenDetails(auctionData, auctionListView.get());
}

void AuctionCell::OpenDetails(const AuctionData& auction, AuctionListView* list) {
    engine::GameObject* screen = market::PushSubScreen(DETAILS_PATH);
    auto* details = screen ? screen->GetComponentInChildren<AuctionBidsView>(true) : nullptr;
    // If the screen or its view is not there, the tap ends without a request.
    if (!details) return;
    details->auctionListView = list;
    details->auctionData = auction;
    // Comes last, so the view already holds its auction and list when the request starts.
    details->CallDetailAPI();
}

// Back from the background, a running tile counts again from the server clock.
void AuctionCell::OnEnable() {
    _resume.value = market::OnResume([this] {
        // An empty _id means nothing has been loaded into the tile yet, so there is no countdown
        // to restart.
        if (!auctionData._id.empty()) StartCountdown(auctionData.RemainingTime(GameServices::Current().ServerNow()));
    });
}

void AuctionCell::OnDisable() {
    // The resume callback captures this tile, so the subscription is held only while the tile is
    // enabled.
    _resume.value = {};
    engine::CancelInvoke(*this, "Countdown");
}

}  // namespace game
