#pragma once

#include "engine/net/HttpTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

using HttpCallback = std::function<void(HttpResult)>;

namespace detail {
// Seen by the client that runs a request and by the handles given out for it.
struct HttpRequestState {
    bool cancelRequested = false;
    bool finished = false;
};
}  // namespace detail

// The caller's grip on a started request. Copyable; a default handle refers to nothing.
// It may outlive the request and the client: it then does nothing.
class HttpRequestHandle {
public:
    HttpRequestHandle() = default;
    explicit HttpRequestHandle(std::weak_ptr<detail::HttpRequestState> state)
        : _state(std::move(state)) {}

    // Stops the request. Its callback still runs once, at the next Poll, with a result whose
    // `cancelled` is set (a download leaves no file). No effect on a request that has ended,
    // even when its callback has yet to run in the same Poll.
    void Cancel() const;
    // True from the start until the callback has begun to run.
    bool IsPending() const;

private:
    std::weak_ptr<detail::HttpRequestState> _state;
};

namespace detail {
// A client's record of one started request: the callback, owed exactly once, and the state its
// handles share (the ticket holds the state; handles only look at it).
class RequestTicket {
public:
    explicit RequestTicket(HttpCallback callback)
        : _callback(std::move(callback)), _state(std::make_shared<HttpRequestState>()) {}
    RequestTicket(RequestTicket&&) = default;
    RequestTicket& operator=(RequestTicket&&) = default;
    RequestTicket(const RequestTicket&) = delete;
    RequestTicket& operator=(const RequestTicket&) = delete;

    HttpRequestHandle Handle() const { return HttpRequestHandle(_state); }
    bool CancelRequested() const { return _state->cancelRequested; }
    // Runs the callback, the first time only.
    void Complete(HttpResult result);

private:
    HttpCallback _callback;
    std::shared_ptr<HttpRequestState> _state;
};

// A request a client has finished with, waiting for its callback.
struct EndedRequest {
    RequestTicket ticket;
    HttpResult result;
};

// Runs the callbacks in order. Clients call it last in Poll, once their own lists are settled,
// since a callback may start or cancel requests.
void CompleteAll(std::vector<EndedRequest> ended);
}  // namespace detail

}  // namespace engine
