#pragma once

#include "src/net/EndpointGroup.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

struct Album;
struct NewCollection;
struct NewGroup;

// The album list and the collection tree, kept as a cache file per album.
class CollectionTreeAPI : public EndpointGroup {
public:
    using EndpointGroup::EndpointGroup;
    using CollectionTreeCallback =
        std::function<void(bool, int timestamp, std::vector<NewCollection>, std::vector<NewGroup>)>;

    // -- core/mediacache/CollectionTreeEndpoints.cpp
    void GetAlbums(const std::string& timeStamp, const std::string& limit, int albumFilter,
                   std::function<void(bool, std::vector<Album>, bool isTimeout)> callback);
    // Stores a successful reply as the cache file of albumId before the callback runs.
    void GetAllCollectionAndGroupForAlbumId(const std::string& albumId, CollectionTreeCallback callback);
    // Writes the reply as the cache file of _albumId unless one is there; throws when it cannot.
    static void SaveAllCollectionData(const std::string& _serverResponce, const std::string& _albumId);
    // Calls back before returning; a file that cannot be read or parsed calls nothing.
    static void ReadCollectionAndGroupDataFromLocal(
        const std::string& _albumId,
        const std::function<void(int timestamp, std::vector<NewCollection>, std::vector<NewGroup>)>& callback);
};

}  // namespace game
