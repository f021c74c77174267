#include "src/contest/grid/ContestCardTile.h"

#include "src/base/TextCase.h"
#include "src/contest/builder/TeamSlots.h"
#include "src/ui/RemoteImageBehaviour.h"


namespace game {

void ContestCardTile::TapAction() {
    if (onTap) onTap(index);
}

void ContestCardTile::Load(const Card& card, int tileIndex, bool isPicked) {
    Item = card;
    index = tileIndex;
    gameObject().SetName(card.isDummy ? "BuyPackTile" : "Tile_" + card.card_meta_id);
    if (buyPackView) buyPackView->SetActive(card.isDummy);
    if (cardView) cardView->SetActive(!card.isDummy);
    if (pickedMark) pickedMark->SetActive(isPicked);
    if (card.isDummy) return;
    if (nameText) nameText->SetText(ToUpper(card.card_name));
    if (positionText) positionText->SetText(ToUpper(card.player_position));
    if (multiplierText) multiplierText->SetText(TeamSlots::MultiplierText(card.multiplier));
    if (countText) countText->SetText(card.card_count >= 2 ? "x" + std::to_string(card.card_count) : "");
    if (remoteImage && !card.thumb_image_url.empty()) remoteImage->Load(card.thumb_image_url);
}

}  // namespace game
