/*
 * Holds the notification data exchanged with the server: the entries themselves, the body of an
 * update and the reply to each operation. Each JSON_RECORD line names the members that take part
 * in the JSON conversion, so a new field has to be added there as well.
 */
#pragma once

#include "src/base/JsonRecord.h"
#include "src/core/routing/Others.h"
#include "src/model/BaseResponse.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// What caused a notification; the app reads none of it.
struct AlertObject {
    int level = 0;
    std::string nick_name;
    std::string object_id;
    std::string profile_picture;
    std::string relation;
    std::string notification_type;
    std::string message;
};

JSON_RECORD(AlertObject, level, nick_name, object_id, profile_picture, relation, notification_type, message)

// One entry of the in-app notification list.
struct Notification {
    AlertObject alert_object;
    std::string id;
    int is_read = 0;
    std::string message;
    Others others;
    std::int64_t sent_time = 0;  // seconds since 1970 UTC

    // Any value other than 1 counts as unread.
    bool IsRead() const { return is_read == 1; }
};

JSON_RECORD(Notification, alert_object, id, is_read, message, others, sent_time)

struct NotificationBody {
    std::string notification_id;
    std::string user_id;
};

JSON_RECORD(NotificationBody, notification_id, user_id)

struct DetailDescription {};

inline void to_json(detail::Json& json, const DetailDescription&) { json = detail::Json::object(); }
// Accepts any JSON value and ignores it.
inline void from_json(const detail::Json&, DetailDescription&) {}

struct NotificationResponse : BaseResponse {
    DetailDescription detail_description;
    std::string error;
};

// detail_description is not listed, so it keeps its default.
JSON_RECORD(NotificationResponse, status, message, timestamp, error)

struct NotificationResponseModel : BaseResponse {
    std::vector<Notification> data;
};

JSON_RECORD(NotificationResponseModel, status, message, timestamp, data)

struct NotificationCountModel : BaseResponse {
    // A number here, whereas the list reply carries an array under the same name.
    int data = 0;
};

JSON_RECORD(NotificationCountModel, status, message, timestamp, data)

}  // namespace game
