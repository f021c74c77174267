#pragma once

#include "engine/services/ChatService.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class StandInChat;

// The chat service in process: routes messages between the stand-in clients attached to it,
// as the broker would (a channel message to every subscriber, its publisher included; a private
// message to its recipient and, echoed, to its sender). Tests stop and restart it to cut every
// connection. Shared by the test and its clients, which outlive neither.
class StandInChatNetwork {
public:
    struct SentMessage {
        std::string channelName;  // empty for a private message
        std::string sender;
        std::string recipient;  // empty for a channel message
        std::string message;
        bool forwardToWebhook = false;
    };

    // Stopping drops every connected client; while stopped, connection attempts fail.
    void SetRunning(bool running);
    bool IsRunning() const { return _running; }
    int ConnectAttempts() const { return _connectAttempts; }
    const std::vector<SentMessage>& Sent() const { return _sent; }

    // Clients only.
    void Attach(StandInChat& client);
    void Detach(StandInChat& client);
    bool CountConnectAttempt();
    void Route(const SentMessage& message);

private:
    bool _running = true;
    int _connectAttempts = 0;
    std::vector<StandInChat*> _clients;
    std::vector<SentMessage> _sent;
};

// A chat client on a StandInChatNetwork; what reaches it is delivered at its next Service call.
class StandInChat : public ChatService {
public:
    StandInChat(ChatListener& listener, std::shared_ptr<StandInChatNetwork> network);
    ~StandInChat() override;

    // A factory for ChatService::SetFactory whose clients share network.
    static Factory FactoryOn(std::shared_ptr<StandInChatNetwork> network);

    bool Connect(const ChatConnectOptions& options) override;
    void Service() override;
    bool Subscribe(const std::vector<std::string>& channels) override;
    bool Unsubscribe(const std::vector<std::string>& channels) override;
    bool PublishMessage(const std::string& channelName, const std::string& message, bool forwardToWebhook) override;
    bool SendPrivateMessage(const std::string& userId, const std::string& message, bool forwardToWebhook) override;
    void Disconnect(const std::string& cause) override;
    State GetState() const override { return _state; }

    const std::string& UserId() const { return _userId; }
    const std::set<std::string>& Channels() const { return _channels; }
    const std::string& DisconnectCause() const { return _disconnectCause; }

    // The network only.
    void Deliver(const StandInChatNetwork::SentMessage& message);
    void Drop();

private:
    void Queue(std::function<void()> event) { _pending.push_back(std::move(event)); }

    ChatListener& _listener;
    std::shared_ptr<StandInChatNetwork> _network;
    State _state = State::Disconnected;
    std::string _userId;
    std::string _disconnectCause;
    std::set<std::string> _channels;
    std::vector<std::function<void()>> _pending;
};

}  // namespace engine
