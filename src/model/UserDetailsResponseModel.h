#pragma once

#include "src/model/AuctionBaseData.h"
#include "src/model/BaseUserDetails.h"
#include "src/base/JsonRecord.h"
#include "src/model/Score.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Not used by the app; kept so the record reads as the server sends it.
struct Update_time {
    std::string card;
};

JSON_RECORD(Update_time, card)

// The device the server knows for the user.
struct Device {
    std::string os_type;
    std::string app_version;
    std::string os_version;
    std::string _id;
    std::string device_token;  // empty: the in-app notification operations do not run
};

JSON_RECORD(Device, os_type, app_version, os_version, _id, device_token)

// The signed-in user's record as the server sends it. A key the reply lacks leaves its
// member empty.
struct UserDetailsResponseModel : BaseUserDetails {
    // first_name + " " + last_name.
    std::string UserName() const;

    std::string _id;
    std::string first_name;
    std::string last_name;
    std::int64_t phone = 0;
    std::string email_id;
    std::string status;
    std::string type;  // UserTypes
    int friends = 0;
    int followers = 0;
    int following = 0;
    std::string fav_team;
    std::string team_id;
    Score score;
    int video_ad_coins = 0;  // earned from rewarded videos and not yet claimed
    std::string created_date_time;
    int relation = 0;  // in another user's row: how the signed-in user relates to them
    int on_boarding_v2 = 0;  // 1 once the onboarding is finished
    int on_boarding_step_count_v2 = 0;
    std::string source;  // SourceTypes
    std::string kcolco6;  // the token of a guest account linked at an e-mail log-in
    std::int64_t pft = 0;  // start of the free battle-pack timer
    std::optional<std::vector<int>> modules_claimed;  // mod_id of each module the user unlocked
    int is_chat_blocked = 0;
    int battle_cnt = 0;
    int battle_wins = 0;
    int battle_pnt = 0;
    int battle_wp = 0;
    std::int64_t inv_cards_updated = 0;  // last change of the card inventory
    Update_time update_time;
    bool isSubScrollTutorialDone = false;
    Device device;
    int is_pack_battle = 0;  // 1 once the pack-battle tutorial is done
    int reg_coins = 0;  // the sign-up bonus offered to a guest, sent only when asked for
    AuctionBaseData auctionBaseData;
    int restricted = 0;  // 1: the user is asked for a new nick name
    std::string referred_user;
    bool enable_promocode = false;
    int badge_count = 0;
    // The user's password on the chat broker (the user name is user_id); only the own record
    // carries it. Never logged or shown.
    std::string chat_password;
};

JSON_RECORD(UserDetailsResponseModel, user_id, nick_name, profile_picture, _id, first_name,
                   last_name, phone, email_id, status, type, friends, followers, following,
                   fav_team, team_id, score, video_ad_coins, created_date_time, relation,
                   on_boarding_v2, on_boarding_step_count_v2, source, kcolco6, pft,
                   modules_claimed, is_chat_blocked, battle_cnt, battle_wins, battle_pnt,
                   battle_wp, inv_cards_updated, update_time, isSubScrollTutorialDone, device,
                   is_pack_battle, reg_coins, auctionBaseData, restricted, referred_user,
                   enable_promocode, badge_count, chat_password)

}  // namespace game
