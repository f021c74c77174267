/*
 * Answers leaderboard, card-points and reward requests with made-up rows worked out from the
 * request alone, so nothing is stored and the same request gets the same answer. OwnRank decides
 * where the asking user stands, and both Board and Won use it, so the rank on the board and the
 * rank in the rewards agree for a contest.
 */
#include "devserver/contest/ContestLeaderboardEndpoints.h"

#include "devserver/DevServer.h"
#include "devserver/http/Envelope.h"

#include <algorithm>
#include <optional>
#include <string>

namespace devserver {

namespace {

using nlohmann::ordered_json;

constexpr int BOARD_SIZE = 450;

// The asking user's team takes rank 5 in the free weekly contest and 42 elsewhere; the full
// contest has no board yet.
int BoardSize(const std::string& contest) { return contest == "full-house" ? 0 : BOARD_SIZE; }
int OwnRank(const std::string& contest) { return contest == "free-week" ? 5 : 42; }

// Eight pictures are shared in turn: rank 5 gets a6 and rank 8 gets a1.
std::string AvatarOf(int rank) { return "{{server}}/images/avatars/a" + std::to_string(rank % 8 + 1) + ".png"; }

ordered_json BoardEnvelope(const ordered_json& data) { return Envelope().Data(data).Body(); }

// A row is the asking user's only at the contest's own rank and with a user id given; otherwise
// that rank is an ordinary player. Points fall by two a rank, from 998.5 at rank 1 to 100.5 at
// rank 450, so they agree with the order.
ordered_json Row(const std::string& contest, int rank, const std::string& user) {
    const bool own = rank == OwnRank(contest) && !user.empty();
    const std::string id = own ? user : "player-" + std::to_string(rank);
    return {{"user_id", id},
            {"season_id", "s-2024"},
            {"contest_id", contest},
            {"user_nick_name", own ? std::string("YOU") : "Fan " + std::to_string(rank)},
            {"user_image_url", AvatarOf(rank)},
            {"points", 1000.5 - rank * 2},
            {"rank", rank},
            {"u_team_id", own ? std::string("team-own") : "team-" + std::to_string(rank)},
            {"team_number", 1}};
}

DevReply Board(const DevRequest& request) {
    const std::string contest = request.params.at("id");
    const std::string user = request.QueryValue("user_id").value_or("");
    const std::optional<int> first = QueryLeadingInt(request, "range_from", ""), last = QueryLeadingInt(request, "range_to", "");
    // Ranks start at 1 and both ends count, so 5 to 5 asks for one row.
    if (!first || !last || *first < 1 || *last < *first) return DevReply::Error(400, "A rank range is needed");
    const int from = *first, to = *last;
    const int size = BoardSize(contest);
    ordered_json others = ordered_json::array();
    // Cut off at the board's size: 440 to 500 gives the 11 rows up to 450, and an empty board
    // gives none. A range that covers the user's rank includes that row here as well.
    for (int rank = from; rank <= std::min(to, size); ++rank) others.push_back(Row(contest, rank, user));
    ordered_json mine = ordered_json::array();
    // Sent whatever the range is, so the user's row comes along even when its rank wasn't asked
    // for.
    if (size > 0 && !user.empty()) mine.push_back(Row(contest, OwnRank(contest), user));
    return DevReply::Json(200, BoardEnvelope({{"other_users", others}, {"current_user", mine}, {"maxRank", size}}));
}

ordered_json BoardCard(int index, const char* name, const char* position, bool captain) {
    // With index counted from 1, card 2 gets 24.5 points, team 2 and multiplier 12; team ids go
    // round 1, 2, 3.
    return {{"card_id", "card-" + std::to_string(index)}, {"points", 12.25 * index}, {"thumb_image_url", "{{server}}/images/cards/" + std::to_string(index) + ".png?w=200&h=280"},
            {"player_name", name}, {"player_position", position}, {"team_id", (index - 1) % 3 + 1},
            {"multiplier", 10 + index}, {"captain", captain}};
}

DevReply CardWise(const DevRequest& request) {
    const ordered_json points = {{"id", request.params.at("id")}, {"user_id", request.QueryValue("user_id").value_or("")},
                                 {"points", 420.5}, {"rank", 5}, {"user_nick_name", "Fan five"}, {"user_image_url", AvatarOf(5)},
                                 {"u_team_id", request.params.at("id")}, {"team_number", 1}};
    return DevReply::Json(200, BoardEnvelope({{"user_points", points},
                                              {"cards_points", ordered_json::array({BoardCard(1, "Sam Arm", "QB", true),
                                                                                    BoardCard(2, "Lee Legs", "RB", false),
                                                                                    BoardCard(3, "Kai Kick", "K", false)})}}));
}

DevReply Won(const DevRequest& request) {
    const std::string contest = request.params.at("contest");
    const int rank = OwnRank(contest);
    ordered_json rewards = ordered_json::array();
    // Ten is the last rank with a prize in the sample contests, so rank 5 in free-week wins one
    // coin and rank 42 elsewhere gets an empty list.
    if (rank <= 10)
        rewards.push_back({{"value", 1}, {"type", "coins"}, {"count", 1}, {"meta_id", ""}, {"desc", ""}, {"img_url", ""}});
    return DevReply::Json(200, BoardEnvelope({{"name", contest}, {"rank", std::to_string(rank)}, {"team_number", 1},
                                              {"reward_status", contest == "live-derby" ? "PENDING" : "PROCESSED"}, {"rewards", rewards}}));
}

}  // namespace

void InstallContestLeaderboardEndpoints(DevServer& server) {
    server.Handle("GET", "/contest-service/leaderboard/contest/{id}", [](const DevRequest& request, ordered_json&) {
        return Board(request);
    });
    server.Handle("GET", "/contest-service/leaderboard/team/{id}/cards", [](const DevRequest& request, ordered_json&) {
        return CardWise(request);
    });
    server.Handle("GET", "/contest-service/contest/{contest}/team/{team}/rewards",
                  [](const DevRequest& request, ordered_json&) { return Won(request); });
}

}  // namespace devserver
