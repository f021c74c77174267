#include "src/net/APIHandler.h"
#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"

#include "engine/core/Ref.h"
#include "engine/media/ImageDecoder.h"
#include "engine/net/StagedFile.h"
#include "engine/tasks/WorkerPool.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>

namespace game {

namespace {

constexpr char ACCESS_DENIED[] = "AccessDenied";

// The answer of a request a task waits for.
struct PendingFetch {
    bool done = false;
    engine::HttpResult result;
};

// The bytes of a file read on a worker, handed back on the main thread.
struct PendingRead {
    bool done = false;
    std::optional<engine::Bytes> bytes;
};

// A name that keeps the cache file inside its folder. Names come from the last part of
// server URLs, so a separator or a dot folder must not move the file elsewhere.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

std::optional<engine::Sprite> ToSprite(std::span<const std::uint8_t> bytes, const std::string& name) {
    engine::SpriteResult decoded = engine::DecodeSprite(bytes, {0.5f, 0.5f}, name);
    if (!decoded) return std::nullopt;
    return std::move(decoded.sprite);
}

// Written beside the target and renamed over it, so a failed write leaves no part file.
void WriteCacheFile(const std::string& path, const engine::Bytes& bytes) {
    std::string error;
    std::optional<engine::StagedFile> file = engine::StagedFile::Create(path, error);
    if (file && file->Write(bytes.data(), bytes.size()) && file->Commit(error)) return;
    engine::Log::Warning("APIHandler", "cannot cache an image: " + error);
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

engine::Task APIHandler::DownloadImage(std::string URL, std::string FilePath, std::string FileName,
                                       std::function<void(std::optional<engine::Sprite>)> handler) {
    auto give = [&handler](std::optional<engine::Sprite> sprite) {
        if (handler) handler(std::move(sprite));
    };
    // A picture from a host the settings do not name is never asked for: it could track the reader.
    const AppConfig* config = AppConfig::Instance();
    if (URL.empty() || !config || !config->IsImageURL(URL)) {
        if (!URL.empty()) engine::Log::Info("APIHandler", "a picture from a host the settings do not name was not fetched");
        give(std::nullopt);
        co_return;
    }
    const engine::Ref<APIHandler> self(this);
    const bool cacheable = !FilePath.empty() && IsPlainFileName(FileName);
    const std::string cachePath = FilePath + "/" + FileName;
    if (!FilePath.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(FilePath, ec);
    }

    if (cacheable && IsFile(cachePath)) {
        if (!handler) co_return;
        auto read = std::make_shared<PendingRead>();
        LoadSprite(cachePath, [read](std::optional<engine::Bytes> bytes) {
            MainThreadQueue::Enqueue([read, bytes = std::move(bytes)]() mutable {
                read->bytes = std::move(bytes);
                read->done = true;
            });
        });
        // Named: g++ 12 destroys a temporary awaiter holding a lambda twice.
        const engine::Until readDone{[read] { return read->done; }};
        co_await readDone;
        if (read->bytes) {
            if (auto sprite = ToSprite(*read->bytes, FileName)) {
                give(std::move(sprite));
                co_return;
            }
        }
        // A cached file that cannot be read or is no image is dropped and fetched again.
        std::error_code ec;
        std::filesystem::remove(cachePath, ec);
    }

    if (!self || !self->nativeAPIHandler) {
        give(std::nullopt);
        co_return;
    }
    auto fetch = std::make_shared<PendingFetch>();
    engine::HttpRequest request;
    request.url = URL;
    request.followRedirects = true;
    self->nativeAPIHandler->Send(std::move(request), [fetch](engine::HttpResult result) {
        fetch->result = std::move(result);
        fetch->done = true;
    });
    const engine::Until fetchDone{[fetch] { return fetch->done; }};
    co_await fetchDone;

    const engine::HttpResult& result = fetch->result;
    if (!result.replyReceived || !engine::IsSuccessStatus(result.status)) {
        give(std::nullopt);
        co_return;
    }
    // A storage service refuses with a 200 and an XML text naming the refusal.
    if (!FileName.empty() && result.text.find(ACCESS_DENIED) != std::string::npos) {
        give(std::nullopt);
        co_return;
    }
    std::optional<engine::Sprite> sprite = ToSprite(result.body, FileName);
    // Only an image is kept: a cached file is never fetched again.
    if (cacheable && sprite) WriteCacheFile(cachePath, result.body);
    give(std::move(sprite));
}

void APIHandler::LoadSprite(const std::string& filepath,
                            std::function<void(std::optional<engine::Bytes>)> ResponseData) {
    engine::WorkerPool::Instance().Run([filepath, ResponseData = std::move(ResponseData)] {
        std::optional<engine::Bytes> bytes = LoadTexture(filepath);
        if (ResponseData) ResponseData(std::move(bytes));
    });
}

std::optional<engine::Bytes> APIHandler::LoadTexture(const std::string& filePath) {
    std::ifstream file(filePath, std::ios::binary);
    if (!file) return std::nullopt;
    engine::Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return bytes;
}

void APIHandler::Download(std::string url, std::string filePath, std::string fileName, BoolCallback action) {
    auto report = [action](bool done) {
        if (action) action(done);
    };
    const std::filesystem::path target = std::filesystem::path(filePath) / fileName;
    if (IsFile(target.string())) {
        report(true);
        return;
    }
    if (!nativeAPIHandler) {
        report(false);
        return;
    }
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    engine::HttpRequest request;
    request.url = std::move(url);
    request.followRedirects = true;
    // The client writes the file under a temporary name and renames it only once a whole
    // success reply has arrived: an error page or a broken transfer leaves no file.
    request.downloadPath = target.string();
    nativeAPIHandler->Send(std::move(request), [report](engine::HttpResult result) {
        report(result.replyReceived && engine::IsSuccessStatus(result.status));
    });
}

}  // namespace game
