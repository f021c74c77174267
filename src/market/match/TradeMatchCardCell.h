#pragma once

#include "src/model/Card.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TCCardCell;
class TradeMatchComposer;

// A slot of the trade-match composer; a restricted slot holds the trade's first need card.
class TradeMatchCardCell : public engine::Behaviour {
public:
    static constexpr const char* RESTRICTED_TEXT =
        "THE FIRST NEED CARD WILL STAY LOCKED FOR THIS TRADE MATCH.\nYOU CAN ADD MORE CARDS FOR ANY ACTIVE TRADE UPON "
        "REVISE.";

    void LoadData(const Card& data, TradeMatchComposer* handler, bool restrict);
    // Shows the card's thumbnail once the slot holds it.
    void SetCardImage();
    void TapAction();
    void RemoveCard();

    Card cardData;
    engine::Ref<TCCardCell> image;  // set by the template
    engine::Ref<TradeMatchComposer> parent;
    bool isCardLoaded = false;
    bool isRestricted = false;
};

}  // namespace game
