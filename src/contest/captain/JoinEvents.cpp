/*
 * Builds the JSON bodies of three analytics events from a team or a contest, without sending them.
 * The keys keep the order in which they are written, as ordered_json does.
 */
#include "src/contest/captain/JoinEvents.h"

#include <utility>

namespace game::JoinEvents {

nlohmann::ordered_json PlayersPositions(const CreateTeamBody& team) {
    // A braced list of pairs that each start with a string becomes a JSON object, not an array.
    return {{"ContestId", team.contest_id},
            {"QB", team.quarter_back.player_name},
            {"RB1", team.running_back1.player_name},
            {"RB2", team.running_back2.player_name},
            {"WR1", team.wide_receiver1.player_name},
            {"WR2", team.wide_receiver2.player_name},
            {"TE", team.tight_end.player_name},
            {"DEF", team.defense.player_name},
            {"KICKER", team.kicker.player_name},
            {"FLEX", team.flex.player_name}};
}

nlohmann::ordered_json ContestCaptain(const CreateTeamBody& team) {
    nlohmann::ordered_json event = {{"ContestId", team.contest_id}};
    // The order decides when more than one slot is flagged: with kicker and quarterback both set,
    // the kicker is reported.
    const std::pair<const Position*, const char*> order[] = {
        {&team.defense, "DEF"},          {&team.kicker, "K"},           {&team.quarter_back, "QB"},
        {&team.running_back1, "RB1"},    {&team.running_back2, "RB2"},  {&team.wide_receiver1, "WR1"},
        {&team.wide_receiver2, "WR2"},   {&team.tight_end, "TE"},       {&team.flex, "FLEX"}};
    for (const auto& [slot, code] : order) {
        // The loop stops at the first captain; without one, the event keeps just the contest id it
        // started with.
        if (!slot->captain) continue;
        event["PlayerName"] = slot->player_name;
        event["Positon"] = code;
        break;
    }
    return event;
}

nlohmann::ordered_json JoinContest(const ContestData& contest, bool isVIP, const std::string& status) {
    return {{"ContestName", contest.name}, {"ContestId", contest.contest_id},
            {"ContestUserType", isVIP ? "VIP" : "REGULAR"}, {"Entry", contest.entry_mode},
            {"Cost", contest.coin_price}, {"Status", status}};
}

}  // namespace game::JoinEvents
