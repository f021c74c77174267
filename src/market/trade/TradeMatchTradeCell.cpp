/*
 * Fills the row of one trade and runs its countdown. SetData copies the trade, has LookOfTradeRow
 * work out what this viewer sees, and spreads the result over the texts, buttons, chat dot, card
 * strips and timer. The countdown is a repeating task that starts from the server clock, is
 * cancelled on disable and starts afresh when the app resumes. When the time runs out the timer is
 * hidden and, outside details mode, the list is asked to refresh the row.
 */
#include "src/market/trade/TradeMatchTradeCell.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/GameServices.h"
#include "src/core/seams/TradeChat.h"
#include "src/market/MarketScreens.h"
#include "src/market/trade/AllTradesView.h"
#include "src/market/trade/TCCardCell.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Names the repeating task; starting and cancelling must use the same name, or a cancel would miss
// the running countdown.
constexpr char TRADE_MATCH_TRADE_CELL_COUNT_DOWN[] = "CountDown";

void ShowTradeCellPart(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->gameObject().SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// Can be called again on a filled cell, as the details screen does after an accept, so each part
// is set or reset whatever it showed before. The model and the look must be stored before the
// helpers below, which read them instead of taking arguments.
void TradeMatchTradeCell::SetData(const TradeResponse& item, AllTradesView* list, bool IsDetailsScreen) {
    DisableAllButtons();
    mAllTrades = list;
    _tradeModel = item;
    _detailsMode = IsDetailsScreen;
    _look = LookOfTradeRow(_tradeModel, market::ViewerId(), GameServices::Current().ServerNow(), IsDetailsScreen);
    isMyTrade = _look.isMyTrade;
    isAcceptOwner = _look.isAcceptOwner;
    SetText(mTradeType, _look.header);
    if (mPlayerName) mPlayerName->SetPlainText(_look.nickName);
    SetText(mCardsCount, std::to_string(_look.cardsCount));
    SetText(mTradeBidsCount, _look.offersLine);
    if (mTradeBidsCount) mTradeBidsCount->gameObject().SetActive(_look.showOffersLine);
    if (mTradeTypeImage) {
        const ETradeType kind = _tradeModel.TradeType();
        // Any type other than direct or TradeMatch gets the open-trade colour.
        mTradeTypeImage->SetColor(kind == ETradeType::direct       ? mCDirectTrade
                                  : kind == ETradeType::TradeMatch ? mCMatchTrade
                                                                   : mCOpenTrade);
    }
    ShowButtons();
    SetChatCount();
    FillStrips();
    if (_look.showCountdown) {
        StartCountdown(true);
    } else {
        // The cell may still be counting for the data it showed before, so the task is stopped as
        // well as the timer hidden.
        engine::CancelInvoke(*this, TRADE_MATCH_TRADE_CELL_COUNT_DOWN);
        if (mTradeTimer && mTradeTimer->gameObject().parent()) mTradeTimer->gameObject().parent()->SetActive(false);
    }
    if (separatorLine) separatorLine->SetActive(!IsDetailsScreen && _tradeModel.is_separator_enabled);
}

void TradeMatchTradeCell::OnApplicationPause(bool paused) {
    // An empty id means the cell has no trade yet, so there is nothing to count.
    if (paused || _tradeModel._id.empty()) return;
    const ETradeState state = _tradeModel.TradeState(GameServices::Current().ServerNow());
    if (state == ETradeState::pending ||
        (state == ETradeState::Rejected && _tradeModel.TradeType() != ETradeType::TradeMatch)) {
        // Without an immediate tick, the timer text stays as it was until the first repeat.
        StartCountdown(false);
    }
}

void TradeMatchTradeCell::OnEnable() {
    // The callback captures this directly, so the subscription must not outlive the enabled state;
    // OnDisable drops it.
    _resume.value = market::OnResume([this] { OnApplicationPause(false); });
}

void TradeMatchTradeCell::OnDisable() {
    _resume.value = {};
    engine::CancelInvoke(*this, TRADE_MATCH_TRADE_CELL_COUNT_DOWN);
}

void TradeMatchTradeCell::DisableAllButtons() {
    // Walks over pointers, so the references themselves are not copied. A button added to the cell
    // belongs both here and in ShowButtons.
    for (const auto* button : {&mButtonChat, &mButtonChatDisabled, &mButtonCancle, &mButtonRevise, &mButtonDecline,
                               &mButtonCounter, &mButtonAccept, &mButtonDeleteTrade, &mButtonViewBids,
                               &mButtonDeleteTradeHalf, &mButtonViewBidsHalf, &mButtonPlaceBids, &mButtonViewNewCards}) {
        ShowTradeCellPart(*button, false);
    }
    if (mRejectedTrade) mRejectedTrade->SetActive(false);
}

void TradeMatchTradeCell::ShowButtons() {
    ShowTradeCellPart(mButtonChat, _look.chat);
    ShowTradeCellPart(mButtonChatDisabled, _look.chatDisabled);
    ShowTradeCellPart(mButtonCancle, _look.cancel);
    ShowTradeCellPart(mButtonRevise, _look.revise);
    ShowTradeCellPart(mButtonDecline, _look.decline);
    ShowTradeCellPart(mButtonCounter, _look.counter);
    ShowTradeCellPart(mButtonAccept, _look.accept);
    ShowTradeCellPart(mButtonDeleteTrade, _look.deleteTrade);
    ShowTradeCellPart(mButtonViewBids, _look.viewBids);
    ShowTradeCellPart(mButtonDeleteTradeHalf, _look.deleteTradeHalf);
    ShowTradeCellPart(mButtonViewBidsHalf, _look.viewBidsHalf);
    ShowTradeCellPart(mButtonPlaceBids, _look.placeBid);
    ShowTradeCellPart(mButtonViewNewCards, _look.viewNewCards);
    if (mRejectedTrade) mRejectedTrade->SetActive(_look.rejectedMark);
    SetText(viewAllBidsButtonText, _look.viewBidsLabel);
    SetText(viewAllBidsHalfButtonText, _look.viewBidsLabel);
    SetText(deleteHalfButtonText, _look.deleteHalfLabel);
    SetText(cancelButtonText, _look.cancelLabel);
    // The counter and revise buttons share one label.
    SetText(counterButtonText, _look.reviseLabel);
    SetText(reviseButtonText, _look.reviseLabel);
}

void TradeMatchTradeCell::FillStrips() {
    // Every slot is emptied first, or a trade with fewer cards would leave the earlier trade's
    // cards in the rest.
    for (auto* strip : {&mCardsGive, &mCardsWant}) {
        for (auto& slot : *strip) {
            if (slot) slot->ResetData();
        }
    }
    auto fill = [](std::vector<engine::Ref<TCCardCell>>& slots, std::vector<Card>& cards) {
        // Stops at the shortest of slots, cards and STRIP_SLOTS: 12 cards over 10 slots fill 9.
        for (std::size_t i = 0; i < slots.size() && i < cards.size() && i < STRIP_SLOTS; ++i) {
            if (slots[i]) slots[i]->SetData(cards[i]);
        }
    };
    fill(mCardsGive, _tradeModel.offered_cards);
    fill(mCardsWant, _tradeModel.preferred_cards);
}

// Only unread trade-chat messages of the other party light the dot.
void TradeMatchTradeCell::SetChatCount() {
    if (!chatIndicator) return;
    const ETradeType kind = _tradeModel.TradeType();
    // An open trade never lights the dot, even with unread messages.
    if (kind == ETradeType::open) return chatIndicator->SetActive(false);
    std::string counterpart;
    // The other party is the friend on the viewer's own trade, and the trade's user on someone
    // else's. If that record is absent the id stays empty and the dot goes off.
    if (isMyTrade) {
        if (_tradeModel.friend_details) counterpart = _tradeModel.friend_details->user_id;
    } else if (_tradeModel.user_info) {
        counterpart = _tradeModel.user_info->user_id;
    }
    // The history may not be registered; the dot is then off.
    const TradeChatHistory* history = FeatureRegistry::Current().Find<TradeChatHistory>();
    chatIndicator->SetActive(history && !counterpart.empty() && history->HasUnreadTradeMessage(counterpart, _tradeModel._id));
}

void TradeMatchTradeCell::StartCountdown(bool tickNow) {
    // A restart first cancels the running task, so two never tick at once.
    engine::CancelInvoke(*this, TRADE_MATCH_TRADE_CELL_COUNT_DOWN);
    _countdown = TradeCountdown::From(_tradeModel.RemainingTime(GameServices::Current().ServerNow()));
    if (mTradeTimer && mTradeTimer->gameObject().parent()) mTradeTimer->gameObject().parent()->SetActive(true);
    if (tickNow) CountDown();
    // An inactive row gets no repeating task, though its time has been set and perhaps ticked once
    // above.
    if (_tradeModel._id.empty() || !gameObject().activeInHierarchy()) return;
    if (mTradeTimer && !mTradeTimer->gameObject().parent()->activeSelf()) return;  // the first tick ended it
    engine::InvokeRepeating(*this, TRADE_MATCH_TRADE_CELL_COUNT_DOWN, 1, 1, [this] { CountDown(); });
}

void TradeMatchTradeCell::CountDown() {
    // A failed tick means the time is up. Otherwise the text is read after the tick, so it shows
    // the new value.
    if (!_countdown.Tick()) return EndCountdown();
    SetText(mTradeTimer, _countdown.Text());
}

void TradeMatchTradeCell::EndCountdown() {
    engine::CancelInvoke(*this, TRADE_MATCH_TRADE_CELL_COUNT_DOWN);
    if (mTradeTimer && mTradeTimer->gameObject().parent()) mTradeTimer->gameObject().parent()->SetActive(false);
    // The list finds the row by listKey. In details mode there is no list to refresh, so the timer
    // just disappears.
    if (!_detailsMode && mAllTrades) mAllTrades->Refresh(listKey, 0);
}

}  // namespace game
