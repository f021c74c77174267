#pragma once

#include "src/model/Card.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

class TCCardCell;

// The pop-up of the cards an accepted trade match brought; a card opens the full card.
class TMNewCards : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/TradeMatch/YoursCards";

    // One card cell per card, in order, each shown as owned.
    void SetData(std::vector<Card> cards);
    void CloseButtonAction();

    engine::Ref<engine::GameObject> cardCellCache;  // set by the template
    engine::Ref<engine::GameObject> content;

private:
    std::vector<Card> _cards;
};

}  // namespace game
