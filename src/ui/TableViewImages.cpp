// TableView: cell images through the disk cache.
#include "src/ui/TableView.h"

#include "src/base/Utils.h"
#include "src/base/MainThreadQueue.h"
#include "src/ui/SimpleImageDownloader.h"

#include "engine/device/AtomicFile.h"
#include "engine/media/ImageDecoder.h"
#include "engine/tasks/WorkerPool.h"
#include "engine/log/Log.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>

namespace game {

namespace {

// A name that stays inside dirPath; anything else is neither read nor written.
bool IsPlainFileName(const std::string& name) {
    // A slash would lead into another directory, "." and ".." are directories themselves, and a
    // NUL would cut the path short where the system reads it as a C string.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// A 2x2 texture with the bytes decoded into it; as it was when they do not decode.
std::shared_ptr<engine::Texture> DecodeInto2x2(const engine::Bytes& bytes, const std::string& name) {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 2;
    texture->height = 2;
    // Four pixels share 16 bytes, all 255; this is the picture left when decoding fails.
    texture->pixels.assign(16, 255);
    if (auto decoded = engine::DecodeImage(bytes, name)) *texture = std::move(*decoded.texture);
    // Set last, because a successful decode replaces the whole texture, its name included.
    texture->name = name;
    return texture;
}

}  // namespace

// Looks on disk first and downloads otherwise; both ways end in deliver, which turns the texture
// into a sprite. An empty url calls the handler with null before this returns.
void TableView::DownLoadSprite(const std::string& url, const std::string& dirPath, const std::string& fileName,
                               SpriteHandler handler) {
    if (!handler) return;
    if (url.empty()) {
        handler(nullptr);
        return;
    }
    Utils::CreateDirectory(dirPath);
    const bool cacheable = IsPlainFileName(fileName);
    const std::string path = dirPath + "/" + fileName;
    engine::Ref<TableView> self(this);
    auto deliver = [self, fileName, handler](std::shared_ptr<engine::Texture> texture) {
        if (!self) return;
        // A null texture means that the download failed. Bytes that do not decode still arrive as
        // a 2x2 texture, so they do not bring the placeholder.
        if (!texture) {
            handler(self->placeHolder);
            return;
        }
        handler(std::make_shared<engine::Sprite>(engine::WholeSprite(std::move(texture), {0.5f, 0.5f}, fileName)));
    };

    if (cacheable && Utils::FileExist(path)) {
        // Only the file read runs on the worker; decoding and the handler are queued for the main
        // thread.
        engine::WorkerPool::Instance().Run([path, fileName, deliver] {
            std::ifstream in(path, std::ios::binary);
            engine::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            MainThreadQueue::Enqueue([bytes = std::move(bytes), fileName, deliver] { deliver(DecodeInto2x2(bytes, fileName)); });
        });
        return;
    }
    SimpleImageDownloader::Request request;
    request.url = url;
    request.onDone = [cacheable, path, fileName, deliver](SimpleImageDownloader::Result result) {
        const engine::Bytes& bytes = result.getByteData();
        // Empty bytes are not stored, since the file's mere existence counts as a hit on the next
        // call.
        if (cacheable && !bytes.empty()) {
            engine::WorkerPool::Instance().Run([path, result] {
                const auto& data = result.getByteData();
                // The view owns nothing, so the task keeps its own result until the write returns.
                const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
                if (auto failure = engine::WriteFileAtomically(path, text))
                    engine::Log::Warning("TableView", "cannot cache an image: " + *failure);
            });
        }
        // Does not wait for the cache write, whose failure is only logged.
        deliver(DecodeInto2x2(bytes, fileName));
    };
    request.onError = [deliver] { deliver(nullptr); };
    SimpleImageDownloader::Instance().Enqueue(std::move(request));
}

}  // namespace game
