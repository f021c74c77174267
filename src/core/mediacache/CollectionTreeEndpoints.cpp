/*
 * Fetches the album list and an album's collection tree over HTTP, and keeps each tree as a file
 * named after its album id. A tree request saves the raw reply text first and only then hands the
 * parsed tree to its caller, so a reported success means that a file for the album is in place.
 * Reading that file back is a separate, synchronous step that parses the text into the same record
 * type as the network reply. Saving never replaces an existing file, so whoever wants a fresh copy
 * has to delete the old one before fetching.
 */
#include "src/core/mediacache/CollectionTreeAPI.h"

#include "src/base/AppConfig.h"
#include "src/base/UrlFileName.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/model/Album.h"
#include "src/model/NewCollection.h"
#include "src/net/APIHandler.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"
#include "engine/formats/PercentEncoding.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace game {

namespace {

}  // namespace

void CollectionTreeAPI::GetAlbums(const std::string& timeStamp, const std::string& limit, int albumFilter,
                           std::function<void(bool, std::vector<Album>, bool isTimeout)> callback) {
    // An empty std::function throws when called, so a do-nothing one stands in and the paths below
    // can call it unchecked.
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetAlbums");
    // Without a client the callback runs at once, before this method returns, and the failure is
    // not marked as a timeout.
    if (!api) return callback(false, {}, false);
    const AppConfig* config = &Config();
    const std::string url = config->remoteConfigURLForStaging + "/v3/latestAlbums?t=" + engine::PercentEncode(timeStamp) +
                            "&l=" + engine::PercentEncode(limit) + "&filter=" + std::to_string(albumFilter);
    api->nativeAPIHandler->Get(
        url, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
            // The request holds only a Ref to the client, so the client may be gone when the text
            // arrives; the caller then still gets an answer, a failure marked as a timeout.
            if (!self) return callback(false, {}, true);
            HandleReply<AlbumResponse>(*self, 
                std::move(text), {.setsClock = false},
                [callback](AlbumResponse& reply) { callback(true, std::move(reply.data), false); },
                [callback](bool isTimeout, const AlbumResponse&) { callback(false, {}, isTimeout); });
        });
}

// The callback gets false with timestamp 0 and empty lists on each failure path: no client, the
// client gone before the reply, a reply that HandleReply rejects, or a cache file that cannot be
// written.
void CollectionTreeAPI::GetAllCollectionAndGroupForAlbumId(const std::string& albumId, CollectionTreeCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetAllCollectionAndGroupForAlbumId");
    if (!api) return callback(false, 0, {}, {});
    const AppConfig* config = &Config();
    const std::string url =
        config->remoteConfigURLForStaging + "/v5/getAllCollections?album_id=" + engine::PercentEncode(albumId) + "&dynamic=1";
    api->nativeAPIHandler->Get(
        url, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(api), albumId, callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, 0, {}, {});
            // Copied before text is moved into HandleReply, because the cache file stores the
            // reply as it came and not the parsed record.
            std::string raw = text;
            HandleReply<NewCollectionResponse>(*self, 
                std::move(text), {.setsClock = false},
                [callback, albumId, raw = std::move(raw)](NewCollectionResponse& reply) {
                    // The file is part of the reply's handling: a write that fails fails the fetch.
                    try {
                        // Only the save is inside the try block, so an exception thrown by the
                        // caller's own callback is not mistaken for a failed write.
                        SaveAllCollectionData(raw, albumId);
                    } catch (const std::exception& error) {
                        APIHandler::MosvalDebug(error);
                        return callback(false, 0, {}, {});
                    }
                    callback(true, reply.timestamp, std::move(reply.data.collections), std::move(reply.data.groups));
                },
                [callback](bool, const NewCollectionResponse&) { callback(false, 0, {}, {}); });
        });
}

void CollectionTreeAPI::SaveAllCollectionData(const std::string& _serverResponce, const std::string& _albumId) {
    // The id becomes the last part of the path, so one that is no plain file name is refused
    // before any folder or file is touched.
    if (!IsPlainFileName(_albumId)) throw std::invalid_argument("an album id is no file name");
    const std::filesystem::path folder = HubCollectionCache::CollectionFolder();
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / _albumId;
    // An existing tree is kept and the new text dropped, without an error.
    if (std::filesystem::exists(file)) return;
    // Written beside and moved in place, so that a cut-off write never leaves half a tree.
    const std::filesystem::path partial = folder / (_albumId + ".partial");
    {
        // Truncating discards what an earlier interrupted write left in the partial file. The
        // inner block closes the stream before the rename, since some platforms refuse to rename
        // an open file.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(_serverResponce.data(), static_cast<std::streamsize>(_serverResponce.size()));
        // Flushing pushes the buffered bytes out, so that a full disk shows up here and the
        // partial file is not moved into place.
        if (!out.flush()) throw std::runtime_error("the collection cache could not be written");
    }
    std::filesystem::rename(partial, file);
}

void CollectionTreeAPI::ReadCollectionAndGroupDataFromLocal(
    const std::string& _albumId,
    const std::function<void(int timestamp, std::vector<NewCollection>, std::vector<NewGroup>)>& callback) {
    if (!IsPlainFileName(_albumId)) return;
    std::ifstream in(std::filesystem::path(HubCollectionCache::CollectionFolder()) / _albumId, std::ios::binary);
    if (!in) return;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto reply = TryParseRecord<NewCollectionResponse>(text);
    // Only a successful reply is ever stored, so anything else is a damaged file.
    if (!reply || reply->status != 200) {
        engine::Log::Warning("APIHandler", "the cached collection tree does not parse");
        return;
    }
    if (callback) callback(reply->timestamp, std::move(reply->data.collections), std::move(reply->data.groups));
}

}  // namespace game
