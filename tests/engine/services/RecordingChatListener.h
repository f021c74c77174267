/*
 * Turns chat callbacks into lines of text in the order they arrive, so a test can compare a
 * client's whole history or search it for one event.
 */
#pragma once

#include "engine/services/ChatService.h"

#include <string>
#include <vector>

namespace engine::testing {

// Writes every callback as one line: "connected", "disconnected",
// "channel <name> <sender> <message>", "private <sender> <channel> <message>".
struct RecordingChatListener : ChatListener {
    void OnConnected() override { events.push_back("connected"); }
    void OnDisconnected() override { events.push_back("disconnected"); }
    void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                       const std::vector<std::string>& messages) override {
        // Pairs senders and messages by index and stops at the shorter list: two senders with
        // three messages give two lines.
        for (std::size_t i = 0; i < senders.size() && i < messages.size(); ++i)
            events.push_back("channel " + channelName + " " + senders[i] + " " + messages[i]);
    }
    void OnPrivateMessage(const std::string& sender, const std::string& message,
                          const std::string& channelName) override {
        // The channel goes before the message here, though the callback passes it last.
        events.push_back("private " + sender + " " + channelName + " " + message);
    }

    std::vector<std::string> events;
};

}  // namespace engine::testing
