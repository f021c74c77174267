#include "engine/net/HttpRequestHandle.h"

namespace engine {

void HttpRequestHandle::Cancel() const {
    if (auto state = _state.lock(); state && !state->finished) state->cancelRequested = true;
}

bool HttpRequestHandle::IsPending() const {
    auto state = _state.lock();
    return state && !state->finished;
}

namespace detail {

void RequestTicket::Complete(HttpResult result) {
    if (_state->finished) return;
    _state->finished = true;
    // Moved out first: the callback may drop the last owner of this ticket.
    HttpCallback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(std::move(result));
}

void CompleteAll(std::vector<EndedRequest> ended) {
    for (EndedRequest& entry : ended) entry.ticket.Complete(std::move(entry.result));
}

}  // namespace detail

}  // namespace engine
