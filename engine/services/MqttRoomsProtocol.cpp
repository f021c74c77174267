/*
 * Translates room values, targets and properties to and from the JSON that clients and the host
 * exchange, and vets user ids. The readers are strict: one bad element makes the whole result
 * nullopt, while an empty array or object is valid and yields an empty container. Nothing here
 * keeps state.
 */
#include "engine/services/MqttRoomsProtocol.h"

#include "engine/services/ChatService.h"

#include <limits>

namespace engine::rooms {

bool IsRoomUserId(const std::string& userId) {
    // The limit covers the login with its six-character ".rooms" suffix, so a user id has at most
    // 122 bytes.
    return IsChatName(userId) && userId.find('.') == std::string::npos && LoginOf(userId).size() <= 128;
}

nlohmann::json ToJson(const std::vector<RoomValue>& values) {
    nlohmann::json out = nlohmann::json::array();
    for (const RoomValue& value : values) std::visit([&](const auto& v) { out.push_back(v); }, value);
    return out;
}

std::optional<std::vector<RoomValue>> ValuesFromJson(const nlohmann::json& values) {
    if (!values.is_array()) return std::nullopt;
    std::vector<RoomValue> out;
    for (const auto& value : values) {
        // Must precede the signed reads below: 18446744073709551615 read as long long would wrap
        // to -1 and pass the range check.
        if (value.is_number_unsigned() && value.get<unsigned long long>() > std::numeric_limits<int>::max()) return std::nullopt;
        // A fractional number, even 1.0, matches no branch and rejects the list.
        if (value.is_boolean()) out.emplace_back(value.get<bool>());
        else if (value.is_string()) out.emplace_back(value.get<std::string>());
        else if (value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
                 value.get<long long>() <= std::numeric_limits<int>::max())
            out.emplace_back(static_cast<int>(value.get<long long>()));
        else return std::nullopt;
    }
    return out;
}

const char* TargetName(RoomTarget target) {
    switch (target) {
        case RoomTarget::All: return "all";
        case RoomTarget::Others: return "others";
        case RoomTarget::OthersBuffered: return "buffered";
    }
    // Reached only by a value outside the enumerators.
    return "others";
}

std::optional<RoomTarget> TargetFromName(const std::string& name) {
    if (name == "all") return RoomTarget::All;
    if (name == "others") return RoomTarget::Others;
    if (name == "buffered") return RoomTarget::OthersBuffered;
    return std::nullopt;
}

std::optional<RoomProperties> PropertiesFromJson(const nlohmann::json& properties) {
    if (!properties.is_object()) return std::nullopt;
    RoomProperties out;
    for (const auto& [key, value] : properties.items()) {
        if (!value.is_string()) return std::nullopt;
        out[key] = value.get<std::string>();
    }
    return out;
}

}  // namespace engine::rooms
