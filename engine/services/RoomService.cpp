/*
 * Chooses which room client to build from a process-wide factory and connection settings, both
 * held in function-local statics and so constructed on first use.
 */
#include "engine/services/RoomService.h"

#include "engine/services/MqttRooms.h"

#include <utility>

namespace engine {

namespace {

RoomService::Factory& CurrentRoomFactory() {
    static RoomService::Factory factory;
    return factory;
}

RoomConnectSettings& StoredSettings() {
    static RoomConnectSettings settings;
    return settings;
}

}  // namespace

std::unique_ptr<RoomService> RoomService::Create(RoomListener& listener) {
    // The factory wins even when an address is stored. MqttRooms gets a copy of the settings, so
    // later changes reach only new clients.
    if (const auto& factory = CurrentRoomFactory()) return factory(listener);
    if (!StoredSettings().address.empty()) return std::make_unique<MqttRooms>(listener, StoredSettings());
    return nullptr;
}

void RoomService::SetConnectSettings(RoomConnectSettings settings) { StoredSettings() = std::move(settings); }

void RoomService::SetFactory(Factory factory) { CurrentRoomFactory() = std::move(factory); }

}  // namespace engine
