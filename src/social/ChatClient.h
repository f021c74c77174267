#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

// The hosted chat service's client as the app drives it: channel subscriptions, messages out,
// and the service routine that delivers what arrived. This in-process form keeps what it was
// asked, for the desktop build and tests.
class ChatClient {
public:
    struct PrivateMessage {
        std::string userId;
        std::string message;
        bool flag = false;
    };

    explicit ChatClient(std::string userId) : userId(std::move(userId)) {}

    void Subscribe(const std::vector<std::string>& channels);
    void Unsubscribe(const std::vector<std::string>& channels);
    void Disconnect(const std::string& cause);
    // Delivers what arrived since the last call; once a frame.
    void Service() { ++serviceCalls; }
    void PublishMessage(const std::string& channel, const std::string& message);
    void SendPrivateMessage(const std::string& toUserId, const std::string& message, bool flag);

    std::string userId;
    bool connected = true;
    std::string disconnectCause;
    std::vector<std::string> subscribedChannels;
    std::vector<std::string> unsubscribed;  // every channel left, in order
    std::map<std::string, std::vector<std::string>> published;
    std::vector<PrivateMessage> privateMessages;
    int serviceCalls = 0;
};

}  // namespace game
