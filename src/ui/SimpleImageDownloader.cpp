/*
 * Downloads pictures for many requesters through one HTTP client, merging requests for the same
 * URL into one Download. Enqueue places requests in _queued or joins them to a running download;
 * the endless Run coroutine takes the newest entry and hands it to Fetch, which holds it in
 * _executing until the reply arrives, and Finish then calls every waiting request back. The
 * instance and the client live in function-local statics, so SetHttpClient can be called before
 * the component exists.
 */
#include "src/ui/SimpleImageDownloader.h"

#include "src/base/AppConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>

namespace game {

namespace {

constexpr int MAX_CONCURRENT_REQUESTS = 15;

engine::Ref<SimpleImageDownloader>& InstanceRef() {
    static engine::Ref<SimpleImageDownloader> instance;
    return instance;
}

std::shared_ptr<engine::HttpClient>& Client() {
    static std::shared_ptr<engine::HttpClient> client;
    return client;
}

// Whether the client is the queue's own libcurl one, which nobody else polls.
bool& OwnsClient() {
    static bool owns = false;
    return owns;
}

}  // namespace

// The static empty buffer gives callers a valid reference even after removeRequest has dropped the
// bytes.
const engine::Bytes& SimpleImageDownloader::Result::getByteData() const {
    static const engine::Bytes empty;
    return _bytes ? *_bytes : empty;
}

// Made on first use. OnDestroy clears the reference, so a call after destruction builds a new
// object.
SimpleImageDownloader& SimpleImageDownloader::Instance() {
    auto& instance = InstanceRef();
    if (!instance) {
        auto& go = engine::GameObject::Create("SimpleImageDownloader");
        engine::DontDestroyOnLoad(go);
        instance = &go.AddComponent<SimpleImageDownloader>();
    }
    return *instance;
}

void SimpleImageDownloader::SetHttpClient(std::shared_ptr<engine::HttpClient> client) {
    Client() = std::move(client);
    OwnsClient() = false;
}

void SimpleImageDownloader::Enqueue(Request request) {
    const auto sameUrl = [&](const std::shared_ptr<Download>& d) { return d->url == request.url; };
    if (auto it = std::find_if(_executing.begin(), _executing.end(), sameUrl); it != _executing.end()) {
        (*it)->requests.push_back(std::move(request));
        return;
    }
    if (auto it = std::find_if(_queued.begin(), _queued.end(), sameUrl); it != _queued.end()) {
        // Asked for again: it is now the newest request.
        auto download = *it;
        // Run takes from the back, so moving the entry there serves it next: with A, B, C queued,
        // asking for A again gives B, C, A. The shared pointer is copied out first because erase
        // invalidates the iterator.
        _queued.erase(it);
        download->requests.push_back(std::move(request));
        _queued.push_back(std::move(download));
        return;
    }
    auto download = std::make_shared<Download>();
    download->url = request.url;
    download->requests.push_back(std::move(request));
    _queued.push_back(std::move(download));
}

void SimpleImageDownloader::Start() {
    // Zero means unset; a limit assigned before Start is kept.
    if (MaxConcurrentRequests == 0) MaxConcurrentRequests = MAX_CONCURRENT_REQUESTS;
    engine::StartCoroutine(*this, Run());
}

void SimpleImageDownloader::OnDestroy() {
    // Only the registered instance clears the reference, so destroying another copy leaves it
    // alone.
    if (InstanceRef() == this) InstanceRef().Reset();
}

engine::Task SimpleImageDownloader::Run() {
    for (;;) {
        if (ExecutingCount() < MaxConcurrentRequests && !_queued.empty()) {
            auto newest = std::move(_queued.back());
            _queued.pop_back();
            engine::StartCoroutine(*this, Fetch(std::move(newest)));
            co_await engine::NextFrame{};
        } else if (ExecutingCount() >= MaxConcurrentRequests) {
            // All slots are taken, so the next look comes a second later rather than on the next
            // frame.
            co_await engine::Seconds{1};
        } else {
            co_await engine::NextFrame{};
        }
    }
}

engine::Task SimpleImageDownloader::Fetch(std::shared_ptr<Download> download) {
    // A picture from a host the settings do not name is never asked for: it could track the reader.
    const AppConfig* config = AppConfig::Instance();
    if (!config || !config->IsImageURL(download->url)) {
        // Finished without entering _executing, so a refused URL takes no download slot.
        Finish(*download, engine::HttpResult{});
        co_return;
    }
    _executing.push_back(download);
    // Shared with the completion callback, which may run after this coroutine is gone and still
    // needs somewhere to write.
    auto outcome = std::make_shared<std::optional<engine::HttpResult>>();
    // Without an injected client (tests inject one), pictures come over libcurl.
    if (!Client()) {
        Client() = std::make_shared<engine::CurlHttpClient>();
        OwnsClient() = true;
    }
    // This copy keeps the client alive across the waits, even when SetHttpClient swaps it
    // meanwhile.
    const auto client = Client();
    engine::HttpRequest request;
    request.url = download->url;
    request.followRedirects = true;
    client->Start(std::move(request), [outcome](engine::HttpResult result) { *outcome = std::move(result); });
    while (!outcome->has_value()) {
        if (OwnsClient() && Client() == client) client->Poll();
        // Poll may have delivered the reply just now; leaving here saves a frame.
        if (outcome->has_value()) break;
        co_await engine::NextFrame{};
    }
    // Removed before the callbacks run: a callback that enqueues the same URL must start a new
    // download, not append to the request list Finish is iterating.
    std::erase(_executing, download);
    Finish(*download, **outcome);
}

void SimpleImageDownloader::Finish(const Download& download, const engine::HttpResult& result) {
    const bool ok = result.replyReceived && engine::IsSuccessStatus(result.status);
    // The body is copied once and shared by all the requests; it is freed when the last Result
    // lets go.
    auto bytes = ok ? std::make_shared<const engine::Bytes>(result.body) : nullptr;
    for (const auto& request : download.requests) {
        if (!ok) {
            if (request.onError) request.onError();
        } else if (request.onDone) {
            request.onDone(Result(bytes));
        }
    }
}

}  // namespace game
