#pragma once

#include "src/model/Card.h"

namespace engine {
class GameObject;
}

namespace game {

// The album's full card view as other features open it: over parent, bottom buttons hidden,
// shown as a card in a trade, not from a showcase. Offered in the world's FeatureRegistry.
class BigCardOpener {
public:
    virtual ~BigCardOpener() = default;
    // False when no full card could be shown.
    virtual bool OpenBigCard(engine::GameObject& parent, const Card& card) = 0;
};

}  // namespace game
