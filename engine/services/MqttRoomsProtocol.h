#pragma once

#include "engine/services/RoomService.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine::rooms {

// The room service over the chat's MQTT broker. A room host (the devserver) keeps the rooms;
// each client talks to it on two topics of its own, which the broker's access list guards:
//   huddle/<appId>/rooms/req/<login>   the client's requests, written only by that login
//   huddle/<appId>/rooms/to/<login>    the host's events for it, read only by that login
// A player logs in as "<userId>.rooms" (a user id holds no '.') with the chat's password, so the
// chat's own connection is not replaced; the host logs in as HOST_LOGIN.
inline constexpr const char* HOST_LOGIN = "rooms.host";
inline constexpr const char* LOGIN_SUFFIX = ".rooms";

inline std::string LoginOf(const std::string& userId) { return userId + LOGIN_SUFFIX; }
inline std::string RequestTopic(const std::string& appId, const std::string& login) {
    return "huddle/" + appId + "/rooms/req/" + login;
}
inline std::string EventTopic(const std::string& appId, const std::string& login) {
    return "huddle/" + appId + "/rooms/to/" + login;
}
// True for a user id that may log in to the rooms (a chat name without '.').
bool IsRoomUserId(const std::string& userId);

// Remote-call arguments as JSON: true/false, whole numbers and texts; nullopt for any other
// value, so that a call carrying one is dropped whole.
nlohmann::json ToJson(const std::vector<RoomValue>& values);
std::optional<std::vector<RoomValue>> ValuesFromJson(const nlohmann::json& values);
const char* TargetName(RoomTarget target);
std::optional<RoomTarget> TargetFromName(const std::string& name);
// A JSON object of texts; nullopt when it is not one.
std::optional<RoomProperties> PropertiesFromJson(const nlohmann::json& properties);

}  // namespace engine::rooms
