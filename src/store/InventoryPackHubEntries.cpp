/*
 * Connects the hub to the pack reveal and the free-pack tile by storing functions in HubFeatures,
 * so callers need neither class. A tile is made first and given its timer in a second call.
 */
#include "src/store/InventoryPackHubEntries.h"

#include "src/store/FreePackTimerHandler.h"
#include "src/store/InventoryPackReveal.h"

#include "engine/resources/Resources.h"

namespace game {

void RegisterInventoryPacksWithHub(HubFeatures& features) {
    features.ShowPackCardsReveal = [](std::vector<Card> cards, const PackDetail& pack, engine::GameObject& parent,
                                 std::function<void()> onEnd) {
        InventoryPackReveal::Start(std::move(cards), pack, parent, nullptr, std::move(onEnd));
    };
    features.CreateFreePackTile = [](engine::GameObject& parent) -> engine::GameObject* {
        engine::GameObject* tile = engine::Resources::Instantiate(FreePackTimerHandler::TEMPLATE_PATH, &parent);
        // Null also when the tile has no timer handler, which SetFreePackTimer needs.
        return tile && tile->GetComponent<FreePackTimerHandler>() ? tile : nullptr;
    };
    features.SetFreePackTimer = [](engine::GameObject& tile, FreePackTileHost host) {
        // A tile without the handler is passed over silently.
        if (auto* handler = tile.GetComponent<FreePackTimerHandler>()) handler->SetFreePackTimer(std::move(host));
    };
}

}  // namespace game
