/*
 * Fetches the showcase and vault lists, the details of a card's back and the showcase and vault
 * counts with GET requests. Each public method gets its client from Client, and the reply text
 * later goes through HandleReply, which leads to either the success or the failure callback.
 * Without a client the callback gets false at once, before the method returns.
 */
#include "src/core/cards/CardsAPI.h"

#include "src/base/AppConfig.h"
#include "src/core/cards/CardListReply.h"
#include "src/model/CardBackDetail.h"
#include "src/net/ReplyPresets.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"
#include "engine/formats/PercentEncoding.h"

#include <utility>

namespace game {

namespace {

// One page of the showcase or the vault, with the search keyword; api is the checked client.
void InventoryList(APIHandler* api, const char* list, int page, const std::string& keyword,
                   CardsAPI::CardListCallback callback) {
    // Calling an empty std::function throws, so a missing callback becomes one that takes any
    // arguments and does nothing.
    if (!callback) callback = [](auto&&...) {};
    // Nothing was sent, so isTimeout is false here. A client that disappears while the request is
    // under way is reported by CardListReply with isTimeout true.
    if (!api) return callback(false, {}, false);
    // Encoding keeps the keyword inside its own parameter: page 2 with "a&b" ends in
    // "?p=2&l=60&keyword=a%26b", where a bare & would start another parameter.
    const std::string url = detail::InventoryCards(*AppConfig::Instance(), list) + "?p=" + std::to_string(page) +
                            "&l=60&keyword=" + engine::PercentEncode(keyword);
    api->nativeAPIHandler->Get(url, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
                               detail::CardListReply(*api, NO_CLOCK, std::move(callback)));
}

}  // namespace

void CardsAPI::GetAllShowcaseCards(int page, const std::string& keyword, CardListCallback callback) {
    InventoryList(Client("GetAllShowcaseCards"), "showcase", page, keyword, std::move(callback));
}

void CardsAPI::GetAllKeepsafeCards(int page, const std::string& keyword, CardListCallback callback) {
    InventoryList(Client("GetAllKeepsafeCards"), "keepsafe", page, keyword, std::move(callback));
}

void CardsAPI::GetCardBackDetail(const std::string& card_meta_id,
                                 std::function<void(bool, std::optional<CardBackDetail>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetCardBackDetail");
    if (!api) return callback(false, std::nullopt);
    const std::string url =
        Config().remoteConfigURLForCardBack + "/api/cardback/details?cardId=" + engine::PercentEncode(card_meta_id);
    api->nativeAPIHandler->Get(
        url, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
            // The client may be gone when the reply comes. The Ref shows that, and the caller
            // still gets an answer.
            if (!self) return callback(false, std::nullopt);
            // The callback is copied into both handlers, since either one may have to answer. The
            // timeout flag is dropped because this callback has no place for it.
            HandleReply<CardBackDetailResponse>(
                *self, std::move(text), {.clockFromEveryReply = true, .alertOnlyOn401 = true},
                [callback](CardBackDetailResponse& reply) { callback(true, std::move(reply.data)); },
                [callback](bool, const CardBackDetailResponse&) { callback(false, std::nullopt); });
        });
}

void CardsAPI::GetUserShowcaseKeepsafeCount(std::function<void(bool, std::optional<ShowCaseKeepSafeData>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetUserShowcaseKeepsafeCount");
    if (!api) return callback(false, std::nullopt);
    // The counts use userInventoryURL, while the lists build on
    // remoteConfigURLForPurchaseWithCoin, so changing one setting does not move both.
    api->nativeAPIHandler->Get(
        Config().userInventoryURL + "/user-inventory/showcase-keepsafe-count", APIHandler::JSON_CONTENT_TYPE,
        api->GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, std::nullopt);
            HandleReply<ShowCaseKeepSafeDataResponse>(
                *self, std::move(text), {.mainThreadHop = true},
                [callback](ShowCaseKeepSafeDataResponse& reply) { callback(true, reply.data); },
                [callback](bool, const ShowCaseKeepSafeDataResponse&) { callback(false, std::nullopt); });
        });
}

}  // namespace game
