/*
 * Switches between a card's face and the empty mark, building the face once and redrawing it only
 * when the card id changes.
 */
#include "src/packwars/cards/BattleCardPicture.h"

#include "src/base/FeatureRegistry.h"
#include "src/packwars/PackwarsUi.h"
#include "src/core/seams/CardViews.h"

#include "engine/core/GameObject.h"

namespace game {

void BattleCardPicture::Show(const Card* card) {
    // A null card leaves views null too, so one test below covers both cases.
    CardViews* views = card ? Offered<CardViews>() : nullptr;
    if (views && !_face) {
        if (engine::GameObject* built = views->BuildCardFace(gameObject(), width, height)) _face = engine::Ref<engine::GameObject>(built);
    }
    const bool drawn = views && _face;
    if (_face) _face->SetActive(drawn);
    if (emptyMark) emptyMark->SetActive(!drawn);
    if (!drawn) {
        // Forgetting the id makes the next Show draw the face again, even for the same card.
        _shownCardId.clear();
        return;
    }
    if (_shownCardId == card->card_id) return;  // the same card keeps its loaded picture
    _shownCardId = card->card_id;
    views->ShowCardFace(*_face, *card);
    if (popIn) pwui::PopIn(gameObject(), 0.6f);
}

}  // namespace game
