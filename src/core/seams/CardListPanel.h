#pragma once

#include "src/model/Card.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The album's cards panel as other features open it: a list of cards under parent, in list
// mode with sorting shown. Offered in the world's FeatureRegistry.
class CardListPanel {
public:
    virtual ~CardListPanel() = default;
    // The panel made, or null when none could be.
    virtual engine::GameObject* OpenCardList(engine::GameObject& parent, std::vector<Card> cards,
                                             const std::string& collectionName) = 0;
};

}  // namespace game
