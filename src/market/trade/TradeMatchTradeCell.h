#pragma once

#include "src/market/trade/TradeCountdown.h"
#include "src/market/trade/TradeRowRules.h"
#include "src/model/TradeResponse.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/NotCopied.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace game {

class AllTradesView;
class TCCardCell;

// One trade: the row of the trade lists and the header of the trade details. Shows whose
// trade it is, the cards on both sides, the time left, the chat dot and the buttons that fit
// the viewer; the actions behind the buttons are in TradeRowActions.cpp.
class TradeMatchTradeCell : public engine::Behaviour {
public:
    static constexpr int STRIP_SLOTS = 9;

    // list is the list that holds the row, null in details mode.
    void SetData(const TradeResponse& item, AllTradesView* list, bool IsDetailsScreen);
    const TradeResponse& MTradeModel() const { return _tradeModel; }
    const TradeRowLook& Look() const { return _look; }
    // The app came back (paused false): pending trades, and rejected ones but matches, count
    // again from the server clock.
    void OnApplicationPause(bool paused);

    // -- TradeRowChatActions.cpp: a fresh copy of the trade opens the chat or the trade-match composer
    void OnClickedChat();
    void OnClickedRevise();

    // -- TradeRowActions.cpp
    void OnClickDeleteTrade();
    void OnClickAcceptTrade();
    void OnClickDeleteOpenTrade();
    void OnClickPlaceABid();
    void OnClickViewAllBids();
    void OnClickViewNewCards();
    void OnClickedCancle();
    void OnClickDeleteBid();

    // Set by the template.
    engine::Ref<engine::GameObject> separatorLine;
    engine::Ref<engine::GameObject> chatIndicator;
    engine::Ref<engine::RawImage> mPlayerProfile;
    engine::Ref<engine::Image> mTradeTypeImage;
    engine::Ref<engine::Text> mTradeType;
    engine::Ref<engine::Text> mPlayerName;
    engine::Ref<engine::Text> mCardsCount;
    engine::Ref<engine::Text> mTradeTimer;
    engine::Ref<engine::Text> mTradeBidsCount;
    engine::Ref<engine::Text> counterButtonText, reviseButtonText;
    engine::Ref<engine::Text> viewAllBidsButtonText, viewAllBidsHalfButtonText;
    engine::Ref<engine::Text> cancelButtonText, deleteHalfButtonText;
    engine::Ref<engine::Button> mButtonChat, mButtonChatDisabled, mButtonCancle, mButtonRevise, mButtonDecline,
        mButtonCounter, mButtonAccept, mButtonDeleteTrade, mButtonViewBids, mButtonDeleteTradeHalf, mButtonViewBidsHalf,
        mButtonPlaceBids, mButtonViewNewCards;
    engine::Ref<engine::GameObject> mRejectedTrade;
    engine::Color mCOpenTrade, mCDirectTrade, mCMatchTrade;
    std::vector<engine::Ref<TCCardCell>> mCardsGive, mCardsWant;

    bool isMyTrade = false;
    bool isAcceptOwner = false;
    engine::Ref<AllTradesView> mAllTrades;
    std::uint64_t listKey = 0;  // the row's key in mAllTrades, set by the list before SetData

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DisableAllButtons();
    void ShowButtons();
    void FillStrips();
    void SetChatCount();
    void StartCountdown(bool tickNow);
    void CountDown();
    void EndCountdown();
    // The action's follow-up on the list: mode 0 drops the row, 1 completed, 2 active.
    void AfterChange(int mode);
    // Sends one request with the spinner; the reply reaches done only while the row exists.
    void Request(std::function<void(std::function<void(bool ok, bool isTimeout)>)> send, std::function<void()> onSuccess);
    void OpenDetails(const std::string& bidId);
    void WithFreshDetails(void (TradeMatchTradeCell::*action)(),
                          std::function<void(TradeMatchTradeCell&, const TradeDetailsModel&)> open);
    void RespondToTrade(const std::string& action) const;
    void CompleteTrade(const std::string& status, bool withRevise) const;

    TradeResponse _tradeModel;
    TradeRowLook _look;
    TradeCountdown _countdown;
    bool _detailsMode = false;
    engine::detail::NotCopied<engine::Subscription> _resume;
};

}  // namespace game
