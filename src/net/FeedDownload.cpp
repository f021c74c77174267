#include "src/net/APIHandler.h"

#include "src/net/APIHandlerNativeAndroid.h"

#include "engine/net/HttpTypes.h"

#include <utility>

namespace game {

namespace {
// A feed page is some tens of kilobytes; anything far larger is no feed page.
constexpr std::uint64_t MAX_FEED_BYTES = 4ull << 20;
}  // namespace

void APIHandler::GetNewsFeed(const std::string& url, TextCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    engine::HttpRequest request;
    request.url = url;
    request.followRedirects = true;
    request.maxReplyBytes = MAX_FEED_BYTES;
    Transport().Send(std::move(request), [callback = std::move(callback)](engine::HttpResult result) {
        const bool ok = result.replyReceived && engine::IsSuccessStatus(result.status);
        callback(ok, ok ? std::move(result.text) : std::string());
    });
}

}  // namespace game
