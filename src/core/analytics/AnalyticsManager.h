#pragma once

#include "src/model/UserDetailsResponseModel.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {

// The one way features report what users do: events go to the analytics and the engagement
// service alike; pages, activities, user attributes and push payloads to the engagement
// service only. Fire and forget: nothing waits for or depends on the services' answers.
class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    // Starts both services; the start-up sets ANALYTICS_API_KEY from the settings first.
    static void StartAnalyticsManager();
    static void StartAnalyticsSession();

    // The engagement event is named without surrounding white space and carries the
    // parameters as one JSON object; the analytics event keeps the name as given and gets
    // every value as text (null as the empty text).
    static void FireAnalyticsEvent(const std::string& eventName, const nlohmann::ordered_json& parameters);
    // A page view: {"SubCollectionName": other}, or {} when other is empty.
    static void FirePage(const std::string& pageName, const std::string& other);
    // Shows the campaign activity bound to the tag.
    static void FireActivity(const std::string& tag);

    // The user's attributes. showCaseCount and vaultCount are the showcase and keep-safe
    // counts when known (0 otherwise).
    static void FireUserInfo(const UserDetailsResponseModel& user, const std::string& pushToken, bool isVip,
                             bool isRegisteredUser, bool isLogout, std::optional<int> showCaseCount,
                             std::optional<int> vaultCount);
    static void FireUserBattlePackInfo(int rank, int won, int lost);
    // 1 means on.
    static void FireUserSettingsInfo(int notificationStatus, int soundStatus);
    static void FireUserChatInfo(const std::string& forumParticipation, const std::string& privateParticipation);
    static void SendPushPayload(const std::string& json);

    // The analytics service's key (a setting; never logged).
    static inline std::string ANALYTICS_API_KEY;
};

}  // namespace game
