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
    static constexpr float FLIP_SECONDS = 0.3f;

    // front: the face shows, else the back with the card's attributes.
    void Load(const Card& card, int index, bool isPicked, bool front = true);
    // A card's tile turns to its other side.
    void ShowFlipAnimation();
    // The tile's button: the grid hears which tile.
    void TapAction();

    Card Item;
    int index = 0;
    bool isFlipped = false;
    std::function<void(int index)> onTap;  // the grid's

    // Set by the template.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::RawImage> picture;
    engine::Ref<RemoteImageBehaviour> remoteImage;
    engine::Ref<engine::Text> nameText, positionText, multiplierText, countText, statsText;
    engine::Ref<engine::GameObject> pickedMark, buyPackView, cardView, backView;

private:
    void ShowSide();
};

}  // namespace game
