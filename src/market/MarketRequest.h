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

// How an operation's success moves the server clock, and whether its 426 offers the update page.
struct MarketReply {
    enum class Clock { BeforeCallback, AfterCallback, Unchanged };
    Clock clock = Clock::BeforeCallback;
    bool updateLinkOn426 = true;
};
// Sets the clock from a success's time stamp when reply says so at moment.
void MoveClock(const engine::Ref<APIHandler>& api, MarketReply reply, MarketReply::Clock moment, const std::string& timestamp);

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

// The shared reply handling's options for reply; the clock is moved by the market requests
// themselves, once the reply proved whole.
APIHandler::ReplyOptions OptionsFor(MarketReply reply);

// A request whose callback takes (success, data, isTimeout). A success without the data it
// needs fails as a broken reply. With the clock after the callback, the callback still sees
// the previous clock.
template <typename Reply, typename Data>
void SendDataRequest(APIHandler& api, MarketVerb verb, const std::string& url, const std::string& body,
                     std::function<void(bool, Data, bool)> callback, MarketReply handling = {}) {
    SendMarketRequest<Reply>(
        api, verb, url, body, OptionsFor(handling),
        [callback, handling, url, self = engine::Ref<APIHandler>(&api)](Reply& reply) {
            std::optional<Data> data = TakeData(reply.data);
            if (!data) {
                engine::Log::Error("APIHandler", url + ": a success without data");
                return callback(false, Data{}, true);
            }
            MoveClock(self, handling, MarketReply::Clock::BeforeCallback, reply.timestamp);
            callback(true, std::move(*data), false);
            MoveClock(self, handling, MarketReply::Clock::AfterCallback, reply.timestamp);
        },
        [callback](bool isTimeout, const Reply&) { callback(false, Data{}, isTimeout); });
}

// A request whose reply is only a status: (success, isTimeout).
void SendDoneRequest(APIHandler& api, MarketVerb verb, const std::string& url, const std::string& body,
                     std::function<void(bool, bool)> callback, MarketReply handling = {});

}  // namespace game::detail
