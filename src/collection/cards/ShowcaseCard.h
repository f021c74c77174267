#pragma once

#include "src/model/Card.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class CardFaceView;

// A card of the showcase carousel: its face and serial counter; a tap opens the full card.
class ShowcaseCard : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Profile/ShowcaseCard";

    void Load(const Card& item);
    void TapAction();

    Card Item;
    engine::Ref<engine::Text> counterText;         // set by the template
    engine::Ref<engine::GameObject> counterParent;  // set by the template
    engine::Ref<CardFaceView> face;                 // set by the template
};

}  // namespace game
