/*
 * Requests the store's covers and unpacks the reply into a time stamp, the free-cover time and the
 * list of combos. A missing client, a handler gone before the answer and a refused reply all end
 * the same way: false, two zeros and an empty list.
 */
#include "src/cardhunter/CardHunterAPI.h"

#include "src/cardhunter/records/CoversStoreData.h"
#include "src/base/AppConfig.h"
#include "src/net/APIHandler.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"
#include "engine/formats/PercentEncoding.h"

#include <utility>

namespace game {

void CardHunterAPI::GetStoreForCovers(
    const std::string& timeStamp,
    std::function<void(bool, int timestamp, int freeTime, std::vector<ComboDetail>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetStoreForCovers");
    if (!api) return callback(false, 0, 0, {});
    api->nativeAPIHandler->Get(
        Config().storeUrl + "?p=" + engine::PercentEncode(timeStamp) + "&l=5&type=covers", APIHandler::JSON_CONTENT_TYPE,
        api->GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
            // The handler can be destroyed while the request is in flight, and HandleReply needs
            // it by reference, so it is tested first.
            if (!self) return callback(false, 0, 0, {});
            HandleReply<CoversStoreResponse>(*self, 
                std::move(text), {},
                [callback](CoversStoreResponse& reply) {
                    // The combos are moved out of the reply, which is not used again after this
                    // call.
                    callback(true, static_cast<int>(reply.timestamp), reply.data.freeTime, std::move(reply.data.combo));
                },
                [callback](bool, const CoversStoreResponse&) { callback(false, 0, 0, {}); });
        });
}

}  // namespace game
