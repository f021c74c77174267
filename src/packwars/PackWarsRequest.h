#pragma once

#include "src/net/APIHandler.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace game::detail {

enum class PackWarsVerb { Get, Post, Put };

// The reply handling of this family: no isTimeout, the clock only where a caller asks, and the
// update link of a 426 per operation.
inline APIHandler::ReplyOptions PackWarsOptions(bool updateLinkOn426, bool clockFromEveryReply = false) {
    APIHandler::ReplyOptions options;
    options.setsClock = false;
    options.clockFromEveryReply = clockFromEveryReply;
    options.updateLinkOn426 = updateLinkOn426;
    return options;
}

// Sends one request signed over its body and hands the reply to the shared handling; onReply,
// when given, sees the raw text first. A client gone before the reply fails it.
template <typename Reply>
void SendPackWarsRequest(APIHandler& api, PackWarsVerb verb, const std::string& url, const std::string& body,
                         APIHandler::ReplyOptions options, std::function<void(Reply&)> onSuccess,
                         std::function<void(const Reply&)> onFailure,
                         std::function<void(const std::string&)> onReply = nullptr) {
    auto handle = [self = engine::Ref<APIHandler>(&api), options, onSuccess = std::move(onSuccess),
                   onFailure = std::move(onFailure), onReply = std::move(onReply)](std::string text) {
        if (!self) return onFailure(Reply{});
        if (onReply) onReply(text);
        HandleReply<Reply>(*self, std::move(text), options, onSuccess,
                           [onFailure](bool, const Reply& reply) { onFailure(reply); });
    };
    auto headers = api.GetHeaders(EHeaderType::Generic, body);
    auto& transport = *api.nativeAPIHandler;
    switch (verb) {
        case PackWarsVerb::Get: return transport.Get(url, "", headers, std::move(handle));
        case PackWarsVerb::Post:
            return transport.Post(url, body, APIHandler::JSON_CONTENT_TYPE, headers, true, std::move(handle));
        case PackWarsVerb::Put:
            return transport.Put(url, body, APIHandler::JSON_CONTENT_TYPE, headers, true, std::move(handle));
    }
}

// A battle id that can stand as a path segment: not empty, "." or "..".
inline bool IsBattleIdSegment(const std::string& id) { return !id.empty() && id != "." && id != ".."; }

}  // namespace game::detail
