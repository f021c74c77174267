#pragma once

#include "src/net/APIHandler.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <utility>

namespace game {

// One request of the home family: its verb, address, body text (signed; "" for none) and its
// departures from the standard reply handling.
struct HomeRequest {
    enum class Verb { Get, Post, Put };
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
    auto onReply = [self = engine::Ref<APIHandler>(&api), options = request.options, onSuccess = std::move(onSuccess),
                    onFailure](std::string text) {
        if (!self) return onFailure(true);
        HandleReply<Reply>(*self, std::move(text), options, onSuccess,
                                 [onFailure](bool isTimeout, const Reply&) { onFailure(isTimeout); });
    };
    const auto headers = api.GetHeaders(EHeaderType::Generic, request.body);
    switch (request.verb) {
        case HomeRequest::Verb::Get:
            api.nativeAPIHandler->Get(request.url, APIHandler::JSON_CONTENT_TYPE, headers, std::move(onReply));
            break;
        case HomeRequest::Verb::Post:
            api.nativeAPIHandler->Post(request.url, request.body, APIHandler::JSON_CONTENT_TYPE, headers, true,
                                       std::move(onReply));
            break;
        case HomeRequest::Verb::Put:
            api.nativeAPIHandler->Put(request.url, request.body, APIHandler::JSON_CONTENT_TYPE, headers, true,
                                      std::move(onReply));
            break;
    }
}

}  // namespace game
