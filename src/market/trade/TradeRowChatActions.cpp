/*
 * Opens the chat and the revise or counter screen from a trade row, in both cases with details
 * fetched at the moment of the tap. OnClickedChat and OnClickedRevise each pass WithFreshDetails
 * two things: themselves, to be run again after a time-out, and a function that opens the screen
 * once the details are there. The revise path does its opening through OpenTradeMatch.
 */
#include "src/market/trade/TradeMatchTradeCell.h"

#include "src/core/GameServices.h"
#include "src/market/MarketScreens.h"
#include "src/market/chat/TradeChat.h"
#include "src/market/trade/TradeAPI.h"
#include "src/market/trade/TradeMatchView.h"

#include <memory>

namespace game {

namespace {

// Reduces either kind of party record to the id, name and picture the chat needs. A missing party
// gives a default user, so the caller needs no test of its own.
template <typename Party>
UserDetailsResponseModel Identity(const std::optional<Party>& party) {
    UserDetailsResponseModel user;
    if (!party) return user;
    user.user_id = party->user_id;
    user.nick_name = party->nick_name;
    user.profile_picture = party->profile_picture;
    return user;
}

}  // namespace

// Returns true only if the screen was pushed and holds a TradeMatchView that received the data.
// cardsDetail is handed over, so the caller should not use it afterwards.
bool OpenTradeMatch(TradeMatchScreen screenType, std::shared_ptr<TradeMatchCardsDetail> cardsDetail,
                    const std::optional<TradeResponse>& response, const std::string& friend_id) {
    engine::GameObject* screen = market::PushSubScreen(TradeMatchView::TEMPLATE_PATH);
    auto* view = screen ? screen->GetComponentInChildren<TradeMatchView>(true) : nullptr;
    if (view) view->SetData(screenType, std::move(cardsDetail), response, friend_id);
    return view != nullptr;
}

void TradeMatchTradeCell::OnClickedChat() {
    WithFreshDetails(&TradeMatchTradeCell::OnClickedChat, [](TradeMatchTradeCell&, const TradeDetailsModel& details) {
        engine::GameObject* screen = market::PushSubScreen(TradeChat::TEMPLATE_PATH);
        auto* chat = screen ? screen->GetComponent<TradeChat>() : nullptr;
        if (chat) chat->SetDetail(Identity(details.friend_details), Identity(details.user_info), details);
    });
}

// The creator revises a trade match, the other party counters it.
void TradeMatchTradeCell::OnClickedRevise() {
    WithFreshDetails(&TradeMatchTradeCell::OnClickedRevise, [](TradeMatchTradeCell& row, const TradeDetailsModel& details) {
        auto cards = std::make_shared<TradeMatchCardsDetail>();
        cards->cardsCreatorWant = details.preferred_cards;
        cards->cardsCreatorGive = details.offered_cards;
        const std::string viewer = market::ViewerId();
        std::string counterpart = details.friend_details ? details.friend_details->user_id : std::string();
        // friend_details may be the viewer, in which case the other side is the owner. With friend
        // u2 and owner u1, viewer u1 gets u2 and viewer u2 gets u1.
        if (counterpart == viewer && details.user_info) counterpart = details.user_info->user_id;
        const TradeMatchScreen mode = row.isMyTrade ? TradeMatchScreen::CardIWantRevamp : TradeMatchScreen::CardIWantCounter;
        // The cards come from the fresh details, while the trade itself is the row's own model.
        OpenTradeMatch(mode, std::move(cards), row.MTradeModel(), counterpart);
    });
}

// A time-out offers RELOAD, which runs the whole action again, its sound included.
void TradeMatchTradeCell::WithFreshDetails(void (TradeMatchTradeCell::*action)(),
                                           std::function<void(TradeMatchTradeCell&, const TradeDetailsModel&)> open) {
    market::Play(ESoundEffect::generic_tap);
    market::StartSpinner();
    TradeAPI(GameServices::Current().api())
        .GetTradeDetails(_tradeModel._id, _tradeModel.TradeState(GameServices::Current().ServerNow()), _tradeModel.bid_id,
                         [self = engine::Ref(this), action, open](bool ok, TradeDetailsModel details, bool isTimeout) {
                             market::StopSpinner();
                             if (!self) return;  // the row went while the request was out
                             // Runs only after the spinner has stopped and the row is known to
                             // exist, which is why open can take the row by reference.
                             if (ok) return open(*self, details);
                             if (isTimeout) market::TimedOut([self, action] {
                                 if (self) (self.get()->*action)();
                             });
                         });
}

}  // namespace game
