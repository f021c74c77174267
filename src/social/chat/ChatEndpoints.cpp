#include "src/base/AppConfig.h"
#include "src/core/GameServices.h"
#include "src/net/APIHandler.h"
#include "src/social/chat/ChatFlagBody.h"
#include "src/social/chat/ChatModel.h"
#include "src/social/chat/PushNotificationModel.h"
#include "src/social/net/SocialReply.h"

#include "engine/formats/PercentEncoding.h"

#include <utility>

// The chat operations: histories, chat partners, the partner push and the flag list.
namespace game {

namespace {

// "own/partner" with each id encoded on its own; any other text encoded whole.
std::string PairPath(const std::string& usersId) {
    const auto slash = usersId.find('/');
    if (slash == std::string::npos) return engine::PercentEncode(usersId);
    return engine::PercentEncode(usersId.substr(0, slash)) + "/" + engine::PercentEncode(usersId.substr(slash + 1));
}

constexpr APIHandler::ReplyOptions HISTORY_OPTIONS{.clockFromEveryReply = true};

}  // namespace

void APIHandler::GetPrivateChatHistory(const std::string& usersId, ChatHistoryCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetPrivateChatHistory");
    if (!config || !nativeAPIHandler) return callback(false, std::nullopt);
    nativeAPIHandler->Get(config->GetChatHistoryPrivate + PairPath(usersId), JSON_CONTENT_TYPE,
                          GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<ChatChistory>(
                              *this, HISTORY_OPTIONS, [callback](ChatChistory& reply) { callback(true, std::move(reply)); },
                              [callback] { callback(false, std::nullopt); }));
}

void APIHandler::GetForumChatHistory(const std::string& groupId, ChatHistoryCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetForumChatHistory");
    if (!config || !nativeAPIHandler) return callback(false, std::nullopt);
    nativeAPIHandler->Get(config->GetChatHistoryPublic + engine::PercentEncode(groupId), JSON_CONTENT_TYPE,
                          GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<ChatChistory>(
                              *this, HISTORY_OPTIONS, [callback](ChatChistory& reply) { callback(true, std::move(reply)); },
                              [callback] { callback(false, std::nullopt); }));
}

void APIHandler::GetFriendsList(const std::string& groupId,
                                std::function<void(bool, std::optional<Friendshistory>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetFriendsList");
    if (!config || !nativeAPIHandler) return callback(false, std::nullopt);
    nativeAPIHandler->Get(
        config->GetFriendsList + engine::PercentEncode(groupId), JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
        social::ReplyTo<Friendshistory>(
            *this, HISTORY_OPTIONS, [callback](Friendshistory& reply) { callback(true, std::move(reply)); },
            [callback] { callback(false, std::nullopt); }));
}

void APIHandler::SendpushTouser(bool isAsync, const PushNotificationModel& model) {
    const AppConfig* config = ConfigFor("SendpushTouser");
    if (!config || !nativeAPIHandler) return;
    const std::string body = ToJsonText(model);
    nativeAPIHandler->Post(config->SendPushNotification, body, JSON_CONTENT_TYPE,
                           GetHeaders(EHeaderType::Generic, body), isAsync, [](std::string) {});
}

void APIHandler::GetFlaggedMessagesList(const std::string& channel_name,
                                        std::function<void(bool, std::vector<ChatFlagBody>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetFlaggedMessagesList");
    if (!config || !nativeAPIHandler) return callback(false, {});
    nativeAPIHandler->Get(config->GetFlaggedMessages + engine::PercentEncode(channel_name), JSON_CONTENT_TYPE,
                          GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<FlaggedMessageResponse>(
                              *this, {},
                              [callback](FlaggedMessageResponse& reply) { callback(true, std::move(reply.data)); },
                              [callback] { callback(false, {}); }));
}

void APIHandler::FlagMessage(bool isAsync, const ChatFlagBody& flagBody, BoolCallback callback) {
    if (!callback) callback = [](bool) {};
    const AppConfig* config = ConfigFor("FlagMessage");
    if (!config || !nativeAPIHandler) return callback(false);
    const std::string body = ToJsonText(flagBody);
    nativeAPIHandler->Post(config->PostChatFlag, body, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, body),
                           isAsync, BoolReply({.setsClock = false}, std::move(callback)));
}

}  // namespace game
