/*
 * Carries chat between clients in one process: a sent message goes to the shared network, which
 * picks the readers, and each reader queues a callback for its own listener. Listeners hear
 * nothing until their client's Service runs, so the state may have changed since queuing, and
 * queued connect outcomes and messages check it again. The network holds clients by bare pointer,
 * so they attach in the constructor and detach in the destructor.
 */
#include "engine/services/StandInChat.h"

#include <algorithm>
#include <utility>

namespace engine {

void StandInChatNetwork::SetRunning(bool running) {
    _running = running;
    if (running) return;
    for (StandInChat* client : _clients)
        if (client->GetState() != ChatService::State::Disconnected) client->Drop();
}

void StandInChatNetwork::Attach(StandInChat& client) { _clients.push_back(&client); }

void StandInChatNetwork::Detach(StandInChat& client) { std::erase(_clients, &client); }

bool StandInChatNetwork::CountConnectAttempt() {
    ++_connectAttempts;
    return _running;
}

void StandInChatNetwork::Route(const SentMessage& message) {
    if (!_running) return;
    _sent.push_back(message);
    for (StandInChat* client : _clients) {
        if (client->GetState() != ChatService::State::Connected) continue;
        // One test joined by "or" means a private message sent to oneself arrives once, not twice.
        const bool reader = message.recipient.empty()
                                ? client->Channels().contains(message.channelName)
                                : client->UserId() == message.recipient || client->UserId() == message.sender;
        if (reader) client->Deliver(message);
    }
}

StandInChat::StandInChat(ChatListener& listener, std::shared_ptr<StandInChatNetwork> network)
    : _listener(listener), _network(std::move(network)) {
    _network->Attach(*this);
}

StandInChat::~StandInChat() { _network->Detach(*this); }

ChatService::Factory StandInChat::FactoryOn(std::shared_ptr<StandInChatNetwork> network) {
    return [network](ChatListener& listener) -> std::unique_ptr<ChatService> {
        return std::make_unique<StandInChat>(listener, network);
    };
}

bool StandInChat::Connect(const ChatConnectOptions& options) {
    const bool valid = IsChatName(options.userId) && !options.appId.empty();
    // The count comes before valid in the "and", so an attempt with a bad user id or empty app id
    // is counted as well.
    const bool reached = _network->CountConnectAttempt() && valid;
    _userId = options.userId;
    _state = State::Connecting;
    Queue([this, reached] {
        if (_state != State::Connecting) return;
        if (reached && _network->IsRunning()) {
            _state = State::Connected;
            _listener.OnConnected();
        } else {
            _state = State::Disconnected;
            _listener.OnDisconnected();
        }
    });
    // True means only that the options were acceptable. With the network stopped this still
    // returns true, and the failure arrives as OnDisconnected from Service.
    return valid;
}

void StandInChat::Service() {
    // What the callbacks cause is delivered at the next call, as a network would.
    auto events = std::move(_pending);
    _pending.clear();
    for (auto& event : events) event();
}

bool StandInChat::Subscribe(const std::vector<std::string>& channels) {
    if (_state != State::Connected) return false;
    for (const auto& channel : channels)
        if (IsChatName(channel)) _channels.insert(channel);
    return true;
}

bool StandInChat::Unsubscribe(const std::vector<std::string>& channels) {
    if (_state != State::Connected) return false;
    for (const auto& channel : channels) _channels.erase(channel);
    return true;
}

bool StandInChat::PublishMessage(const std::string& channelName, const std::string& message, bool forwardToWebhook) {
    if (_state != State::Connected || !IsChatName(channelName)) return false;
    _network->Route({channelName, _userId, "", message, forwardToWebhook});
    return true;
}

bool StandInChat::SendPrivateMessage(const std::string& userId, const std::string& message, bool forwardToWebhook) {
    if (_state != State::Connected || !IsChatName(userId)) return false;
    _network->Route({"", _userId, userId, message, forwardToWebhook});
    return true;
}

void StandInChat::Disconnect(const std::string& cause) {
    _disconnectCause = cause;
    // The listener is not called from here, and a connect outcome or message still queued is
    // ignored if Service finds this state.
    _state = State::Disconnected;
    _channels.clear();
}

void StandInChat::Deliver(const StandInChatNetwork::SentMessage& message) {
    Queue([this, message] {
        if (_state != State::Connected) return;
        if (message.recipient.empty()) {
            _listener.OnGetMessages(message.channelName, {message.sender}, {message.message});
        } else {
            _listener.OnPrivateMessage(message.sender, message.message, message.sender + ":" + message.recipient);
        }
    });
}

void StandInChat::Drop() {
    _state = State::Disconnected;
    _channels.clear();
    Queue([this] { _listener.OnDisconnected(); });
}

}  // namespace engine
