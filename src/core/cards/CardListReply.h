#pragma once

#include "src/base/AppConfig.h"
#include "src/core/cards/CardsAPI.h"
#include "src/model/Card.h"
#include "src/model/FilterBody.h"
#include "src/net/APIHandler.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"

#include <string>
#include <utility>

namespace game::detail {

// The address of the user's showcase or vault ("showcase", "keepsafe") cards.
inline std::string InventoryCards(const AppConfig& config, const char* list) {
    return config.remoteConfigURLForPurchaseWithCoin + "/user-inventory/" + list + "/cards";
}

// The user-card lists send the duplicates sort as a filter too.
inline void MarkDuplicates(FilterBody& filterBody) {
    if (filterBody.attributes.sortBy == FilterBody::DUPLICATES_SORT) filterBody.attributes.filterBy = 1;
}

// The reply handler of the card lists: (true, data, false) on success, (false, none,
// isTimeout) otherwise.
inline APIHandlerNativeAndroid::ResponseData CardListReply(APIHandler& api, APIHandler::ReplyOptions options,
                                                           CardsAPI::CardListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    return [self = engine::Ref<APIHandler>(&api), options, callback = std::move(callback)](std::string text) {
        if (!self) return callback(false, {}, true);
        HandleReply<UserCardResponse>(*self, 
            std::move(text), options, [callback](UserCardResponse& reply) { callback(true, std::move(reply.data), false); },
            [callback](bool isTimeout, const UserCardResponse&) { callback(false, {}, isTimeout); });
    };
}

// The same for the lists that echo the request's keyword on success.
inline APIHandlerNativeAndroid::ResponseData KeywordCardListReply(APIHandler& api, APIHandler::ReplyOptions options,
                                                                  std::string keyword,
                                                                  CardsAPI::KeywordCardListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    return CardListReply(api, options,
                         [keyword = std::move(keyword), callback = std::move(callback)](bool ok, std::vector<Card> cards,
                                                                                        bool isTimeout) {
                             callback(ok, ok ? keyword : std::string(), std::move(cards), isTimeout);
                         });
}

}  // namespace game::detail
