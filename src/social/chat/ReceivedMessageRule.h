#pragma once

#include "src/social/chat/ChatModel.h"

#include <optional>
#include <string>

namespace game {

// What the chat keeps of what others send: no more than the app lets anyone send.
constexpr int MAX_MESSAGE_CHARACTERS = 500;
// A whole payload: the message, the two nick names and picture addresses, escaped.
constexpr std::size_t MAX_PAYLOAD_BYTES = 16384;

// Characters (code points) of UTF-8 text.
std::size_t CharacterCount(const std::string& text);

// The message a payload carries, when the chat may keep it: at most MAX_PAYLOAD_BYTES, a
// message text of at most MAX_MESSAGE_CHARACTERS, and a body whose sender (otheruserId) is the
// user who published it. Anything else is dropped whole, never cut.
std::optional<ChatModel> AcceptedChatMessage(const std::string& payload, const std::string& publisher);

// A stored message (a history the servers keep) that may be drawn: within the same sizes.
bool IsWithinMessageLimits(const std::string& payload, const ChatModel& model);

}  // namespace game
