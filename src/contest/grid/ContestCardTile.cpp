/*
 * Fills one reusable tile of the card grid and turns it between its face and its stats side. Load
 * stores the card and index, then sets the texts and the picture; ShowSide derives the active side
 * from Item and isFlipped, so both Load and the flip go through it. A tap leaves through onTap
 * with the index of the latest Load. The BUY PACK tile has neither side and does not flip.
 */
#include "src/contest/grid/ContestCardTile.h"

#include "src/base/TextCase.h"
#include "src/contest/builder/TeamSlots.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/anim/Tweens.h"
#include "engine/core/RectTransform.h"

#include <fmt/format.h>


namespace game {

void ContestCardTile::TapAction() {
    if (onTap) onTap(index);
}

void ContestCardTile::Load(const Card& card, int tileIndex, bool isPicked, bool front) {
    Item = card;
    index = tileIndex;
    isFlipped = !front && !card.isDummy;
    gameObject().SetName(card.isDummy ? "BuyPackTile" : "Tile_" + card.card_meta_id);
    if (buyPackView) buyPackView->SetActive(card.isDummy);
    if (pickedMark) pickedMark->SetActive(isPicked);
    ShowSide();
    // The BUY PACK tile's texts keep what they held, as both views that carry them are hidden.
    if (card.isDummy) return;
    if (statsText)
        statsText->SetText(fmt::format("SPEED {}\nSKILL {}\nPOWER {}\nHANDS {}\nSTRENGTH {}", card.speed, card.skill, card.power,
                                       card.hands, card.strength));
    if (nameText) nameText->SetText(ToUpper(card.card_name));
    if (positionText) positionText->SetText(ToUpper(card.player_position));
    if (multiplierText) multiplierText->SetText(TeamSlots::MultiplierText(card.multiplier));
    if (countText) countText->SetText(card.card_count >= 2 ? "x" + std::to_string(card.card_count) : "");
    if (remoteImage && !card.thumb_image_url.empty()) remoteImage->Load(card.thumb_image_url);
}

void ContestCardTile::ShowSide() {
    if (cardView) cardView->SetActive(!Item.isDummy && !isFlipped);
    if (backView) backView->SetActive(!Item.isDummy && isFlipped);
}

void ContestCardTile::ShowFlipAnimation() {
    if (Item.isDummy) return;
    // Half a turn shrinks the tile to its edge, the other side comes and it widens again.
    engine::RectTransform& at = gameObject().transform();
    engine::Tweens::Kill(at, true);
    // With FLIP_SECONDS at 0.3 each half takes 0.15 s. self is checked because the tile can be
    // gone when the first half ends.
    engine::Tweens::Scale(at, {0, 1, 1}, FLIP_SECONDS / 2).OnComplete([self = engine::Ref(this)] {
        if (!self) return;
        self->isFlipped = !self->isFlipped;
        self->ShowSide();
        engine::Tweens::Scale(self->gameObject().transform(), {1, 1, 1}, FLIP_SECONDS / 2);
    });
}

}  // namespace game
