/*
 * Builds the contests and teams a fresh state starts with, as JSON in the form the contest
 * endpoints read. Contest fills in games, prizes and times around the current moment, and Team
 * fills four slots with cards. The contest ids tie things together: the sample teams name
 * live-derby and done-cup, the two contests marked joined, and the leaderboard code singles out
 * some ids by name.
 */
#include "devserver/contest/ContestSamples.h"

#include "devserver/http/WallClock.h"

namespace devserver {

namespace {

using nlohmann::ordered_json;

// The defaults describe a game still to be played; a finished one passes its status and points.
ordered_json Game(int id, int home, int away, const char* homeName, const char* awayName, std::int64_t kickOff,
                  const char* status = "scheduled", double homePoints = 0, double awayPoints = 0) {
    return {{"match_id", id},          {"home_team_id", home},      {"away_team_id", away},
            {"home_team_name", homeName}, {"away_team_name", awayName}, {"home_team_points", homePoints},
            {"away_team_points", awayPoints}, {"match_date", kickOff},  {"game_status", status}};
}

// Both ranks belong to the tier, so 4 to 10 covers seven ranks.
ordered_json PrizeTier(int from, int to, const char* type, int count, const char* desc) {
    return {{"rank_from", from},
            {"rank_to", to},
            {"rewards", ordered_json::array({{{"value", count}, {"type", type}, {"count", count}, {"meta_id", ""},
                                              {"desc", desc}, {"img_url", ""}}})}};
}

// A contest poster from the picture endpoints, the width and height the row's banner shows.
std::string Banner(const char* id, const char* title) {
    // The title goes into the query as it is, so it must hold no spaces or signs such as &.
    return std::string("{{server}}/images/banners/contest-") + id + ".png?w=780&h=320&title=" + title;
}

struct Look {
    bool teamSpecific = false;
    std::string banner;
};

ordered_json Contest(const char* id, const char* name, const char* mode, int price, int slots, int taken, bool vip,
                     std::int64_t hoursLeft, const char* status = "SCHEDULED", bool joined = false, const Look& look = {}) {
    // One reading of the clock serves every time in the contest, which keeps the gaps exact: with
    // 50 hours left, the games start 52 and 55 hours from now.
    const std::int64_t now = NowMilliseconds();
    ordered_json games = ordered_json::array({Game(1, 1, 2, "Minutemen", "Cheesemakers", now + (hoursLeft + 2) * HOUR_MS),
                                              Game(2, 3, 1, "Stars", "Minutemen", now + (hoursLeft + 5) * HOUR_MS)});
    // Any other status, COMPLETED included, swaps in two finished games and one 26 hours ahead.
    // The std::string is needed because == on two char pointers compares addresses, not text.
    if (std::string(status) != "SCHEDULED")
        games = ordered_json::array({Game(1, 1, 2, "Minutemen", "Cheesemakers", now - 3 * HOUR_MS, "final", 21, 17),
                                     Game(2, 3, 1, "Stars", "Minutemen", now - 2 * HOUR_MS, "final", 10, 10),
                                     Game(3, 2, 3, "Cheesemakers", "Stars", now + 26 * HOUR_MS)});
    return {{"type", "weekly"},
            {"season_id", "s-2024"},
            {"contest_id", id},
            {"name", name},
            {"status", status},
            {"entry_mode", mode},
            {"coin_price", price},
            {"joined", joined},
            {"vip", vip},
            {"chat", true},
            {"team_specific", look.teamSpecific},
            {"t_slots", slots},
            {"f_slots", taken},
            {"freez_time", now + hoursLeft * HOUR_MS},
            {"banner_image", look.banner},
            {"c_rewards", ordered_json::array({PrizeTier(1, 1, "coins", 500, "500 COINS"), PrizeTier(2, 2, "vip", 24, "VIP"),
                                               PrizeTier(3, 3, "coins", 100, "100 COINS"), PrizeTier(4, 10, "coins", 1, "1 COIN")})},
            {"c_games", games},
            {"total_multiplier", 100},
            {"collections", ordered_json::array()}};
}

ordered_json Slot(const char* card, const char* name, const char* position, int multiplier, bool captain) {
    return {{"card_id", card}, {"card_meta_id", std::string(card) + "-meta"}, {"player_position", position},
            {"player_global_id", card}, {"multiplier", multiplier}, {"captain", captain}, {"player_name", name}};
}

// Four cards and one captain, the least SaveTeam accepts. The user_id stays empty, since a team
// belongs to the account whose entry holds it.
ordered_json Team(const char* contest, const char* id) {
    return {{"season_id", "s-2024"}, {"contest_id", contest}, {"user_id", ""},
            {"quarter_back", Slot("qb-7", "Sam Arm", "QB", 12, true)},
            {"running_back1", Slot("rb-3", "Lee Legs", "RB", 9, false)},
            {"tight_end", Slot("te-1", "Ty End", "TE", 8, false)},
            {"kicker", Slot("k-2", "Kai Kick", "K", 8, false)},
            {"team_id", id}, {"team_number", 1}};
}

}  // namespace

// Each call works out new times, so the result has to be stored to stay steady. A negative hour
// count puts freez_time in the past: live-derby's is an hour before the call.
ordered_json SampleContests() {
    return ordered_json::array({
        Contest("free-week", "Free weekly showdown", "FREE", 0, 0, 0, false, 50, "SCHEDULED", false,
                {.banner = Banner("free-week", "WEEKLY")}),
        Contest("free-limited", "Ten seat sprint", "FREE", 0, 10, 3, false, 30),
        Contest("coin-classic", "Coin classic", "COINS", 50, 0, 12, false, 70, "SCHEDULED", false,
                {.teamSpecific = true, .banner = Banner("coin-classic", "CLASSIC")}),
        Contest("vip-lounge", "VIP lounge", "COINS", 20, 0, 2, true, 20),
        Contest("full-house", "Full house", "FREE", 0, 5, 5, false, 10),
        Contest("live-derby", "Live derby", "COINS", 10, 0, 40, false, -1, "RUNNING", true),
        Contest("done-cup", "Done cup", "FREE", 0, 0, 90, false, -30, "COMPLETED", true),
    });
}

// Each team's contest must be marked joined above, or a new entry would hold a team for a contest
// missing from its joined list.
ordered_json SampleContestTeams() {
    return ordered_json::array({Team("live-derby", "team-live-1"), Team("done-cup", "team-done-1")});
}

}  // namespace devserver
