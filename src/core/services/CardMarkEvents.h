#pragma once

#include "engine/core/Event.h"

namespace engine {
class World;
}

namespace game {

struct Card;

// A copy's showcase or vault mark, or a design's wish-list mark, changed on the full card
// (added, the card): lists that show the card update their own copies. One per world.
class CardMarkEvents {
public:
    explicit CardMarkEvents(engine::World& world);
    static CardMarkEvents& Current();

    engine::Event<bool, const Card&> ShowcaseAction;
    engine::Event<bool, const Card&> KeepsafeAction;
    engine::Event<bool, const Card&> WishListAction;
};

}  // namespace game
