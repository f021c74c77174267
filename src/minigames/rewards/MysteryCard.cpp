#include "src/minigames/rewards/MysteryCard.h"

#include "src/core/GameServices.h"
#include "src/core/hub/HubFeatures.h"
#include "src/minigames/MiniGameHost.h"

#include "engine/resources/Resources.h"

namespace game {

void MysteryCard::SetView(const Card& card) {
    item = card;
    const HubFeatures& features = HubFeatures::Instance();
    if (!face && features.BuildCardFace) {
        if (engine::GameObject* built = features.BuildCardFace(gameObject(), 200, 280)) face = engine::Ref<engine::GameObject>(built);
    }
    if (face && features.ShowCardFace) features.ShowCardFace(*face, item);
    if (shineObject) shineObject->SetActive(!face);
}

void MysteryCard::TapAction() {
    GameServices::Current().PlaySound(ESoundEffect::trade_card_select);
    engine::GameObject* parent = MiniGameHost::TopCanvas();
    engine::GameObject* panel = parent ? engine::Resources::Instantiate(FULL_CARD_PATH, parent) : nullptr;
    Card owned = item;
    owned.haveIt = true;
    if (panel && HubFeatures::Instance().ShowBigCard) HubFeatures::Instance().ShowBigCard(*panel, owned);
}

}  // namespace game
