#pragma once

#include "engine/net/HttpClient.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A reply FakeHttpClient gives to a request.
struct FakeReply {
    int status = 200;
    std::vector<HttpHeader> headers;
    Bytes body;
    bool connectionFailure = false;  // no reply at all, as when the host cannot be reached
    int delayPolls = 0;              // Polls that pass first; 0 completes at the next Poll

    static FakeReply Text(std::string_view text, int status = 200);
};

// An in-process HttpClient for tests. The reply to a request is chosen when it starts: a script
// for its method and exact URL, else the handler, else the next queued reply; with none of
// these it ends as a connection failure. Every request is recorded as it was given. Downloads
// write a 2xx body to their file, as the real client does, when they complete.
class FakeHttpClient : public HttpClient {
public:
    // Asked for requests no script matches; returning nothing passes them on to the queue.
    using Handler = std::function<std::optional<FakeReply>(const HttpRequest&)>;

    // Answers every request to this method and URL; a second call for the pair replaces the first.
    void Script(HttpMethod method, std::string url, FakeReply reply);
    void SetHandler(Handler handler) { _handler = std::move(handler); }
    // Answers the next request that nothing else answers, once.
    void Queue(FakeReply reply) { _queue.push_back(std::move(reply)); }

    // Every request started, in order, whether it was answered or not.
    const std::vector<HttpRequest>& Requests() const { return _requests; }

    HttpRequestHandle Start(HttpRequest request, HttpCallback onDone) override;
    void Poll() override;

private:
    struct Route {
        HttpMethod method;
        std::string url;
        FakeReply reply;
    };
    struct Pending {
        detail::RequestTicket ticket;
        std::optional<std::string> downloadPath;
        std::optional<FakeReply> reply;  // none: a connection failure
        std::string failure;
        int pollsLeft = 0;
    };

    std::optional<FakeReply> ReplyFor(const HttpRequest& request);
    static HttpResult Outcome(Pending& pending);

    std::vector<Route> _routes;
    Handler _handler;
    std::deque<FakeReply> _queue;
    std::vector<Pending> _pending;
    std::vector<HttpRequest> _requests;
};

}  // namespace engine
