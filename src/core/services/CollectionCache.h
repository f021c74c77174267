#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

class GameManager;
class HubCollectionCache;
struct Album;

// The album list and collection tree the hub keeps in memory, as screens reach them. One per
// world; while no hub runs nothing is held or fetched and no callback runs.
class CollectionCache {
public:
    explicit CollectionCache(engine::World& world);
    static CollectionCache& Current();

    // The held tree and album list; null while no hub runs.
    HubCollectionCache* Held() const;
    // The callback (may be empty) runs once: when the tree is held, or when it failed to come.
    void GetCollection(const std::string& albumId, std::function<void()> callback);
    void UpdateCollectionDataInLocal();
    void DeletCollectionData();
    // The callback (may be empty) runs once, with false when the list failed to come.
    void GetAlbum(std::function<void(bool)> callback);
    // The album list from the server, past the cache; the callback runs once (not ok while no hub runs).
    void GetAlbums(const std::string& timeStamp, const std::string& limit, int albumFilter,
                   std::function<void(bool, std::vector<Album>, bool isTimeout)> callback);

    // The collection counters changed: screens that show percentages ask again.
    engine::Event<> OnCounterPercentage;

    void Attach(GameManager& hub);
    void Detach();

private:
    engine::Ref<GameManager> _hub;
};

}  // namespace game
