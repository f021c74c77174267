#pragma once

#include "src/base/JsonRecord.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game {

// The user's attributes as the engagement service gets them; the keys in this order.
struct EngagementUserInfo {
    std::string appuID;  // the user id of a registered user; empty for a guest and at log-out
    std::string email;
    std::string lastName;
    std::string firstName;
    std::string userName;  // the nick name
    std::string token;     // the device's push token
    std::string favoriteTeam;
    int level = 0;
    int cardsCount = 0;
    int tradesCount = 0;
    int friendsCount = 0;
    int followersCount = 0;
    int followingCount = 0;
    int coins = 0;
    std::string userType;  // the record's status
    std::string isVip = "NO";
    int currentXp = 0;
    std::string teamId;
    std::string isGuestUser = "YES";
    std::string app_version;
    int ShowCaseCount = 0;
    int VaultCount = 0;
    bool notificationStatus = false;
};

JSON_RECORD(EngagementUserInfo, appuID, email, lastName, firstName, userName, token, favoriteTeam, level,
            cardsCount, tradesCount, friendsCount, followersCount, followingCount, coins, userType, isVip,
            currentXp, teamId, isGuestUser, app_version, ShowCaseCount, VaultCount, notificationStatus)

// The user's pack-war standing.
struct EngagementBattleInfo {
    int PackWar_Rank = 0;
    int PackWar_BattlesWon = 0;
    int PackWar_BattlesLost = 0;
};

JSON_RECORD(EngagementBattleInfo, PackWar_Rank, PackWar_BattlesWon, PackWar_BattlesLost)

// The user's notification and sound switches.
struct EngagementSettingsInfo {
    bool notificationStatus = false;
    bool soundStatus = false;
};

JSON_RECORD(EngagementSettingsInfo, notificationStatus, soundStatus)

// A campaign action's payload; only deepLink (a push or deep-link payload) is read.
struct EngagementPopUpPayload {
    std::string actitityType;
    nlohmann::ordered_json deepLink;
};

}  // namespace game
