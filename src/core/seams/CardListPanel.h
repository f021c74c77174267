#pragma once

#include "src/model/Card.h"
#include "src/model/FilterBody.h"

#include <functional>

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The album's user-card list and its cards panel as other features use them: the user's cards
// as filterBody picks them, and a list of cards under parent, in list mode with sorting shown.
// Offered in the world's FeatureRegistry.
class CardListPanel {
public:
    using CardsCallback = std::function<void(bool ok, std::vector<Card> cards, bool isTimeout)>;

    virtual ~CardListPanel() = default;
    // callback runs once, as the user-card list's reply handling gives it.
    virtual void GetAllUserCardMetas(FilterBody filterBody, int page, int limit, CardsCallback callback) = 0;
    // The panel made, or null when none could be.
    virtual engine::GameObject* OpenCardList(engine::GameObject& parent, std::vector<Card> cards,
                                             const std::string& collectionName) = 0;
};

}  // namespace game
