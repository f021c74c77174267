#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/Reward.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Which contest list a list screen shows.
enum class EContestType { ALL = 0, MYCONTEST = 1 };
// The sub-tab of a list; the three last are also contest status texts.
enum class EContestSubType { ALL = 0, SCHEDULED = 1, RUNNING = 2, COMPLETED = 3 };
// How a contest is joined.
enum class ENTRYMODE { FREE = 0, COINS = 1 };

// The member name of a sub-type ("ALL", "SCHEDULED", "RUNNING", "COMPLETED").
const char* ContestSubTypeName(EContestSubType type);
// The entry mode named by text; nothing for another text.
std::optional<ENTRYMODE> ParseEntryMode(const std::string& text);

// The texts the contest screens share.
struct ContestsConst {
    static constexpr char RUNNING[] = "RUNNING";
    static constexpr char COMPLETED[] = "COMPLETED";
    static constexpr char SCHEDULED[] = "SCHEDULED";
    static constexpr char season_id[] = "season_id";    // preference keys
    static constexpr char contest_id[] = "contest_id";
    static constexpr char CONTEST_TUTORIAL_COMPLETED[] = "contest_tutorial_completed";
    static constexpr char CONTEST_TEAM_TUTORIAL_COMPLETED[] = "contest_team_tutorial_completed";
};

// One contest season; "RUNNING" marks the current one.
struct SeasonMetaData {
    std::string id;
    std::string status;
    std::string info;
};

JSON_RECORD(SeasonMetaData, id, status, info)

// One league game of a contest; game_status is "scheduled" before kick-off.
struct ContestGame {
    int match_id = 0;
    int home_team_id = 0;
    int away_team_id = 0;
    std::string home_team_name;
    std::string away_team_name;
    double home_team_points = 0;
    double away_team_points = 0;
    std::int64_t match_date = 0;  // milliseconds
    std::string game_status;
};

JSON_RECORD(ContestGame, match_id, home_team_id, away_team_id, home_team_name, away_team_name, home_team_points,
            away_team_points, match_date, game_status)

// One reward tier by final rank.
struct CReward {
    int rank_from = 0;
    int rank_to = 0;
    std::vector<ContestReward> rewards;
};

JSON_RECORD(CReward, rank_from, rank_to, rewards)

// One contest, as every contest screen reads it. Times are milliseconds.
struct ContestData {
    // Full when it has a slot limit and every slot is taken.
    bool IsFull() const { return t_slots > 0 && f_slots >= t_slots; }
    bool IsLimited() const { return t_slots != 0; }

    std::string type;
    std::string season_id;
    std::string contest_id;  // also the name of its chat channel
    std::string name;
    std::string status;
    std::string entry_mode;  // "FREE" or "COINS"
    int coin_price = 0;
    bool joined = false;
    bool vip = false;
    bool chat = false;
    bool team_specific = false;
    int t_slots = 0;  // 0 or less: unlimited
    int f_slots = 0;
    std::int64_t freez_time = 0;
    std::string banner_image;
    std::vector<CReward> c_rewards;
    std::vector<ContestGame> c_games;
    int total_multiplier = 0;
    std::vector<std::string> collections;  // empty: every collection
};

JSON_RECORD(ContestData, type, season_id, contest_id, name, status, entry_mode, coin_price, joined, vip, chat,
            team_specific, t_slots, f_slots, freez_time, banner_image, c_rewards, c_games, total_multiplier, collections)

struct MultiContestSchedulesData {
    std::string season_mata_id;
    std::vector<ContestData> contest_schedules;
};

JSON_RECORD(MultiContestSchedulesData, season_mata_id, contest_schedules)

// One of the user's teams in a contest; the position values are shown as they come.
struct ContestTeamData {
    int RB = 0;
    int QB = 0;
    int TE = 0;
    int DEF = 0;
    int FLEX = 0;
    int team_number = 0;
    std::string team_id;
    int WR = 0;
    int K = 0;
    int cards_multiplier = 0;
};

JSON_RECORD(ContestTeamData, RB, QB, TE, DEF, FLEX, team_number, team_id, WR, K, cards_multiplier)

struct TeamDataList {
    int total_multiplier = 0;
    std::vector<ContestTeamData> teams;
    std::string contest_name;
};

JSON_RECORD(TeamDataList, total_multiplier, teams, contest_name)

// Points per slot.
struct CardPoints {
    double qb_points = 0;
    double rb1_points = 0;
    double rb2_points = 0;
    double wr1_points = 0;
    double wr2_points = 0;
    double te_points = 0;
    double K_points = 0;
    double f_points = 0;
    double d_points = 0;
};

JSON_RECORD(CardPoints, qb_points, rb1_points, rb2_points, wr1_points, wr2_points, te_points, K_points, f_points,
            d_points)

// One leaderboard row.
struct OtherUser {
    std::string user_id;
    std::string season_id;
    std::string contest_id;
    std::string user_nick_name;
    std::string user_image_url;
    double points = 0;
    int rank = 0;
    std::string u_team_id;
    int team_number = 0;
};

JSON_RECORD(OtherUser, user_id, season_id, contest_id, user_nick_name, user_image_url, points, rank, u_team_id,
            team_number)

struct LeaderBoardData {
    std::vector<OtherUser> other_users;
    std::vector<OtherUser> current_user;
    int maxRank = 0;
};

JSON_RECORD(LeaderBoardData, other_users, current_user, maxRank)

struct UserPoints {
    std::string id;
    std::string season_id;
    std::string contest_id;
    std::string user_id;
    double points = 0;
    int rank = 0;
    std::string user_nick_name;
    std::string user_image_url;
    std::string u_team_id;
    int team_number = 0;
};

JSON_RECORD(UserPoints, id, season_id, contest_id, user_id, points, rank, user_nick_name, user_image_url, u_team_id,
            team_number)

// One card of a ranked team.
struct CardsPoint {
    std::string card_id;
    double points = 0;
    std::string thumb_image_url;
    std::string player_name;
    std::string player_position;
    int team_id = 0;
    int speed = 0;
    int skill = 0;
    int power = 0;
    int strength = 0;
    int hands = 0;
    int power_rank = 0;
    int multiplier = 0;
    std::string image_url;
    bool captain = false;
};

JSON_RECORD(CardsPoint, card_id, points, thumb_image_url, player_name, player_position, team_id, speed, skill, power,
            strength, hands, power_rank, multiplier, image_url, captain)

struct CardWiseDetail {
    UserPoints user_points;
    std::vector<CardsPoint> cards_points;
};

JSON_RECORD(CardWiseDetail, user_points, cards_points)

// What one team won; rank is a decimal integer in text.
struct UserRewardsData {
    std::string name;
    std::string rank;
    int team_number = 0;
    std::string reward_status;  // "PROCESSED" once settled
    std::vector<ContestReward> rewards;
};

JSON_RECORD(UserRewardsData, name, rank, team_number, reward_status, rewards)

}  // namespace game
