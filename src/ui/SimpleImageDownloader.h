#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The shared queue of image downloads: the newest request is served first, at most
// MaxConcurrentRequests run at once and at most one starts a frame. Requests for a URL that
// is already queued or downloading share that download. One per process, on an object of
// its own kept across scenes.
class SimpleImageDownloader : public engine::Behaviour {
public:
    // A finished download, shared by the requests that waited for it.
    class Result {
    public:
        explicit Result(std::shared_ptr<const engine::Bytes> bytes) : _bytes(std::move(bytes)) {}
        // The received bytes (empty once released).
        const engine::Bytes& getByteData() const;
        // Releases this hold on the download.
        void removeRequest() { _bytes.reset(); }

    private:
        std::shared_ptr<const engine::Bytes> _bytes;
    };
    struct Request {
        std::string url;
        std::function<void(Result)> onDone;
        std::function<void()> onError;
    };

    static SimpleImageDownloader& Instance();
    // The client downloads go through; its owner polls it every frame. Shared by that owner
    // and the queue. Without one, the queue makes and polls a libcurl client of its own.
    static void SetHttpClient(std::shared_ptr<engine::HttpClient> client);

    void Enqueue(Request request);
    int QueuedCount() const { return static_cast<int>(_queued.size()); }
    int ExecutingCount() const { return static_cast<int>(_executing.size()); }

    int MaxConcurrentRequests = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Download {
        std::string url;
        std::vector<Request> requests;
    };
    engine::Task Run();
    engine::Task Fetch(std::shared_ptr<Download> download);
    static void Finish(const Download& download, const engine::HttpResult& result);

    std::vector<std::shared_ptr<Download>> _queued;
    std::vector<std::shared_ptr<Download>> _executing;
};

}  // namespace game
