/*
 * Builds the URLs of the contest read requests and sends each as a GET. Every method follows the
 * same order: replace an empty callback, get the client, check the ids that go into the path, then
 * send. A call that can't be sent answers at once, before the method returns, while a sent one
 * answers later through the callback. Most go through Fetch, which hands over the reply's data;
 * GetContestData calls Send itself because its callback has another shape.
 */
#include "src/contest/ContestAPI.h"
#include "src/contest/ContestRequest.h"
#include "src/base/AppConfig.h"

#include "engine/formats/PercentEncoding.h"

#include <string>
#include <utility>

namespace game {

namespace {

// Encodes a value for the query part, so that "a&b" becomes "a%26b" and does not start a new
// parameter.
std::string Query(const std::string& value) { return engine::PercentEncode(value); }


}  // namespace

// The definition can stay in this .cpp because the calls to Fetch are here too; a call from
// another source file would not find it to instantiate.
template <typename Reply, typename Data>
void ContestAPI::Fetch(APIHandler& api, const std::string& url,
                       std::function<void(bool, Data, bool isTimeout)> callback) const {
    // Success and failure each hold a copy of the callback, as either may be the one to run. The
    // data is moved out of the reply, which is not used afterwards; a failure hands over a default
    // Data.
    Send<Reply>(
        api, Verb::Get, url, "", Options(), [callback](Reply& reply) { callback(true, std::move(reply.data), false); },
        [callback](bool isTimeout, const Reply&) { callback(false, Data{}, isTimeout); });
}

// These switches put the class's promises on the clock and the 426 reply into effect, so each
// request here must pass them. Fields not set keep their defaults.
APIHandler::ReplyOptions ContestAPI::Options() {
    APIHandler::ReplyOptions options;
    options.mainThreadHop = true;
    options.setsClock = false;
    options.updateLinkOn426 = false;
    return options;
}

void ContestAPI::GetAllSeasonMetas(std::function<void(bool, std::vector<SeasonMetaData>, bool)> callback) const {
    // Calling an empty std::function throws, so a no-op stands in and the code below can call
    // without checking. The generic lambda fits any signature.
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetAllSeasonMetas");
    // Having no client is reported as a time-out, with an empty list.
    if (!api) return callback(false, {}, true);
    Fetch<ContestSeasonMetasResponse>(*api, Config().remoteContestsDataURL + "/season-metas", std::move(callback));
}

// The subtype is handed back with every outcome, so the caller can tell which list an answer
// belongs to.
void ContestAPI::GetContestData(EContestType contestType, EContestSubType subContestType, const std::string& season_id,
                                const std::string& team_id,
                                std::function<void(bool, EContestSubType, MultiContestResponse, bool)> callback) const {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetContestData");
    if (!api) return callback(false, subContestType, {}, true);
    const std::string& base = Config().remoteContestsDataURL;
    // ALL asks by favourite team and ignores the subtype, while any other type asks by subtype and
    // ignores the team. Season "12" with team "7" gives
    // /all-contests?season_meta_id=12&fav_team_id=7.
    const std::string url =
        contestType == EContestType::ALL
            ? base + "/all-contests?season_meta_id=" + Query(season_id) + "&fav_team_id=" + Query(team_id)
            : base + "/my-contests?season_meta_id=" + Query(season_id) + "&entry_mode=" +
                  ContestSubTypeName(subContestType);
    // The callback wants the whole reply and the subtype, which Fetch's three-argument callback
    // can't carry.
    Send<MultiContestResponse>(
        *api, Verb::Get, url, "", Options(),
        [callback, subContestType](MultiContestResponse& reply) {
            callback(true, subContestType, std::move(reply), false);
        },
        [callback, subContestType](bool isTimeout, const MultiContestResponse&) {
            callback(false, subContestType, {}, isTimeout);
        });
}

void ContestAPI::GetContestTeams(const std::string& contest_id,
                                 std::function<void(bool, TeamDataList, bool)> callback) const {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetContestTeams");
    const auto id = PathSegment("GetContestTeams", contest_id);
    // Two failures share this exit and the last argument tells them apart: true when there is no
    // client, false when the id was turned down. With both, it is true.
    if (!api || !id) return callback(false, {}, api == nullptr);
    Fetch<ContestTeamResponse>(*api, Config().remoteContestsDataURL + "/contest/" + *id + "/teams", std::move(callback));
}

void ContestAPI::GetContestTeamDetailsWithPoints(const std::string& team_id,
                                                 std::function<void(bool, ContestTeamDetail, bool)> callback) const {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetContestTeamDetailsWithPoints");
    const auto id = PathSegment("GetContestTeamDetailsWithPoints", team_id);
    if (!api || !id) return callback(false, {}, api == nullptr);
    // The query is fixed text, so the id in the path is the one part that varies.
    Fetch<ContestTeamDetailResponse>(*api, Config().remoteContestsDataURL + "/team/" + *id + "?points_required=true", std::move(callback));
}

void ContestAPI::GetContestGamesDetail(const std::string& contest_id,
                                       std::function<void(bool, std::vector<ContestGame>, bool)> callback) const {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetContestGamesDetail");
    const auto id = PathSegment("GetContestGamesDetail", contest_id);
    if (!api || !id) return callback(false, {}, api == nullptr);
    Fetch<GamesDetailResponse>(*api, Config().remoteContestsDataURL + "/contest/" + *id + "/games", std::move(callback));
}

// The ranks go out as given, with no check of their order or sign: 1 and 50 become
// &range_from=1&range_to=50.
void ContestAPI::GetLeaderBoard(const std::string& contest_id, const std::string& user_id, int from_rank, int to_rank,
                                std::function<void(bool, LeaderBoardData, bool)> callback) const {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetLeaderBoard");
    const auto id = PathSegment("GetLeaderBoard", contest_id);
    if (!api || !id) return callback(false, {}, api == nullptr);
    Fetch<LeaderBoardResponse>(*api,
        Config().remoteContestsDataURL + "/leaderboard/contest/" + *id + "?user_id=" + Query(user_id) +
            "&range_from=" + std::to_string(from_rank) + "&range_to=" + std::to_string(to_rank), std::move(callback));
}

// The team id is part of the path and can stop the call; the user id is a query value and is
// merely encoded.
void ContestAPI::GetContestLeaderBoardCardWiseDetail(const std::string& team_id, const std::string& user_id,
                                                     std::function<void(bool, CardWiseDetail, bool)> callback) const {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetContestLeaderBoardCardWiseDetail");
    const auto id = PathSegment("GetContestLeaderBoardCardWiseDetail", team_id);
    if (!api || !id) return callback(false, {}, api == nullptr);
    Fetch<CardWiseDetailResponse>(*api,
        Config().remoteContestsDataURL + "/leaderboard/team/" + *id + "/cards?user_id=" + Query(user_id), std::move(callback));
}

void ContestAPI::GetContestUserRewards(const std::string& contest_id, const std::string& team_id,
                                       const std::string& user_id,
                                       std::function<void(bool, UserRewardsData, bool)> callback) const {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetContestUserRewards");
    const auto contest = PathSegment("GetContestUserRewards", contest_id);
    const auto team = PathSegment("GetContestUserRewards", team_id);
    // Both path ids must pass before anything is sent, and either one failing counts as a refusal,
    // not a time-out.
    if (!api || !contest || !team) return callback(false, {}, api == nullptr);
    Fetch<UserRewardsResponse>(*api,
        Config().remoteContestsDataURL + "/contest/" + *contest + "/team/" + *team + "/rewards?user_id=" +
            Query(user_id), std::move(callback));
}

}  // namespace game
