#pragma once

#include "src/net/APIHandler.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"
#include "engine/log/Log.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game::detail {

enum class MarketVerb { Get, Post, Put, Delete };

// The percent-encoded path segment, else nothing for an empty, "." or ".." text, which must
// never reach a URL.
std::optional<std::string> MarketSegment(const std::string& text);
// Callbacks may be left out; each still runs once.
template <typename Callback>
Callback OrNothing(Callback callback) {
    if (!callback) callback = [](auto&&...) {};
    return callback;
}

// The encoded segments, else nothing after one line naming the operation.
template <typename... Texts>
std::optional<std::array<std::string, sizeof...(Texts)>> Segments(const char* group, const char* operation, const Texts&... texts) {
    std::array<std::optional<std::string>, sizeof...(Texts)> encoded{MarketSegment(texts)...};
    std::array<std::string, sizeof...(Texts)> segments;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (!encoded[i]) {
            engine::Log::Error(group, std::string(operation) + ": an id that cannot be a path segment");
            return std::nullopt;
        }
        segments[i] = std::move(*encoded[i]);
    }
    return segments;
}

// Sets the server clock from a reply's time stamp; a text that is no number leaves it and logs.
void SetClockQuietly(APIHandler& api, const std::string& timestamp);

// Sends one trade or auction request with the JSON content type, signed over its body with
// the Generic header set, and hands the reply to the shared reply handling; a REST client gone
// before the reply fails it as a time-out.
template <typename Reply>
void SendMarketRequest(APIHandler& api, MarketVerb verb, const std::string& url, const std::string& body,
                       APIHandler::ReplyOptions options, std::function<void(Reply&)> onSuccess,
                       std::function<void(bool isTimeout, const Reply& reply)> onFailure) {
    auto handle = [self = engine::Ref<APIHandler>(&api), options, onSuccess = std::move(onSuccess),
                   onFailure = std::move(onFailure)](std::string text) {
        if (!self) return onFailure(true, Reply{});
        HandleReply<Reply>(*self, std::move(text), options, onSuccess, onFailure);
    };
    auto headers = api.GetHeaders(EHeaderType::Generic, body);
    auto& transport = *api.nativeAPIHandler;
    const std::string type = APIHandler::JSON_CONTENT_TYPE;
    switch (verb) {
        case MarketVerb::Get: return transport.Get(url, type, headers, std::move(handle));
        case MarketVerb::Post: return transport.Post(url, body, type, headers, true, std::move(handle));
        case MarketVerb::Put: return transport.Put(url, body, type, headers, true, std::move(handle));
        case MarketVerb::Delete: return transport.Delete(url, body, type, headers, std::move(handle));
    }
}

// The data of a reply record: its optional record, or its list (a missing list reads empty).
template <typename T>
std::optional<T> TakeData(std::optional<T>& data) {
    return std::move(data);
}
template <typename T>
std::optional<std::vector<T>> TakeData(std::vector<T>& data) {
    return std::move(data);
}

// A request whose callback takes (success, data, isTimeout). A success without the data it
// needs fails as a broken reply. With clockAfterCallback the server clock moves only after the
// callback has run, so the callback still sees the previous clock.
template <typename Reply, typename Data>
void SendDataRequest(APIHandler& api, MarketVerb verb, const std::string& url, const std::string& body,
                     std::function<void(bool, Data, bool)> callback, bool clockAfterCallback = false) {
    APIHandler::ReplyOptions options;
    options.setsClock = false;  // set below, once the reply proved whole
    SendMarketRequest<Reply>(
        api, verb, url, body, options,
        [callback, clockAfterCallback, url, self = engine::Ref<APIHandler>(&api)](Reply& reply) {
            std::optional<Data> data = TakeData(reply.data);
            if (!data) {
                engine::Log::Error("APIHandler", url + ": a success without data");
                return callback(false, Data{}, true);
            }
            if (!clockAfterCallback && self) SetClockQuietly(*self, reply.timestamp);
            callback(true, std::move(*data), false);
            if (clockAfterCallback && self) SetClockQuietly(*self, reply.timestamp);
        },
        [callback](bool isTimeout, const Reply&) { callback(false, Data{}, isTimeout); });
}

// A request whose reply is only a status: (success, isTimeout).
void SendDoneRequest(APIHandler& api, MarketVerb verb, const std::string& url, const std::string& body,
                     std::function<void(bool, bool)> callback, bool clockAfterCallback = false);

}  // namespace game::detail
