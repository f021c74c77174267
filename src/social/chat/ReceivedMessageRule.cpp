/*
 * Decides which chat payloads are kept, by byte size, character count and a match between the
 * claimed sender and the publisher.
 */
#include "src/social/chat/ReceivedMessageRule.h"

#include <algorithm>

namespace game {

// Counts every byte except UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9, C3 counts and A9
// does not, giving 1.
std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool IsWithinMessageLimits(const std::string& payload, const ChatModel& model) {
    return payload.size() <= MAX_PAYLOAD_BYTES && CharacterCount(model.message) <= MAX_MESSAGE_CHARACTERS;
}

std::optional<ChatModel> AcceptedChatMessage(const std::string& payload, const std::string& publisher) {
    // Size is checked before parsing, so an oversized payload is never parsed. An empty publisher
    // is refused because it would match a body with an empty otheruserId.
    if (payload.size() > MAX_PAYLOAD_BYTES || publisher.empty()) return std::nullopt;
    std::optional<ChatModel> model = TryParseRecord<ChatModel>(payload);
    if (!model || model->otheruserId != publisher || !IsWithinMessageLimits(payload, *model)) return std::nullopt;
    return model;
}

}  // namespace game
