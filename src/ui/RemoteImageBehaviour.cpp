/*
 * Brings a picture from a URL into a raw image by way of a file in the cache folder. Load either
 * reads the cached file or hands over to Download, which writes the answer to the same path and
 * reads it back. Both ways meet in ReadAndShow, which reads on a background lane and sends the
 * bytes through the main-thread queue to ShowBytes. A delivery carries the _loadSerial it was made
 * under, so an outdated result is recognised before it reaches the widget.
 */
#include "src/ui/RemoteImageBehaviour.h"

#include "src/base/Utils.h"
#include "src/base/MainThreadQueue.h"
#include "src/ui/SimpleImageDownloader.h"

#include "engine/core/GameObject.h"
#include "engine/device/AtomicFile.h"
#include "engine/device/DeviceFolders.h"
#include "engine/media/ImageDecoder.h"
#include "engine/tasks/WorkerPool.h"
#include "engine/log/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace game {

namespace {

// One pixel with its four bytes at 255; ShowBytes replaces size and pixels once a picture is
// decoded.
std::shared_ptr<engine::Texture> NewTexture() {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 1;
    texture->height = 1;
    texture->pixels.assign(4, 255);
    return texture;
}

}  // namespace

std::string RemoteImageBehaviour::CacheFolder() { return engine::DeviceFolders::TemporaryCache() + "/TBImages"; }

// "a/b.png?v=2" gives "b.png?v=2", and a URL ending in "/" gives none. URLs that differ only
// before the last slash share one cache file, so such pictures need different cacheSubfolder
// values.
std::optional<std::string> RemoteImageBehaviour::CacheFileName(const std::string& imageURL) {
    const auto slash = imageURL.find_last_of('/');
    std::string name = slash == std::string::npos ? imageURL : imageURL.substr(slash + 1);
    if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string::npos) return std::nullopt;
    return name;
}

void RemoteImageBehaviour::Awake() {
    if (!_RawImage) _RawImage = GetComponent<engine::RawImage>();
    // Own lanes and texture: a copy made from a template must not share the template's.
    _lanes = std::make_shared<Lanes>();
    _RecycledTexture = nullptr;
    Utils::CreateDirectory(CacheFolder());
}

std::string RemoteImageBehaviour::OwnCacheFolder() const {
    return cacheSubfolder.empty() ? CacheFolder() : CacheFolder() + "/" + cacheSubfolder;
}

// From here on IsCurrent is false for every serial, so a download that ends later is answered with
// onCanceled.
void RemoteImageBehaviour::OnDestroy() { _DestroyPending = true; }

void RemoteImageBehaviour::Show(std::shared_ptr<engine::Texture> texture) {
    _RawImage->SetTexture(nullptr);  // releases what the image held
    _RawImage->SetTexture(std::move(texture));
}

void RemoteImageBehaviour::Load(const std::string& imageURL, bool loadCachedIfAvailable,
                                CompletedCallback onCompleted, CanceledCallback onCanceled) {
    if (!_RawImage) return;
    // Raised before the returns for an empty URL or an unusable name, so these loads outdate
    // earlier results too.
    ++_loadSerial;
    if (imageURL.empty()) {
        Show(_LoadingTexture);
        return;
    }
    const auto fileName = CacheFileName(imageURL);
    if (!fileName) {
        // No file name to cache under: the image cannot be had.
        if (_ErrorTexture) Show(_ErrorTexture);
        else Show(_LoadingTexture);
        if (onCompleted) onCompleted(false, false);
        return;
    }
    const std::string path = OwnCacheFolder() + "/" + *fileName;
    if (Utils::FileExist(path)) {
        Show(_LoadingTexture);
        loadFromLocal(path, imageURL, false, loadCachedIfAvailable, std::move(onCompleted), std::move(onCanceled));
        return;
    }
    Download(imageURL, path, std::move(onCompleted), std::move(onCanceled));
}

void RemoteImageBehaviour::Download(const std::string& imageURL, const std::string& path,
                                    CompletedCallback onCompleted, CanceledCallback onCanceled) {
    _CurrentRequestedURL = imageURL;
    Show(_LoadingTexture);
    if (!cacheSubfolder.empty()) Utils::CreateDirectory(OwnCacheFolder());  // set after Awake

    // The handlers keep this copy and compare it with the member when the answer arrives; a Load
    // made in between has raised the member, and the answer then counts as canceled.
    const unsigned serial = _loadSerial;
    auto self = engine::Ref<RemoteImageBehaviour>(this);
    SimpleImageDownloader::Request request;
    request.url = imageURL;
    request.onDone = [self, serial, imageURL, path, onCompleted, onCanceled](SimpleImageDownloader::Result result) {
        if (!self || !self->IsCurrent(serial) || imageURL != self->_CurrentRequestedURL) {
            if (onCanceled) onCanceled();
            return;
        }
        // The caller hears of the download once, here; the read that shows it calls nothing back.
        auto delivery = self->MakeDelivery(path, true, {}, {});
        // The file is written on a pool worker to keep the main thread free. The delivery was
        // completed beforehand, so the worker needs nothing from the component.
        engine::WorkerPool::Instance().Run([delivery = std::move(delivery), result]() mutable {
            const auto& bytes = result.getByteData();
            if (!bytes.empty()) {
                const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
                if (auto failure = engine::WriteFileAtomically(delivery.filePath, text))
                    engine::Log::Warning("RemoteImageBehaviour", "cannot cache an image: " + *failure);
                // Follows the write because the picture is shown from the file, not from the
                // downloaded bytes.
                ReadAndShow(std::move(delivery));
            }
            result.removeRequest();
        });
        // Sent as soon as the work is queued, so the file may not be written nor the picture shown
        // yet. The first argument is false because the image came from the network.
        if (onCompleted) onCompleted(false, true);
    };
    request.onError = [self, serial, imageURL, onCompleted, onCanceled] {
        if (!self || !self->IsCurrent(serial) || imageURL != self->_CurrentRequestedURL) {
            if (onCanceled) onCanceled();
            return;
        }
        // Without an error texture, the loading texture set by Download stays on show.
        if (self->_ErrorTexture && self->_RawImage) self->Show(self->_ErrorTexture);
        if (onCompleted) onCompleted(false, false);
    };
    SimpleImageDownloader::Instance().Enqueue(std::move(request));
}

void RemoteImageBehaviour::loadFromLocal(const std::string& filePath, const std::string& /*imageURL*/,
                                         bool refreshResources, bool /*loadCachedIfAvailable*/,
                                         CompletedCallback onCompleted, CanceledCallback onCanceled) {
    ReadAndShow(MakeDelivery(filePath, refreshResources, std::move(onCompleted), std::move(onCanceled)));
}

// Takes the serial as it stands now, without raising it: a delivery made by calling loadFromLocal
// directly does not outdate a Load, but a later Load outdates the delivery.
RemoteImageBehaviour::Delivery RemoteImageBehaviour::MakeDelivery(const std::string& filePath, bool refreshResources,
                                                                  CompletedCallback onCompleted,
                                                                  CanceledCallback onCanceled) {
    if (!_lanes) _lanes = std::make_shared<Lanes>();  // used before it woke
    Delivery delivery;
    delivery.target = engine::Ref<RemoteImageBehaviour>(this);
    delivery.lanes = _lanes;
    delivery.serial = _loadSerial;
    delivery.filePath = filePath;
    delivery.refreshResources = refreshResources;
    delivery.onCompleted = std::move(onCompleted);
    delivery.onCanceled = std::move(onCanceled);
    return delivery;
}

// Any thread: touches only the lanes and the main-thread queue, never the component.
void RemoteImageBehaviour::ReadAndShow(Delivery delivery) {
    // Lanes and path are taken out first, since the lambda below moves delivery away while
    // QueueRead still needs both.
    auto lanes = delivery.lanes;
    const std::string path = delivery.filePath;
    QueueRead(lanes, path, [delivery = std::move(delivery)](engine::Bytes bytes) {
        MainThreadQueue::Enqueue([delivery, bytes = std::move(bytes)] {
            // The component may have been destroyed during the read; the bytes are then dropped.
            if (auto* self = delivery.target.get()) self->ShowBytes(delivery, bytes);
        });
    });
}

void RemoteImageBehaviour::LoadSprite(const std::string& filepath, const std::string& /*fileName*/,
                                      BytesCallback callback) {
    if (!_lanes) _lanes = std::make_shared<Lanes>();
    QueueRead(_lanes, filepath, std::move(callback));
}

void RemoteImageBehaviour::QueueRead(const std::shared_ptr<Lanes>& lanes, const std::string& filepath,
                                     BytesCallback callback) {
    // Flips the flag atomically and leaves its former value in was; a failed exchange reloads was
    // and tries again. Starting from false, the first read goes to workerQueue, the second to
    // workerQueuetwo, the third to workerQueue again, even when several threads queue reads.
    bool was = lanes->change.load();
    while (!lanes->change.compare_exchange_weak(was, !was)) {
    }
    const auto& lane = was ? lanes->workerQueuetwo : lanes->workerQueue;
    CustomWorker::QueueWorker(
        lane, {},
        [filepath](CustomWorker&, CustomWorker::DoWorkEventArgs& args) { args.Result = LoadTexture(filepath); },
        [callback = std::move(callback)](const CustomWorker::RunWorkerCompletedEventArgs& args) {
            // The pointer form of any_cast gives null instead of throwing when the result holds no
            // bytes; the callback then gets empty bytes, just as for an unreadable file.
            const auto* bytes = std::any_cast<engine::Bytes>(&args.Result);
            if (callback) callback(bytes ? *bytes : engine::Bytes{});
        },
        {}, {});
}

engine::Bytes RemoteImageBehaviour::LoadTexture(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return {};
    return engine::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void RemoteImageBehaviour::ShowBytes(const Delivery& delivery, const engine::Bytes& bytes) {
    if (!_RawImage) return;
    if (!IsCurrent(delivery.serial)) {
        if (delivery.onCanceled) delivery.onCanceled();
        return;
    }
    Show(_LoadingTexture);
    // A new texture object for each picture: the window's renderer keeps the pixels of a texture
    // it has drawn, so one filled again would go on showing the earlier picture.
    _RecycledTexture = NewTexture();
    if (!bytes.empty()) {
        const std::string name = std::filesystem::path(delivery.filePath).filename().string();
        if (auto decoded = engine::DecodeImage(bytes, name)) {
            _RecycledTexture->width = decoded.texture->width;
            _RecycledTexture->height = decoded.texture->height;
            _RecycledTexture->pixels = std::move(decoded.texture->pixels);
            _RecycledTexture->name = name;
        }
    } else {
        // Load takes any existing file as a cache hit, so an empty one would be read again each
        // time; once it is removed, the next Load downloads the picture. The error code keeps a
        // failed removal from throwing.
        std::error_code ignored;
        std::filesystem::remove(delivery.filePath, ignored);
    }
    Show(_RecycledTexture);
    // Textures are released as their last holder lets go: nothing else to free here.
    if (delivery.onCompleted) delivery.onCompleted(true, true);
}

}  // namespace game
