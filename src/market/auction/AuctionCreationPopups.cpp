/*
 * Holds the card slot and the two pop-ups of auction creation, which hand the user's choices back
 * to the screen. The slot keeps its card data apart from its picture, so a card can be in place
 * while its flight still runs. The pop-ups carry a callback that is moved out before a final
 * answer is given, so one pop-up answers once.
 */
#include "src/market/auction/AuctionCreationPopups.h"

#include "src/market/MarketScreens.h"
#include "src/market/auction/AuctionCreation.h"
#include "src/market/trade/TCCardCell.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/World.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace game {


void AuctionCardCell::LoadData(const Card& data, AuctionCreation* handler) {
    cardData = data;
    parent = handler;
}

void AuctionCardCell::SetCardImage() {
    // A flight can land after the card was taken out again; the slot then stays empty.
    if (!image || !cardData) return;
    Card shown = *cardData;
    image->SetData(shown);
    image->gameObject().SetActive(true);
}

void AuctionCardCell::RemoveCard() {
    cardData.reset();
    if (!image) return;
    image->ResetData();
    image->gameObject().SetActive(false);
}

void AuctionCardCell::TapAction() {
    if (!parent || !cardData || parent->IsTutorialShowing()) return;
    // A copy, because the parent empties this cell while it still works with the card it was
    // given.
    const Card card = *cardData;
    parent->RemoveCard(card);
    RemoveCard();
}

std::shared_ptr<engine::Texture> AuctionCardCell::Texture() const {
    if (!image || !cardData) return nullptr;
    auto* raw = image->gameObject().GetComponentInChildren<engine::RawImage>();
    return raw ? raw->texture() : nullptr;
}

void AuctionConfirmation::SetData(int baseprice, int sellprice, std::shared_ptr<engine::Texture> cardTexture,
                                  std::function<void()> Confirmation) {
    // Without a texture the template's picture stays.
    if (playerFrontIcon && cardTexture) playerFrontIcon->SetTexture(std::move(cardTexture));
    if (currentPriceValueText) currentPriceValueText->SetText(std::to_string(baseprice));
    if (buyNowValueText) buyNowValueText->SetText(std::to_string(sellprice));
    _Confirmation = std::move(Confirmation);
}

void AuctionConfirmation::ConfirmButtonAction() {
    auto confirmed = std::move(_Confirmation);
    _Confirmation = nullptr;  // a second tap in the same frame confirms nothing more
    if (confirmed) confirmed();
    market::Play(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
}

// Closes without calling the callback, so no fee is taken and the wheels keep their prices.
void AuctionConfirmation::EditButtonAction() {
    market::Play(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
}

void AuctionFeature::SetData(std::function<void(bool)> _buttonTapped) {
    buttonTapped = std::move(_buttonTapped);
    const UserDetailsResponseModel* user = market::Viewer();
    if (coinText) coinText->SetText(std::to_string(user ? user->auctionBaseData.feature_fees : 0) + " COINS");
    market::Play(ESoundEffect::generic_popup);
}

void AuctionFeature::LeftButtonAction() {
    market::Play(ESoundEffect::generic_tap);
    auto tapped = std::move(buttonTapped);
    buttonTapped = nullptr;
    if (tapped) tapped(false);
    engine::Destroy(gameObject());
}

void AuctionFeature::RightButtonAction() {
    market::Play(ESoundEffect::generic_tap);
    const UserDetailsResponseModel* user = market::Viewer();
    // An exact balance is enough: 50 coins pay a fee of 50.
    const bool affordable = user && user->score.coins >= user->auctionBaseData.feature_fees;
    if (!affordable) {
        // The coins pop-up opens over this one; the user may still decline.
        if (buttonTapped) buttonTapped(true);
        return;
    }
    // Held in a local, since the pop-up that owned it is destroyed before the call.
    auto tapped = std::move(buttonTapped);
    buttonTapped = nullptr;
    engine::Destroy(gameObject());
    if (tapped) tapped(true);
}

}  // namespace game
