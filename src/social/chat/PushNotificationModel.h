#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/UserDetailsResponseModel.h"

#include <string>
#include <vector>

namespace game {

// The push that nudges a chat partner after an unanswered message.
struct PushNotificationModel {
    struct Details {
        std::string t = "chat_message";
        std::string chat_id;  // the partner's user id
    };
    struct Attributes {
        std::string s_id;               // the sender: the signed-in user
        std::vector<std::string> r_id;  // the recipients: the partner
        std::string message;            // the last text sent
        std::string alertMessage = "inboxMessage";
        std::string objectID;
        std::string notification_type = "chat_message";
        Details details;
    };

    PushNotificationModel() = default;
    PushNotificationModel(const std::string& senderId, const UserDetailsResponseModel& partner, std::string message) {
        attributes.s_id = senderId;
        attributes.r_id.push_back(partner.user_id);
        attributes.message = std::move(message);
        attributes.details.chat_id = partner.user_id;
    }

    Attributes attributes;
};

JSON_RECORD(PushNotificationModel::Details, t, chat_id)
JSON_RECORD(PushNotificationModel::Attributes, s_id, r_id, message, alertMessage, objectID, notification_type, details)
JSON_RECORD(PushNotificationModel, attributes)

}  // namespace game
