#include "src/market/MarketRequest.h"

#include "engine/formats/PercentEncoding.h"
#include "engine/log/Log.h"

#include <exception>
#include <utility>

namespace game::detail {

std::optional<std::string> MarketSegment(const std::string& text) {
    if (text.empty() || text == "." || text == "..") return std::nullopt;
    return engine::PercentEncode(text);
}

void SetClockQuietly(APIHandler& api, const std::string& timestamp) {
    try {
        api.SetCurrentTimestamp(timestamp);
    } catch (const std::exception&) {
        engine::Log::Error("APIHandler", "a reply time stamp that is no number: the clock stays");
    }
}

void SendDoneRequest(APIHandler& api, MarketVerb verb, const std::string& url, const std::string& body,
                     std::function<void(bool, bool)> callback, bool clockAfterCallback) {
    APIHandler::ReplyOptions options;
    options.setsClock = false;
    SendMarketRequest<BaseResponse>(
        api, verb, url, body, options,
        [callback, clockAfterCallback, self = engine::Ref<APIHandler>(&api)](BaseResponse& reply) {
            if (!clockAfterCallback && self) SetClockQuietly(*self, reply.timestamp);
            callback(true, false);
            if (clockAfterCallback && self) SetClockQuietly(*self, reply.timestamp);
        },
        [callback](bool isTimeout, const BaseResponse&) { callback(false, isTimeout); });
}

}  // namespace game::detail
