/*
 * Builds the banner request and the request that deletes a private chat's history, and sends both
 * through the REST client's native handler. Each operation first obtains the client and gives up
 * at once without it, answering false to a callback that was given. Replies come later, so the
 * banner handler holds a Ref to the client and checks it before parsing.
 */
#include "src/core/HubAPI.h"

#include "src/base/AppConfig.h"
#include "src/base/JsonRecord.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/model/BannerDetailsModel.h"
#include "src/net/APIHandler.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"
#include "engine/formats/PercentEncoding.h"
#include "engine/log/Log.h"

#include <utility>

// The operations the hub calls itself: the banners of the launch downloads and the deletion of
// a private chat's history.
namespace game {

void HubAPI::GetBannersData(const std::string& type,
                                std::function<void(bool, std::vector<BannerDetailsModel>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetBannersData");
    if (!api) return callback(false, {});
    const AppConfig* config = &Config();
    // The login banners are fetched before any login token exists.
    const EHeaderType headers = type == "login" ? EHeaderType::Basic : EHeaderType::Generic;
    api->nativeAPIHandler->Get(
        config->remoteConfigURLForBanners + "?type=" + engine::PercentEncode(type), APIHandler::JSON_CONTENT_TYPE,
        api->GetHeaders(headers, ""), [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
            // HandleReply needs the client itself, so a reply that arrives after it is gone counts
            // as a failure.
            if (!self) return callback(false, {});
            HandleReply<BannersResponseModel>(*self, 
                std::move(text), {}, [callback](BannersResponseModel& reply) { callback(true, std::move(reply.data)); },
                [callback](bool, const BannersResponseModel&) { callback(false, {}); });
        });
}

void HubAPI::DeleteUserhistory(const std::string& userId, APIHandler::BoolCallback callback) {
    APIHandler* api = Client("DeleteUserhistory");
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (!api || !user) {
        engine::Log::Error("APIHandler", "DeleteUserhistory: no configuration or user");
        if (callback) callback(false);
        return;
    }
    // Both ids become path segments before the URL is built, and either one failing stops the
    // request. For ids 17 and 42 the configured address is followed by 17/42, the user's own id
    // first.
    const auto own = PathSegment("DeleteUserhistory", user->user_id);
    const auto partner = PathSegment("DeleteUserhistory", userId);
    if (!own || !partner) {
        if (callback) callback(false);
        return;
    }
    const std::string url = Config().GetChatHistoryPrivate + *own + "/" + *partner;
    const auto headers = api->GetHeaders(EHeaderType::Generic, "");
    if (!callback) {
        api->nativeAPIHandler->Delete(url, "", APIHandler::JSON_CONTENT_TYPE, headers, [](std::string) {});
        return;
    }
    api->nativeAPIHandler->Delete(url, "", APIHandler::JSON_CONTENT_TYPE, headers, api->BoolReply({}, std::move(callback)));
}

}  // namespace game
