#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/Card.h"
#include "src/model/Reward.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class Timer;

// The card-hunter settings.
struct CDSettings {
    int id = 0;
    std::string key;
    std::string style;
    bool instant_cards_enabled = false;
    int instant_radius_in_meters = 0;  // a move this far from the poll's start asks for instant cards
    int instant_time_in_sec = 0;       // poll ticks after which instant cards are asked for anyway
    bool isLastCard = false;
    int venue_disable_time_in_sec = 0;
};

JSON_RECORD(CDSettings, id, key, style, instant_cards_enabled, instant_radius_in_meters, instant_time_in_sec,
            isLastCard, venue_disable_time_in_sec)

struct CardhunterSettings {
    int status = 0;
    std::string message;
    std::optional<CDSettings> data;  // a success without it is treated as a failure by the map
    std::int64_t timestamp = 0;
};

JSON_RECORD(CardhunterSettings, status, message, data, timestamp)

struct Properties {
    std::string name;  // the venue panel's title
    std::string addr;  // the venue panel's details; also the marker's name
    int id = 0;
    std::string img_url;
};

JSON_RECORD(Properties, name, addr, id, img_url)

struct Geometry {
    std::vector<double> coordinates;  // latitude first, then longitude, in degrees
    std::string type;

    // (latitude, longitude), or nothing with fewer than two coordinates.
    std::optional<std::pair<float, float>> location() const;
};

JSON_RECORD(Geometry, coordinates, type)

// One venue or one instant card, with what the map attaches to it.
struct CardHunterPoints {
    std::string id;
    std::string type;
    Properties properties;
    Geometry geometry;
    float radius = 0;  // metres
    int cheventId = 0;
    int limit_per_user = 0;
    int issued_cards_count = 0;
    std::int64_t evengt_end_time = 0;  // milliseconds since 1970

    // Client side, never in the JSON.
    engine::Ref<engine::GameObject> obj;
    engine::Ref<Timer> timer;

    // The countdown's end: the marker hides.
    void TimeEnded() const;
};

JSON_RECORD(CardHunterPoints, id, type, properties, geometry, radius, cheventId, limit_per_user, issued_cards_count,
            evengt_end_time)

struct CardHunterResponseModel {
    int status = 0;
    std::string message;
    std::vector<CardHunterPoints> data;
    std::int64_t timestamp = 0;
};

JSON_RECORD(CardHunterResponseModel, status, message, data, timestamp)

// The capture reply: the reward of a capture, when it grants one.
struct CardCaptureResponce {
    int status = 0;
    std::string message;
    std::optional<std::string> data;
    std::optional<StreakRewardData> reward;
    std::int64_t timestamp = 0;  // the shared reply handling's; the capture moves no clock
};
JSON_RECORD(CardCaptureResponce, status, message, data, reward, timestamp)

// The lock reply, LockedCardResponseModel, is the card record's (model/Card.h).

}  // namespace game
