#pragma once

#include "src/model/Card.h"
#include "src/model/Position.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace game {

// The card of one slot of a contest team: its picture, name, multiplier, points and captain
// mark; a tap opens the full card.
class SmallCardCellView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Contest/SmallCardCellView";

    void Load(const Position& item, double points);
    void TapAction();
    // Points with two decimals and the group separators ("1,234.50").
    static std::string PointsText(double points);

    Position _item;
    Card cardItem;
    bool isTapped = true;  // a tap is being served, or the slot is empty

    // Set by the template.
    engine::Ref<engine::RawImage> frontImage;
    engine::Ref<engine::Text> nameText, multiplierText, pointsText;
    engine::Ref<engine::GameObject> captainMark;
};

}  // namespace game
