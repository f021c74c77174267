/*
 * Builds and sends the chat requests: GET for histories, partners and flagged messages, POST for
 * the push and for a flag. Each GET fetches the client, encodes the caller's text as a path
 * segment, appends it to the configured address and turns the reply into a typed record for the
 * callback. A missing client or a refused segment is reported at once, so a callback can run
 * before the call returns and callers must be ready for that.
 */
#include "src/social/chat/ChatAPI.h"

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

// "own/partner" with each id encoded on its own; any other text encoded whole. Nothing when a
// segment is refused.
std::optional<std::string> PairPath(const std::string& usersId) {
    // Only the first slash separates: "12/34" gives "12" and "34", while "a/b/c" gives "a" and
    // "b/c", the latter encoded as one segment. The separator is put back after the encoding, so
    // it still divides the path.
    const auto slash = usersId.find('/');
    if (slash == std::string::npos) return EndpointGroup::PathSegment("GetPrivateChatHistory", usersId);
    const auto own = EndpointGroup::PathSegment("GetPrivateChatHistory", usersId.substr(0, slash));
    const auto partner = EndpointGroup::PathSegment("GetPrivateChatHistory", usersId.substr(slash + 1));
    // Half a pair would address something else, so one refused id refuses the whole path.
    if (!own || !partner) return std::nullopt;
    return *own + "/" + *partner;
}

// Shared by both histories and the partner list; the flagged messages are fetched with the default
// options.
constexpr APIHandler::ReplyOptions HISTORY_OPTIONS{.clockFromEveryReply = true};

}  // namespace

void ChatAPI::GetPrivateChatHistory(const std::string& usersId, ChatHistoryCallback callback) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing
    // and the paths below need no check.
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetPrivateChatHistory");
    if (!api) return callback(false, std::nullopt);
    const auto pair = PairPath(usersId);
    if (!pair) return callback(false, std::nullopt);
    // Both lambdas keep their own copy of the callback, because the reply can come after this
    // function has returned. Success moves the record out of the reply, which is therefore spent
    // afterwards.
    api->nativeAPIHandler->Get(Config().GetChatHistoryPrivate + *pair, APIHandler::JSON_CONTENT_TYPE,
                          api->GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<ChatChistory>(
                              *api, HISTORY_OPTIONS, [callback](ChatChistory& reply) { callback(true, std::move(reply)); },
                              [callback] { callback(false, std::nullopt); }));
}

void ChatAPI::GetForumChatHistory(const std::string& groupId, ChatHistoryCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetForumChatHistory");
    if (!api) return callback(false, std::nullopt);
    const AppConfig* config = &Config();
    // The id is encoded before anything is sent; a refused one ends in the same false and nullopt
    // as a failed request.
    const auto group = PathSegment("GetForumChatHistory", groupId);
    if (!group) return callback(false, std::nullopt);
    api->nativeAPIHandler->Get(config->GetChatHistoryPublic + *group, APIHandler::JSON_CONTENT_TYPE,
                          api->GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<ChatChistory>(
                              *api, HISTORY_OPTIONS, [callback](ChatChistory& reply) { callback(true, std::move(reply)); },
                              [callback] { callback(false, std::nullopt); }));
}

// ChatController passes its own user id as groupId: the list is that of the user's chat partners.
void ChatAPI::GetFriendsList(const std::string& groupId,
                                std::function<void(bool, std::optional<Friendshistory>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetFriendsList");
    if (!api) return callback(false, std::nullopt);
    const AppConfig* config = &Config();
    const auto group = PathSegment("GetFriendsList", groupId);
    if (!group) return callback(false, std::nullopt);
    api->nativeAPIHandler->Get(
        config->GetFriendsList + *group, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
        social::ReplyTo<Friendshistory>(
            *api, HISTORY_OPTIONS, [callback](Friendshistory& reply) { callback(true, std::move(reply)); },
            [callback] { callback(false, std::nullopt); }));
}

// Nothing is reported back: a missing client ends the call silently, and the reply text is thrown
// away.
void ChatAPI::SendpushTouser(bool isAsync, const PushNotificationModel& model) {
    APIHandler* api = Client("SendpushTouser");
    if (!api) return;
    const AppConfig* config = &Config();
    // Serialised once, because the headers are made from the body and must be given the very text
    // that is posted. The GET requests pass an empty text there instead.
    const std::string body = ToJsonText(model);
    api->nativeAPIHandler->Post(config->SendPushNotification, body, APIHandler::JSON_CONTENT_TYPE,
                           api->GetHeaders(EHeaderType::Generic, body), isAsync, [](std::string) {});
}

void ChatAPI::GetFlaggedMessagesList(const std::string& channel_name,
                                        std::function<void(bool, std::vector<ChatFlagBody>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetFlaggedMessagesList");
    // Failure also gives an empty list, so only the bool tells it from a channel without flagged
    // messages.
    if (!api) return callback(false, {});
    const AppConfig* config = &Config();
    const auto channel = PathSegment("GetFlaggedMessagesList", channel_name);
    if (!channel) return callback(false, {});
    // Only the data list of the reply is handed on, not the record around it.
    api->nativeAPIHandler->Get(config->GetFlaggedMessages + *channel, APIHandler::JSON_CONTENT_TYPE,
                          api->GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<FlaggedMessageResponse>(
                              *api, {},
                              [callback](FlaggedMessageResponse& reply) { callback(true, std::move(reply.data)); },
                              [callback] { callback(false, {}); }));
}

void ChatAPI::FlagMessage(bool isAsync, const ChatFlagBody& flagBody, APIHandler::BoolCallback callback) {
    // As with the GET requests, this lets the failure path and the reply call it unchecked.
    if (!callback) callback = [](bool) {};
    APIHandler* api = Client("FlagMessage");
    if (!api) return callback(false);
    const AppConfig* config = &Config();
    const std::string body = ToJsonText(flagBody);
    // The callback is moved, not copied, as this is its last use; the body is still needed for
    // both the post and its headers.
    api->nativeAPIHandler->Post(config->PostChatFlag, body, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, body),
                           isAsync, api->BoolReply({.setsClock = false}, std::move(callback)));
}

}  // namespace game
