/*
 * Sends market requests that need only a success flag, and holds the helpers that encode path
 * segments and move the server clock. The clock moves here rather than in the shared reply
 * handling, so an operation can choose the moment.
 */
#include "src/market/MarketRequest.h"

#include "engine/formats/PercentEncoding.h"
#include "engine/log/Log.h"

#include <exception>
#include <utility>

namespace game::detail {

std::optional<std::string> MarketSegment(const std::string& text) {
    // Percent encoding leaves dots as they are, so "." and ".." would still act as path steps.
    if (text.empty() || text == "." || text == "..") return std::nullopt;
    return engine::PercentEncode(text);
}

void SetClockQuietly(APIHandler& api, const std::string& timestamp) {
    // A bad time stamp must not turn a successful reply into a failure, so the exception ends
    // here.
    try {
        api.SetCurrentTimestamp(timestamp);
    } catch (const std::exception&) {
        engine::Log::Error("APIHandler", "a reply time stamp that is no number: the clock stays");
    }
}

void MoveClock(const engine::Ref<APIHandler>& api, MarketReply reply, MarketReply::Clock moment, const std::string& timestamp) {
    if (api && reply.clock == moment) SetClockQuietly(*api, timestamp);
}

APIHandler::ReplyOptions OptionsFor(MarketReply reply) {
    APIHandler::ReplyOptions options;
    options.setsClock = false;
    options.updateLinkOn426 = reply.updateLinkOn426;
    return options;
}

void SendDoneRequest(APIHandler& api, MarketVerb verb, const std::string& url, const std::string& body,
                     std::function<void(bool, bool)> callback, MarketReply handling) {
    SendMarketRequest<BaseResponse>(
        api, verb, url, body, OptionsFor(handling),
        [callback, handling, self = engine::Ref<APIHandler>(&api)](BaseResponse& reply) {
            // At most one of the two moves acts, as handling names a single moment; the reference
            // is tested again after the callback, which may have ended the API object.
            MoveClock(self, handling, MarketReply::Clock::BeforeCallback, reply.timestamp);
            callback(true, false);
            MoveClock(self, handling, MarketReply::Clock::AfterCallback, reply.timestamp);
        },
        [callback](bool isTimeout, const BaseResponse&) { callback(false, isTimeout); });
}

}  // namespace game::detail
