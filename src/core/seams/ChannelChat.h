#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The shared chat client as a screen of one forum channel reaches it: the channel's stored and
// flagged messages, and the channel messages the client receives. Offered by the chat feature.
class ChannelChat {
public:
    using TextsCallback = std::function<void(bool ok, std::vector<std::string> texts)>;
    // channel, sender, message
    using MessageHandler = std::function<void(const std::string&, const std::string&, const std::string&)>;

    // The stored message texts of channel; done runs once.
    virtual void GetHistory(const std::string& channel, TextsCallback done) = 0;
    // The full texts of channel's flagged messages; done runs once.
    virtual void GetFlagged(const std::string& channel, TextsCallback done) = 0;
    // Every channel message the hub's chat client receives from now, until the subscription is
    // released or the client goes; an empty subscription while no client runs.
    virtual engine::Subscription ListenChannelMessages(MessageHandler handler) = 0;
    // The hub's chat client connecting, from now; an empty subscription while none runs.
    virtual engine::Subscription ListenConnected(std::function<void()> handler) = 0;

protected:
    ~ChannelChat() = default;
};

}  // namespace game
