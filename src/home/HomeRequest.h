#pragma once

#include "src/net/APIHandler.h"
#include "src/net/SignedRequest.h"

#include <functional>
#include <string>
#include <utility>

namespace game {

// One request of the home family: its verb, address, body text (signed; "" for none) and its
// departures from the standard reply handling.
struct HomeRequest {
    using Verb = detail::RequestVerb;
    Verb verb = Verb::Get;
    std::string url;
    std::string body;
    APIHandler::ReplyOptions options;
};

// A reply read at the next drain of the main-thread queue.
inline APIHandler::ReplyOptions QueuedReply() {
    APIHandler::ReplyOptions options;
    options.mainThreadHop = true;
    return options;
}

// The same for the achievement and quest requests, which leave the server clock alone.
inline APIHandler::ReplyOptions QueuedReplyWithoutClock() {
    APIHandler::ReplyOptions options = QueuedReply();
    options.setsClock = false;
    return options;
}

// Sends the request with the generic header set and hands the reply to exactly one of the two
// callbacks, once; onFailure gets isTimeout.
template <typename Reply>
void SendHomeRequest(APIHandler& api, HomeRequest request, std::function<void(Reply&)> onSuccess,
                     std::function<void(bool isTimeout)> onFailure) {
    if (!api.nativeAPIHandler) return onFailure(true);
    detail::SendSignedRequest<Reply>(api, request.verb, request.url, request.body, request.options, std::move(onSuccess),
                                     [onFailure](bool isTimeout, const Reply&) { onFailure(isTimeout); });
}

}  // namespace game
