#pragma once

#include "src/contest/records/ContestFilterBody.h"
#include "src/contest/records/ContestRecords.h"
#include "src/contest/records/ContestResponses.h"
#include "src/model/Card.h"
#include "src/net/EndpointGroup.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The contest servers' operations. No reply moves the server clock; a 426 is a plain
// refusal. Every callback runs once.
class ContestAPI : public EndpointGroup {
public:
    using EndpointGroup::EndpointGroup;

    enum class Verb { Get, Post, Put, Delete };

    // ContestEndpoints.cpp: seasons, lists, games, leaderboards and rewards.
    void GetAllSeasonMetas(std::function<void(bool, std::vector<SeasonMetaData>, bool isTimeout)> callback) const;
    void GetContestData(EContestType contestType, EContestSubType subContestType, const std::string& season_id,
                        const std::string& team_id,
                        std::function<void(bool, EContestSubType, MultiContestResponse, bool isTimeout)> callback) const;
    void GetContestTeams(const std::string& contest_id,
                         std::function<void(bool, TeamDataList, bool isTimeout)> callback) const;
    void GetContestTeamDetailsWithPoints(const std::string& team_id,
                                         std::function<void(bool, ContestTeamDetail, bool isTimeout)> callback) const;
    void GetContestGamesDetail(const std::string& contest_id,
                               std::function<void(bool, std::vector<ContestGame>, bool isTimeout)> callback) const;
    void GetLeaderBoard(const std::string& contest_id, const std::string& user_id, int from_rank, int to_rank,
                        std::function<void(bool, LeaderBoardData, bool isTimeout)> callback) const;
    void GetContestLeaderBoardCardWiseDetail(const std::string& team_id, const std::string& user_id,
                                             std::function<void(bool, CardWiseDetail, bool isTimeout)> callback) const;
    void GetContestUserRewards(const std::string& contest_id, const std::string& team_id, const std::string& user_id,
                               std::function<void(bool, UserRewardsData, bool isTimeout)> callback) const;

    // ContestTeamEndpoints.cpp: eligible cards, teams and the entry.
    void GetAllEligibleCards(const ContestFilterBody& filterBody,
                             std::function<void(bool, std::vector<Card>, bool isTimeout)> callback) const;
    void CreateTeam(const std::string& body, std::function<void(bool, bool isTimeout)> callback) const;
    void ContestTeamUpdate(const std::string& body, std::function<void(bool, bool isTimeout)> callback) const;
    void ReserveContest(const std::string& seasonId, std::function<void(bool)> callback) const;
    void UnReserveContest(const std::string& seasonId, std::function<void(bool)> callback) const;
    void ContestPayment(const std::string& jsonObject, const std::string& seasonId,
                        std::function<void(bool)> callback) const;

private:
    // Sends one request signed over body; the reply is handled on the next drain of the
    // main-thread queue. A client gone meanwhile fails it as a time-out.
    template <typename Reply>
    void Send(APIHandler& api, Verb verb, const std::string& url, const std::string& body,
              APIHandler::ReplyOptions options, std::function<void(Reply&)> onSuccess,
              std::function<void(bool isTimeout, const Reply&)> onFailure) const;
    // A GET whose callback gets the reply's data.
    template <typename Reply, typename Data>
    void Fetch(APIHandler& api, const std::string& url, std::function<void(bool, Data, bool isTimeout)> callback) const;
    // The options every contest reply is read with.
    static APIHandler::ReplyOptions Options();
};

}  // namespace game
