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

void APIHandler::GetBannersData(const std::string& type,
                                std::function<void(bool, std::vector<BannerDetailsModel>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetBannersData");
    if (!config || !nativeAPIHandler) return callback(false, {});
    // The login banners are fetched before any login token exists.
    const EHeaderType headers = type == "login" ? EHeaderType::Basic : EHeaderType::Generic;
    nativeAPIHandler->Get(
        config->remoteConfigURLForBanners + "?type=" + engine::PercentEncode(type), JSON_CONTENT_TYPE,
        GetHeaders(headers, ""), [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, {});
            HandleReply<BannersResponseModel>(*self, 
                std::move(text), {}, [callback](BannersResponseModel& reply) { callback(true, std::move(reply.data)); },
                [callback](bool, const BannersResponseModel&) { callback(false, {}); });
        });
}

void APIHandler::DeleteUserhistory(const std::string& userId, BoolCallback callback) {
    const AppConfig* config = AppConfig::Instance();
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (!config || !nativeAPIHandler || !user) {
        engine::Log::Error("APIHandler", "DeleteUserhistory: no configuration or user");
        if (callback) callback(false);
        return;
    }
    const std::string url = config->GetChatHistoryPrivate + engine::PercentEncode(user->user_id) +
                            "/" + engine::PercentEncode(userId);
    if (!callback) {
        nativeAPIHandler->Delete(url, "", "application/json", GetHeaders(EHeaderType::Generic, ""), [](std::string) {});
        return;
    }
    nativeAPIHandler->Delete(url, "", "application/json", GetHeaders(EHeaderType::Generic, ""),
                             BoolReply({}, std::move(callback)));
}

}  // namespace game
