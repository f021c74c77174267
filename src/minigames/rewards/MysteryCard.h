#pragma once

#include "src/model/Card.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A won card in the reward pop-up's grid; a tap opens the full card.
class MysteryCard : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/MysteryBox/MysteryCard";
    static constexpr const char* FULL_CARD_PATH = CollectionTemplates::FULL_CARD;

    void SetView(const Card& card);
    void TapAction();

    Card item;
    engine::Ref<engine::GameObject> shineObject;  // shown until the face is drawn
    engine::Ref<engine::GameObject> face;         // set by the template
};

}  // namespace game
