/*
 * Fills a showcase tile from a card and opens that card in full on a tap. Load keeps its own copy
 * in Item, which TapAction passes on, so the tile does not depend on the caller's list staying
 * alive.
 */
#include "src/collection/cards/ShowcaseCard.h"

#include "src/collection/cards/CardFaceView.h"
#include "src/collection/CardPanels.h"
#include "src/core/GameServices.h"
#include "src/core/services/Spinner.h"

namespace game {

void ShowcaseCard::Load(const Card& item) {
    Item = item;
    if (face) face->SetCard(Item);
    if (Item.card_limit.empty()) return;
    const bool unlimited = Item.card_limit == Card::UNLIMITED_CARD_LIMIT;
    if (counterText) counterText->SetText(unlimited ? "" : std::to_string(Item.card_serial_number) + "/" + Item.card_limit);
    if (counterParent) counterParent->SetActive(!unlimited);
}

void ShowcaseCard::TapAction() {
    GameServices::Current().PlaySound(ESoundEffect::trade_card_select);
    Spinner::Current().StartOnTop();
    CardPanels::OpenBigCard(Item, false, false, true);
}

}  // namespace game
