#pragma once

#include "src/core/routing/BackKey.h"
#include "src/market/trade/TradeBodies.h"
#include "src/model/TradeResponse.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class TCCardCell;

// The trade confirmation pop-up: what is given and wanted, then the new trade or the offer.
class TradeConfirmPopupHandler : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Views/TradeConfirmPopUp";
    // Made on the navigation's top canvas as its last child; null when it cannot be.
    static TradeConfirmPopupHandler* Open();

    void Initialize(bool isOfferTrade, const TradeResponse& trade, std::optional<DirectTradeCreateModel> body,
                    std::vector<Card> cardsIGive, std::vector<Card> cardsIWant, const std::string& drivenFrom);
    // generic_tap, then the pop-up goes and the trade stays open for editing.
    void EditButtonAction();
    void ConfirmButtonAction();
    void CallBidCreateAPI();
    void CallTradeCreateAPI();

    engine::Ref<engine::GameObject> bgPanel, cardsIWantPanel, cardsIGivePanel, commentBox;  // set by the template
    std::vector<engine::Ref<TCCardCell>> cardsIWantImages, cardsIGiveImages;
    engine::Ref<engine::Text> cardsIWantText, cardsIGiveText, titleText, tradeText;
    engine::Ref<engine::InputField> mComments;

    bool isOfferTrade = false;
    bool isCommentOn = true;
    std::optional<TradeResponse> offerTradeModel;
    std::vector<Card> cardsIGive, cardsIWant;
    std::optional<DirectTradeCreateModel> tradeCreateBody;
    std::string directedFrom;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillBlock(std::vector<Card>& cards, engine::Text* label, std::vector<engine::Ref<TCCardCell>>& images);
    engine::Subscription _back;
};

}  // namespace game
