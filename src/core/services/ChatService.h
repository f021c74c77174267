#pragma once

#include "src/core/services/ChatSession.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

struct UserDetailsResponseModel;

// The forum channels the chat subscribes; the settings may rename them.
struct HubChatChannels {
    std::string general = "zarvoGroup";
    std::string collection = "zarvoCollectionGroup";
    std::string trade = "zarvoTradeGroup";
    std::string packBattle = "zarvoPackBattleGroup";
    std::string cardHunter = "zarvoCardHunterGroup";
    std::string contest = "zarvoContestGroup";
};

// The signed-in user's chat: the session the social feature makes while a chat screen is open,
// the forum channels' names and the chat analytics. One per world.
class ChatService {
public:
    explicit ChatService(engine::World& world);
    static ChatService& Current();

    // Makes the session once the user record is there; nothing when one runs.
    void InitChat();
    void DestroyChat();
    void SubscribeChat(const std::vector<std::string>& channels);
    // Unsubscribes, disconnects and ends the session.
    void UnsubscribeChat(const std::vector<std::string>& channels);
    void SendForumMessage(const std::string& message, const std::string& channelName);
    void SendPrivateMessage(const UserDetailsResponseModel& toUser, const std::string& message, bool sendTouser);
    void Blockuser(const std::string& id);
    void DeleteChatHistory(const std::string& id);
    void SendChatAnalytics();

    // The running session; null while no chat screen is open.
    ChatSession* Session() const { return _session.get(); }
    void SetSession(std::unique_ptr<ChatSession> session) { _session = std::move(session); }

    const HubChatChannels& Channels() const { return _channels; }
    void SetChannels(HubChatChannels names) { _channels = std::move(names); }

private:
    std::unique_ptr<ChatSession> _session;
    HubChatChannels _channels;
    std::string _oneChat = "NO";
    std::string _groupChat = "NO";
};

}  // namespace game
