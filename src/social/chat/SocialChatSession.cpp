/*
 * Ties one ChatController to the hub's chat service and to the frame loop. OptionsFor gathers
 * login, channel names and a screen query for the controller, and a frame hook then services the
 * connection. Outgoing calls are mostly forwarded, but forum messages and block notices are first
 * wrapped as ChatModel JSON carrying the sender's id, which receivers compare with the publisher.
 * ControllerOf finds the controller again through the service's current session.
 */
#include "src/social/chat/SocialChatSession.h"

#include "src/base/AppConfig.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/ScreenId.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/ChatService.h"
#include "src/social/chat/ChatModel.h"

#include "engine/core/World.h"

namespace game {

// The hook captures this, so it must not outlive the session; the _service subscription holds it.
// Without a World no hook is added, and Service() runs only when someone calls it.
SocialChatSession::SocialChatSession(ChatController::Options options) : chatController(std::move(options)) {
    if (engine::World::Exists())
        _service = engine::World::Current().AddFrameHook(engine::FramePhase::EarlyUpdate, [this] { Service(); });
}

// The cast yields null both when there is no session and when the session is of another type, so
// callers must check the result.
ChatController* SocialChatSession::ControllerOf() {
    auto* session = dynamic_cast<SocialChatSession*>(ChatService::Current().Session());
    return session ? &session->chatController : nullptr;
}

// The values fill ForumChannels by position, so they must follow its field order, where Collection
// is third and PackBattle last. That differs from SubscriptionOrder.
ForumChannels SocialChatSession::ChannelsOf() {
    const HubChatChannels& names = ChatService::Current().Channels();
    return {names.general, names.trade, names.collection, names.contest, names.cardHunter, names.packBattle};
}

// Without an AppConfig the connect settings keep their defaults. The per-user login replaces the
// configured one only if userId is the signed-in user and that user has a chat password.
ChatController::Options SocialChatSession::OptionsFor(const std::string& userId) {
    ChatController::Options options;
    if (const AppConfig* config = AppConfig::Instance()) {
        options.connect.address = config->chatAddress;
        options.connect.appId = config->chatAppId;
        options.connect.userName = config->chatUserName;
        options.connect.password = config->chatPassword;
    }
    options.connect.userId = userId;
    // The servers issue each user a broker login of its own; the settings' one is for brokers
    // that ask for none per user.
    if (const UserDetailsResponseModel* user = GameServices::Current().user();
        user && user->user_id == userId && !user->chat_password.empty()) {
        options.connect.userName = userId;
        options.connect.password = user->chat_password;
    }
    options.channels = ChannelsOf();
    // Asked anew at each call, so the controller sees the screen of that moment and not the one
    // open when the options were made.
    options.currentScreen = [] {
        const UIManager* ui = UIManager::Instance();
        return ui ? ui->GetCurrentScreenID() : ScreenId::None;
    };
    return options;
}

void SocialChatSession::Service() { chatController.Service(); }

void SocialChatSession::Subscribe(const std::vector<std::string>& channels) { chatController.Subscribe(channels); }

void SocialChatSession::Unsubscribe(const std::vector<std::string>& channels) {
    chatController.Unsubscribe(channels);
}

void SocialChatSession::Disconnect(const std::string& cause) { chatController.Disconnect(cause); }

void SocialChatSession::SendForumMessage(const std::string& message, const std::string& channelName,
                                         const UserDetailsResponseModel& user, std::int32_t time) {
    ChatModel chat(message, user.nick_name, user.profile_picture);
    chat.Time = time;
    // The sender's own id, despite the field's name: AcceptedChatMessage drops a message whose
    // otheruserId is not its publisher.
    chat.otheruserId = user.user_id;
    chatController.SendGroupMessage(channelName, ToJsonText(chat));
}

// Recents and history are updated right after the send under the same partner id, so the three
// calls must keep using one id and one text.
void SocialChatSession::SendPrivateMessage(const UserDetailsResponseModel& toUser, const std::string& message) {
    chatController.SendPrivateMessage(toUser.user_id, message, true);
    chatController.UpdateRecenData(toUser.user_id, message);
    chatController.UpdateChatHistory(toUser.user_id, message);
}

// Sends the partner a notice with userBlocked set and no text of its own. It makes no server
// request; that is SocialAPI::BlockUser.
void SocialChatSession::Blockuser(const std::string& id) {
    ChatModel blocked;
    blocked.userBlocked = true;
    blocked.otheruserId = chatController.userid;  // a receiver keeps only what names its publisher
    chatController.SendPrivateMessage(id, ToJsonText(blocked), false);
}

void SocialChatSession::Deleteuser(const std::string& id) { chatController.Deleteuser(id); }

}  // namespace game
