#include "src/base/AppConfig.h"
#include "src/collection/CardListReply.h"
#include "src/model/CardBackDetail.h"
#include "src/net/APIHandler.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"
#include "engine/formats/PercentEncoding.h"

#include <utility>

namespace game {

namespace {

constexpr APIHandler::ReplyOptions NO_CLOCK{.setsClock = false};

std::string InventoryCards(const AppConfig& config, const char* list) {
    return config.remoteConfigURLForPurchaseWithCoin + "/user-inventory/" + list + "/cards";
}

// Puts a copy into (PUT) or takes it out of (DELETE) the showcase or the vault.
void InventoryWrite(APIHandler& api, const char* operation, bool put, const char* list, const std::string& card_id,
                    APIHandler::BoolCallback callback) {
    if (!callback) callback = [](bool) {};
    const AppConfig* config = APIHandler::ConfigFor(operation);
    if (!config || !api.nativeAPIHandler) return callback(false);
    const std::string url = InventoryCards(*config, list) + "/" + engine::PercentEncode(card_id);
    auto headers = api.GetHeaders(EHeaderType::Generic, "");
    auto reply = api.BoolReply(NO_CLOCK, std::move(callback));
    if (put) {
        api.nativeAPIHandler->Put(url, "", APIHandler::JSON_CONTENT_TYPE, headers, true, std::move(reply));
    } else {
        api.nativeAPIHandler->Delete(url, "", APIHandler::JSON_CONTENT_TYPE, headers, std::move(reply));
    }
}

// One page of the showcase or the vault, with the search keyword.
void InventoryList(APIHandler& api, const char* operation, const char* list, int page, const std::string& keyword,
                   APIHandler::CardListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = APIHandler::ConfigFor(operation);
    if (!config || !api.nativeAPIHandler) return callback(false, {}, false);
    const std::string url = InventoryCards(*config, list) + "?p=" + std::to_string(page) +
                            "&l=60&keyword=" + engine::PercentEncode(keyword);
    api.nativeAPIHandler->Get(url, APIHandler::JSON_CONTENT_TYPE, api.GetHeaders(EHeaderType::Generic, ""),
                              detail::CardListReply(api, NO_CLOCK, std::move(callback)));
}

}  // namespace

void APIHandler::AddKeepSafeUserCard(const std::string& card_id, BoolCallback callback) {
    InventoryWrite(*this, "AddKeepSafeUserCard", true, "keepsafe", card_id, std::move(callback));
}

void APIHandler::RemoveKeepSafeUserCard(const std::string& card_id, BoolCallback callback) {
    InventoryWrite(*this, "RemoveKeepSafeUserCard", false, "keepsafe", card_id, std::move(callback));
}

void APIHandler::AddShowcaseUserCard(const std::string& card_id, BoolCallback callback) {
    InventoryWrite(*this, "AddShowcaseUserCard", true, "showcase", card_id, std::move(callback));
}

void APIHandler::RemoveShowcaseUserCard(const std::string& card_id, BoolCallback callback) {
    InventoryWrite(*this, "RemoveShowcaseUserCard", false, "showcase", card_id, std::move(callback));
}

void APIHandler::GetAllShowcaseCards(int page, const std::string& keyword, CardListCallback callback) {
    InventoryList(*this, "GetAllShowcaseCards", "showcase", page, keyword, std::move(callback));
}

void APIHandler::GetOtherUserShowcaseCards(const std::string& user_id, CardListCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetOtherUserShowcaseCards");
    if (!config || !nativeAPIHandler) return callback(false, {}, false);
    const std::string url = config->remoteConfigURLForPurchaseWithCoin + "/user-inventory/showcase/user/" +
                            engine::PercentEncode(user_id) + "/cards";
    nativeAPIHandler->Get(url, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
                          detail::CardListReply(*this, NO_CLOCK, std::move(callback)));
}

void APIHandler::GetAllKeepsafeCards(int page, const std::string& keyword, CardListCallback callback) {
    InventoryList(*this, "GetAllKeepsafeCards", "keepsafe", page, keyword, std::move(callback));
}

void APIHandler::GetCardBackDetail(const std::string& card_meta_id,
                                   std::function<void(bool, std::optional<CardBackDetail>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetCardBackDetail");
    if (!config || !nativeAPIHandler) return callback(false, std::nullopt);
    const std::string url =
        config->remoteConfigURLForCardBack + "/api/cardback/details?cardId=" + engine::PercentEncode(card_meta_id);
    nativeAPIHandler->Get(
        url, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, std::nullopt);
            HandleReply<CardBackDetailResponse>(*self, 
                std::move(text), {.clockFromEveryReply = true, .alertOnlyOn401 = true},
                [callback](CardBackDetailResponse& reply) { callback(true, std::move(reply.data)); },
                [callback](bool, const CardBackDetailResponse&) { callback(false, std::nullopt); });
        });
}

void APIHandler::GetUserShowcaseKeepsafeCount(std::function<void(bool, std::optional<ShowCaseKeepSafeData>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetUserShowcaseKeepsafeCount");
    if (!config || !nativeAPIHandler) return callback(false, std::nullopt);
    nativeAPIHandler->Get(
        config->userInventoryURL + "/user-inventory/showcase-keepsafe-count", JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, std::nullopt);
            HandleReply<ShowCaseKeepSafeDataResponse>(*self, 
                std::move(text), {.mainThreadHop = true},
                [callback](ShowCaseKeepSafeDataResponse& reply) { callback(true, reply.data); },
                [callback](bool, const ShowCaseKeepSafeDataResponse&) { callback(false, std::nullopt); });
        });
}

}  // namespace game
