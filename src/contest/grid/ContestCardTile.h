#pragma once

#include "src/model/Card.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <functional>

namespace game {

class RemoteImageBehaviour;

// One tile of the eligible-card grid: the card's picture, name, position and multiplier, its
// copy count and the mark of a copy picked in this team; the first tile is "BUY PACK".
class ContestCardTile : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/ContestCardTile";

    void Load(const Card& card, int index, bool isPicked);
    // The tile's button: the grid hears which tile.
    void TapAction();

    Card Item;
    int index = 0;
    std::function<void(int index)> onTap;  // the grid's

    // Set by the template.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::RawImage> picture;
    engine::Ref<RemoteImageBehaviour> remoteImage;
    engine::Ref<engine::Text> nameText, positionText, multiplierText, countText;
    engine::Ref<engine::GameObject> pickedMark, buyPackView, cardView;
};

}  // namespace game
