/*
 * Keeps a list of tile objects at a wanted length and connects their pick buttons. Tiles are added
 * and removed only at the end, so the index given to a tile when it is made stays its position for
 * as long as it lives.
 */
#include "src/market/compose/TilePool.h"

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace game::compose {

void SizeTilePool(std::vector<engine::Ref<engine::GameObject>>& tiles, std::size_t count, engine::GameObject* cache,
                  engine::GameObject* content, const std::function<void(engine::GameObject&, int)>& made) {
    while (tiles.size() > count) {
        if (tiles.back()) engine::Destroy(*tiles.back());
        tiles.pop_back();
    }
    // Without a cache or content object the pool can still shrink, but it does not grow.
    while (tiles.size() < count && cache && content) {
        engine::GameObject& tile = engine::Instantiate(*cache, content);
        tile.SetActive(true);
        const int index = static_cast<int>(tiles.size());
        tiles.emplace_back(&tile);
        if (made) made(tile, index);
    }
}

void WirePickButton(engine::GameObject& tile, int index, std::function<void(int)> tapped) {
    engine::GameObject* pick = tile.FindChild("Pick");
    auto* button = pick ? pick->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.Add([tapped = std::move(tapped), index] { tapped(index); });
}

}  // namespace game::compose
