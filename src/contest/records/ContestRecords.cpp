/*
 * Converts contest enums to and from their texts and builds the JSON sent when a team is created
 * or updated.
 */
#include "src/contest/records/ContestRecords.h"
#include "src/contest/records/ContestTeamBody.h"

namespace game {

const char* ContestSubTypeName(EContestSubType type) {
    switch (type) {
        case EContestSubType::ALL: return "ALL";
        case EContestSubType::SCHEDULED: return "SCHEDULED";
        case EContestSubType::RUNNING: return "RUNNING";
        case EContestSubType::COMPLETED: return "COMPLETED";
    }
    // Reached only by a value outside the enum, such as one cast from a stray integer.
    return "ALL";
}

std::optional<ENTRYMODE> ParseEntryMode(const std::string& text) {
    // The match is exact and case-sensitive: "free" gives nothing.
    if (text == "FREE") return ENTRYMODE::FREE;
    if (text == "COINS") return ENTRYMODE::COINS;
    return std::nullopt;
}

std::string ContestTeamJson(const CreateTeamBody& body, const std::string* teamId) {
    detail::Json json;
    to_json(json, body);
    // Each key must equal the name JSON_RECORD writes for that member; erasing an unknown key does
    // nothing, so a misspelt one would leave its empty slot in the text.
    const std::pair<const char*, const Position*> slots[] = {
        {"defense", &body.defense},           {"kicker", &body.kicker},
        {"quarter_back", &body.quarter_back}, {"running_back1", &body.running_back1},
        {"running_back2", &body.running_back2}, {"wide_receiver1", &body.wide_receiver1},
        {"wide_receiver2", &body.wide_receiver2}, {"tight_end", &body.tight_end},
        {"flex", &body.flex},
    };
    for (const auto& [key, slot] : slots) {
        if (slot->card_id.empty()) json.erase(key);
    }
    if (teamId) json["team_id"] = *teamId;
    // Compact output on one line. With replace, invalid UTF-8, for instance in a nickname, becomes
    // the replacement character instead of making dump throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace game
