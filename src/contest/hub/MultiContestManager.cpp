#include "src/contest/hub/MultiContestManager.h"

#include "src/contest/ContestAPI.h"
#include "src/contest/ContestHost.h"
#include "src/contest/ContestUser.h"
#include "src/contest/builder/ContestTeamCreation.h"
#include "src/contest/hub/ContestRow.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/SceneHandler.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <utility>

namespace game {

namespace {

ContestAPI Api() { return ContestAPI(GameServices::Current().api()); }

}  // namespace

void MultiContestManager::Start() {
    MosvalBase::Start();
    if (!GameServices::Current().api()) return ReportReady();
    Api().GetAllSeasonMetas([self = engine::Ref(this)](bool ok, std::vector<SeasonMetaData> seasons, bool) {
        if (!self) return;
        for (const auto& season : seasons)
            if (ok && self->season_id.empty() && season.status == "RUNNING") self->season_id = season.id;
        self->LoadList();
    });
}

void MultiContestManager::ReportReady() {
    if (_reported) return;
    _reported = true;
    if (SceneHandler) SceneHandler->OnSceneLoaded();
}

void MultiContestManager::SelectTab(int tab) {
    selectedTab = tab;
    LoadList();
}

void MultiContestManager::ShowTabs(bool shown) {
    if (tabBar) tabBar->SetActive(shown);
}

void MultiContestManager::OnDismissedSubviews(const std::any& data) {
    MosvalBase::OnDismissedSubviews(data);
    ShowTabs(true);
    if (const int* tab = std::any_cast<int>(&data)) SelectTab(*tab);
}

void MultiContestManager::LoadList() {
    const int request = ++_request;
    // Without a running season no list is asked: the screen says there is none.
    if (season_id.empty()) {
        ShowList({}, 0);
        if (emptyText) emptyText->SetText(NO_SEASON_TEXT);
        return ReportReady();
    }
    const auto type = selectedTab == 1 ? EContestType::MYCONTEST : EContestType::ALL;
    Api().GetContestData(type, EContestSubType::ALL, season_id, ContestUserFavouriteTeam(),
                         [self = engine::Ref(this), request](bool ok, EContestSubType, MultiContestResponse reply, bool) {
                             if (!self || request != self->_request) return;
                             self->ShowList(ok ? std::move(reply.data.contest_schedules) : std::vector<ContestData>{},
                                            reply.timestamp);
                             self->ReportReady();
                         });
}

void MultiContestManager::ShowList(std::vector<ContestData> contests, std::int64_t serverMs) {
    _contests = std::move(contests);
    for (const auto& row : _rows)
        if (row) engine::Destroy(row->gameObject());
    _rows.clear();
    if (emptyText) {
        emptyText->gameObject().SetActive(_contests.empty());
        emptyText->SetText(selectedTab == 1 ? "YOU HAVE NOT JOINED A CONTEST YET" : "NO CONTESTS RIGHT NOW");
    }
    for (const ContestData& contest : _contests) {
        engine::GameObject* go = content ? engine::Resources::Instantiate(ContestRow::TEMPLATE_PATH, content.get()) : nullptr;
        auto* row = go ? go->GetComponent<ContestRow>() : nullptr;
        if (!row) continue;
        row->SetData(contest, EntryCountdown::SecondsBetween(serverMs, contest.freez_time));
        row->onJoin = [self = engine::Ref(this)](const ContestData& joined) {
            if (self) self->OpenTeamCreation(joined);
        };
        _rows.emplace_back(row);
    }
}

void MultiContestManager::OpenTeamCreation(const ContestData& contest) {
    ContestHost::Tap();
    if (!ContestHost::IsRegisteredUser()) return ContestHost::CreateOnboardingAlert();
    if (contest.vip && !ContestUserIsVIP())
        return ContestHost::ShowInformation("INFORMATION", "THIS CONTEST IS FOR VIP MEMBERS ONLY");
    if (contest.IsFull()) return ContestHost::ShowInformation("INFORMATION", "THIS CONTEST IS FULL");
    engine::GameObject* screen = ContestHost::CreateSubScreen(ContestTeamCreation::TEMPLATE_PATH);
    auto* builder = screen ? screen->GetComponent<ContestTeamCreation>() : nullptr;
    if (!builder) return;
    ShowTabs(false);
    builder->SetData(contest, std::nullopt);
}

}  // namespace game
