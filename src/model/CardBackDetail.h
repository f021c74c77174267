/*
 * Carries what the back of a card shows about the real player, plus a small reply with the user's
 * showcase and vault counts. A CardBackDetailResponse wraps one CardBackDetail, which holds the
 * same statistics record twice, for the season and for a game, and the next fixture. There is no
 * logic here, but units differ: game times are in milliseconds and the reply's own time is in
 * seconds.
 */
#pragma once

#include "src/model/BaseResponse.h"
#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>

namespace game {

// A player's statistics for one game or one season.
struct CardBackMoreInfo {
    int id = 0;
    std::string playerId;
    std::string cardBackStatisticsType;
    std::string gameStatus;  // "closed" once the game is over
    // The statistics from here on start at 0, so a 0 does not tell a missing figure from a real
    // zero. One record serves every playing position, which leaves many of them unused for a given
    // player.
    double fumbleRecoveries = 0;
    double passesDefended = 0;
    double intReturnsYards = 0;
    double tackles = 0;
    double interceptions = 0;
    double sacks = 0;
    double forcedFumbles = 0;
    double xpAttempts = 0;
    double xpMade = 0;
    // The lower-case b belongs to the name, as does the lower-case t of receivingtouchdowns below;
    // JSON_RECORD must list both exactly so.
    double xpblocked = 0;
    double fgAttempts = 0;
    double fgMade = 0;
    double fgLongest = 0;
    double fgAvgYards = 0;
    double attempts = 0;
    double yards = 0;
    double completions = 0;
    double touchdowns = 0;
    double cmpPer = 0;
    double rating = 0;
    double targets = 0;
    double longest = 0;
    double yardsAfterCatch = 0;
    double receptions = 0;
    double avgYards = 0;
    // The receiving and rushing figures have fields of their own, apart from the general attempts,
    // yards and touchdowns above.
    double receivingReceptions = 0;
    double receivingYards = 0;
    double receivingtouchdowns = 0;
    double rushingAttempts = 0;
    double rushingYards = 0;
    double rushingTouchdowns = 0;
    double ydsAtt = 0;
};

JSON_RECORD(CardBackMoreInfo, id, playerId, cardBackStatisticsType, gameStatus, fumbleRecoveries, passesDefended,
            intReturnsYards, tackles, interceptions, sacks, forcedFumbles, xpAttempts, xpMade, xpblocked, fgAttempts,
            fgMade, fgLongest, fgAvgYards, attempts, yards, completions, touchdowns, cmpPer, rating, targets, longest,
            yardsAfterCatch, receptions, avgYards, receivingReceptions, receivingYards, receivingtouchdowns,
            rushingAttempts, rushingYards, rushingTouchdowns, ydsAtt)

struct NextGame {
    std::string home_team_name;
    std::string away_team_name;
    std::int64_t scheduled = 0;  // milliseconds since 1970 UTC; 0: none
    std::string status;
};

JSON_RECORD(NextGame, home_team_name, away_team_name, scheduled, status)

// The real player's statistics shown on a card's back.
struct CardBackDetail {
    std::string teamLogo;
    std::string lastGameOpponent;
    std::string teamBackground;
    // Needs 64 bits: present-day milliseconds, such as 1700000000000, are far beyond a 32-bit int.
    std::int64_t lastGameTime = 0;  // milliseconds since 1970 UTC; 0: none
    CardBackMoreInfo season;
    CardBackMoreInfo game;
    std::string teamName;
    std::string playerName;
    double GP = 0;
    double averageGP = 0;
    std::string playerPosition;
    NextGame next_game;
};

JSON_RECORD(CardBackDetail, teamLogo, lastGameOpponent, teamBackground, lastGameTime, season, game, teamName,
            playerName, GP, averageGP, playerPosition, next_game)

struct CardBackDetailResponse {
    int status = 0;
    std::string message;
    CardBackDetail data;
    // To compare it with lastGameTime or next_game.scheduled, bring both to one unit: 1700000000
    // here is the same moment as 1700000000000 there.
    int timestamp = 0;  // server seconds
};

JSON_RECORD(CardBackDetailResponse, status, message, data, timestamp)

// How many copies the user keeps in the showcase and in the vault.
struct ShowCaseKeepSafeData {
    int show_case_count = 0;
    int keep_safe_count = 0;
};

JSON_RECORD(ShowCaseKeepSafeData, show_case_count, keep_safe_count)

struct ShowCaseKeepSafeDataResponse : BaseResponse {
    // A number of its own beside the inherited timestamp, which is text.
    std::int64_t ts = 0;
    ShowCaseKeepSafeData data;
};

JSON_RECORD(ShowCaseKeepSafeDataResponse, status, message, timestamp, ts, data)

}  // namespace game
