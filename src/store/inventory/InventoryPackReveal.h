#pragma once

#include "src/model/Card.h"
#include "src/model/PackDetail.h"

#include "engine/core/GameObject.h"

#include <functional>
#include <vector>

namespace game {

// Hands an opened pack to the pack reveal, for the owned packs, the free pack and the login
// streak: the pack's cached pictures go, missing card thumbnails are fetched, the pack's two
// pictures are downloaded again, then the reveal starts under parent. removeFromList (may be
// empty) runs when the reveal starts; onEnd (may be empty) once it has ended.
struct InventoryPackReveal {
    static constexpr const char* REVEAL_PATH = "Prefabs/Store/StorePackAnimSet";

    static void Start(std::vector<Card> cards, const PackDetail& pack, engine::GameObject& parent,
                      std::function<void()> removeFromList, std::function<void()> onEnd);
};

}  // namespace game
