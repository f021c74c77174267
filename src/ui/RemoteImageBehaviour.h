#pragma once

#include "src/ui/CustomWorker.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/Texture.h"
#include "engine/net/HttpTypes.h"
#include "engine/ui/RawImage.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

// Puts a server image into a raw image: the loading texture at once, then the file from the
// disk cache ("/TBImages" in the temporary-cache folder) or, when it is not there, a download
// through the shared queue that is written to the cache and shown. Each Load supersedes the
// ones before it: a late result of an earlier load never replaces the image of a later one.
// Files are read and written on background workers; decoding and the widget stay on the main thread.
class RemoteImageBehaviour : public engine::Behaviour {
public:
    using CompletedCallback = std::function<void(bool fromCache, bool success)>;
    using CanceledCallback = std::function<void()>;
    using BytesCallback = std::function<void(engine::Bytes bytes)>;

    // Every caller passes true for loadCachedIfAvailable: the cache is consulted in every case.
    // An empty URL shows the loading texture and calls nothing back.
    void Load(const std::string& imageURL, bool loadCachedIfAvailable = true, CompletedCallback onCompleted = {},
              CanceledCallback onCanceled = {});
    // Reads filePath in the background and shows it.
    void loadFromLocal(const std::string& filePath, const std::string& imageURL, bool refreshResources,
                       bool loadCachedIfAvailable, CompletedCallback onCompleted, CanceledCallback onCanceled);
    // Queues a background read of filepath on the next lane; callback runs on the worker thread.
    void LoadSprite(const std::string& filepath, const std::string& fileName, BytesCallback callback);
    // The file's whole content; empty when it cannot be read.
    static engine::Bytes LoadTexture(const std::string& filePath);

    static std::string CacheFolder();
    // The URL's file name: everything after its last "/", query text included. None when
    // that cannot name a file in the cache folder (empty, "." or "..").
    static std::optional<std::string> CacheFileName(const std::string& imageURL);

    engine::Ref<engine::RawImage> _RawImage;  // set by the template, else the one on this object
    std::shared_ptr<engine::Texture> _LoadingTexture;
    std::shared_ptr<engine::Texture> _ErrorTexture;  // may be empty
    // Set by a template whose pictures may share their file names with the thumbnails (a card's
    // full picture): a folder of their own inside the cache folder.
    std::string cacheSubfolder;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string OwnCacheFolder() const;

    // The two lanes of file reads. Shared with the workers in flight, which outlive the
    // component; the lanes lock themselves and `change` is atomic.
    struct Lanes {
        std::shared_ptr<CustomWorker::Queue> workerQueue = std::make_shared<CustomWorker::Queue>();
        std::shared_ptr<CustomWorker::Queue> workerQueuetwo = std::make_shared<CustomWorker::Queue>();
        std::atomic<bool> change = false;
    };
    // What a background read needs to show its bytes; copied to the worker threads.
    struct Delivery {
        engine::Ref<RemoteImageBehaviour> target;
        std::shared_ptr<Lanes> lanes;
        unsigned serial = 0;
        std::string filePath;
        bool refreshResources = false;
        CompletedCallback onCompleted;
        CanceledCallback onCanceled;
    };

    static void QueueRead(const std::shared_ptr<Lanes>& lanes, const std::string& filepath, BytesCallback callback);
    static void ReadAndShow(Delivery delivery);
    Delivery MakeDelivery(const std::string& filePath, bool refreshResources, CompletedCallback onCompleted,
                          CanceledCallback onCanceled);
    void Download(const std::string& imageURL, const std::string& path, CompletedCallback onCompleted,
                  CanceledCallback onCanceled);
    void ShowBytes(const Delivery& delivery, const engine::Bytes& bytes);
    bool IsCurrent(unsigned serial) const { return !_DestroyPending && serial == _loadSerial; }
    void Show(std::shared_ptr<engine::Texture> texture);

    std::string _CurrentRequestedURL;
    bool _DestroyPending = false;
    std::shared_ptr<engine::Texture> _RecycledTexture;
    std::shared_ptr<Lanes> _lanes;
    unsigned _loadSerial = 0;  // the Load whose result may still change the image
};

}  // namespace game
