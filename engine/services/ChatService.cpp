/*
 * Chooses which chat client gets built, a set factory before the MQTT default, and checks names
 * before they become topic levels.
 */
#include "engine/services/ChatService.h"

#include "engine/services/MqttChat.h"

#include <utility>

namespace engine {

namespace {

ChatService::Factory& CurrentFactory() {
    // Built on first use, so SetFactory works even during another file's static initialisation.
    static ChatService::Factory factory;
    return factory;
}

}  // namespace

std::unique_ptr<ChatService> ChatService::Create(ChatListener& listener) {
    if (const auto& factory = CurrentFactory()) return factory(listener);
    return std::make_unique<MqttChat>(listener);
}

void ChatService::SetFactory(Factory factory) { CurrentFactory() = std::move(factory); }

bool IsChatName(const std::string& name) {
    constexpr std::size_t MAX_NAME_BYTES = 128;
    if (name.empty() || name.size() > MAX_NAME_BYTES) return false;
    for (const char c : name) {
        // Where char is signed, UTF-8 bytes such as 0xC3 would otherwise compare below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '/' || c == '+' || c == '#' || c == ':') return false;
    }
    return true;
}

}  // namespace engine
