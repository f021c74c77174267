#include "src/cardhunter/ComboDetail.h"
#include "src/base/AppConfig.h"
#include "src/net/APIHandler.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"
#include "engine/formats/PercentEncoding.h"
#include "engine/log/Log.h"

#include <utility>

namespace game {

void APIHandler::GetStoreForCovers(
    const std::string& timeStamp,
    std::function<void(bool, int timestamp, int freeTime, std::vector<ComboDetail>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = AppConfig::Instance();
    if (!config || !nativeAPIHandler) {
        engine::Log::Error("APIHandler", "GetStoreForCovers: no configuration");
        return callback(false, 0, 0, {});
    }
    nativeAPIHandler->Get(
        config->storeUrl + "?p=" + engine::PercentEncode(timeStamp) + "&l=5&type=covers", "application/json",
        GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, 0, 0, {});
            HandleReply<CoversStoreResponse>(*self, 
                std::move(text), {},
                [callback](CoversStoreResponse& reply) {
                    callback(true, static_cast<int>(reply.timestamp), reply.data.freeTime, std::move(reply.data.combo));
                },
                [callback](bool, const CoversStoreResponse&) { callback(false, 0, 0, {}); });
        });
}

}  // namespace game
