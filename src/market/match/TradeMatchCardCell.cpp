/*
 * A slot keeps a copy of its card, shows or hides the picture and the lock, and hands taps to its
 * composer. LoadData marks the slot as taken at once, while SetCardImage shows the picture in a
 * separate step, so a card can fly in first.
 */
#include "src/market/match/TradeMatchCardCell.h"

#include "src/market/MarketScreens.h"
#include "src/market/match/TradeMatchComposer.h"
#include "src/market/trade/TCCardCell.h"

#include "engine/core/GameObject.h"

namespace game {

void TradeMatchCardCell::LoadData(const Card& data, TradeMatchComposer* handler, bool restrict) {
    cardData = data;
    isRestricted = restrict;
    isCardLoaded = true;
    parent = handler;
    if (engine::GameObject* lock = gameObject().FindChild("Locked")) lock->SetActive(restrict);
}

void TradeMatchCardCell::SetCardImage() {
    if (!isCardLoaded || !image) return;
    Card shown = cardData;
    image->SetData(shown);
    image->gameObject().SetActive(true);
}

void TradeMatchCardCell::TapAction() {
    if (!parent || !isCardLoaded) return;
    if (isRestricted) return market::Inform("INFORMATION", RESTRICTED_TEXT);
    const Card card = cardData;
    parent->RemoveCard(*this, card);
}

// Leaves cardData as it was, and isCardLoaded alone says whether it counts.
// TradeMatchComposer::RemoveFromSlots passes a reference to it that is still read after this call.
void TradeMatchCardCell::RemoveCard() {
    if (image) {
        image->ResetData();
        image->gameObject().SetActive(false);
    }
    isCardLoaded = false;
    isRestricted = false;
    if (engine::GameObject* lock = gameObject().FindChild("Locked")) lock->SetActive(false);
}

}  // namespace game
