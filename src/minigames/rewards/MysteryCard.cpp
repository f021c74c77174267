/*
 * Fills a won-card tile and opens the full card on a tap; both draw through CardViews, and without
 * it the tile keeps its shine.
 */
#include "src/minigames/rewards/MysteryCard.h"

#include "src/core/GameServices.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/CardViews.h"
#include "src/minigames/MiniGameHost.h"

#include "engine/resources/Resources.h"

namespace game {

void MysteryCard::SetView(const Card& card) {
    item = card;
    CardViews* views = Offered<CardViews>();
    // The face is built once; a later call redraws the same object with the new card.
    if (!face && views) {
        if (engine::GameObject* built = views->BuildCardFace(gameObject(), 200, 280)) face = engine::Ref<engine::GameObject>(built);
    }
    if (face && views) views->ShowCardFace(*face, item);
    if (shineObject) shineObject->SetActive(!face);
}

void MysteryCard::TapAction() {
    GameServices::Current().PlaySound(ESoundEffect::trade_card_select);
    engine::GameObject* parent = MiniGameHost::TopCanvas();
    engine::GameObject* panel = parent ? engine::Resources::Instantiate(FULL_CARD_PATH, parent) : nullptr;
    // Only this copy is marked as owned; the tile's own item stays unchanged.
    Card owned = item;
    owned.haveIt = true;
    CardViews* views = Offered<CardViews>();
    if (panel && views) views->ShowBigCard(*panel, owned);
}

}  // namespace game
