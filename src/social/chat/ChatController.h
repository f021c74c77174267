#pragma once

#include "src/social/chat/ChatModel.h"
#include "src/social/chat/ForumChannels.h"
#include "src/social/chat/ReconnectBackoff.h"

#include "engine/core/Event.h"
#include "engine/services/ChatService.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class ScreenId;

// The app's one connection to the chat service, and what the chat screens show: the six forum
// histories, the private history of each partner and the partner list. Every callback, event
// and store change runs inside Service, once a frame on the main thread. A lost or refused
// connection is tried again after a growing wait (1 s doubling to 60 s).
class ChatController : public engine::ChatListener {
public:
    using MessageRecived = engine::Event<std::string, std::string, std::string>;  // channel, sender, message

    // What the controller takes from the app: the settings and the hub's channel names.
    struct Options {
        engine::ChatConnectOptions connect;  // userId: the signed-in user
        ForumChannels channels;
        std::function<ScreenId()> currentScreen;  // empty: no screen (any other screen)
        std::function<double()> clock;            // seconds; empty: the frame clock's unscaled time
    };

    // Connects at once; the outcome arrives at a later Service.
    explicit ChatController(Options options);
    ~ChatController() override;
    ChatController(const ChatController&) = delete;
    ChatController& operator=(const ChatController&) = delete;

    // -- ChatConnection.cpp: the service and its callbacks
    // One turn of the client, then a reconnection attempt when its wait is over.
    void Service();
    bool IsConnected() const;
    // Seconds until the next attempt; nothing while connected or connecting.
    std::optional<double> SecondsToReconnect() const;
    void OnConnected() override;
    void OnDisconnected() override;
    void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                       const std::vector<std::string>& messages) override;
    void OnPrivateMessage(const std::string& sender, const std::string& message,
                          const std::string& channelName) override;

    // -- ChatController.cpp: sends, downloads and stores
    void SendGroupMessage(const std::string& channelName, const std::string& message);
    void SendPrivateMessage(const std::string& userID, const std::string& message, bool webhook);
    void Subscribe(const std::vector<std::string>& channels);
    void Unsubscribe(const std::vector<std::string>& channels);
    void Disconnect(const std::string& cause);
    void GetFriendsList();
    // The partner's whole history, before the held messages it lacks; done runs once the reply is in or failed.
    void GetChatHistory(const std::string& partnerId, std::function<void()> done = nullptr);
    void GetForumHistory(const std::string& channelName);
    // The histories of the six forums not held yet, as on connecting from the social screen; a
    // held one stays and grows with what arrives.
    void DownloadForumHistories();
    void UpdateRecenData(const std::string& partnerId, const std::string& message);
    void UpdateChatHistory(const std::string& partnerId, const std::string& message);
    void UpdateForumHistory(const std::string& message, const std::string& channelName);
    void Deleteuser(const std::string& id);
    // The store of a forum channel; null for another channel or before anything arrived.
    ChatChistory* ForumHistory(const std::string& channelName);
    // An empty text gives an empty message; a text that is not one gives nothing.
    static std::optional<ChatModel> GetChatModel(const std::string& json);

    std::unique_ptr<engine::ChatService> chatClient;
    std::string chatAppId;
    std::string chatAppVersion = "2.0";
    MessageRecived privateMessgeRecived;
    MessageRecived ChannelMessgeRecived;
    std::optional<Friendshistory> recentchat;
    std::string userid;
    std::optional<ChatChistory> ForumGeneralHistory, ForumTradeHistory, ForumPackBattleHistory,
        ForumCardHunterHistory, ForumContestHistory, ForumCollectionHistory;
    std::map<std::string, std::vector<std::string>> privateChatHistory;
    engine::Event<> dataChatDownloaded;
    // A forum history could not be had.
    engine::Event<> dataChatDownloadFailed;
    // Raised with true when the connection is made and false when it is lost or refused.
    engine::Event<bool> connectionChanged;

private:
    std::optional<ChatChistory>* ForumStore(const std::string& channelName);
    void Connect();
    double Now() const;

    Options _options;
    ReconnectBackoff _backoff;
    std::optional<double> _reconnectAt;
    bool _connected = false;
    // Replies that come after the controller was dropped find this gone.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace game
