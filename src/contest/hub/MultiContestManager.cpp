/*
 * Runs the contest screen from start to teardown. Start begins two independent waits, one for the
 * chat client and one for the season list, and whichever finishes second triggers the contest
 * request that picks the chat channels. The season id passes between them through Preferences,
 * where an empty text means not known yet. Tab changes all end in ShowTab, which keeps _shownTab,
 * the active list and the button styles in step, while the sub-view hooks hide and restore the
 * shown list.
 */
#include "src/contest/hub/MultiContestManager.h"

#include "src/contest/ContestAPI.h"
#include "src/contest/ContestHost.h"
#include "src/contest/ContestUser.h"
#include "src/contest/hub/ContestsList.h"
#include "src/core/FeatureEndpoints.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/routing/Others.h"
#include "src/core/seams/ChannelChat.h"
#include "src/core/services/ChatService.h"
#include "src/ui/ThemeStyles.h"

#include "engine/anim/Tweens.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Preferences.h"
#include "engine/tasks/TaskScheduler.h"

#include <fmt/format.h>

#include <utility>

namespace game {

namespace {

// contests() returns a reference, so the case without a list needs a vector that outlives the
// call.
const std::vector<ContestData> NO_CONTESTS;

}  // namespace

// The result points into the vector passed in, so it is valid only while that vector lives
// unchanged.
const SeasonMetaData* MultiContestManager::CurrentSeason(const std::vector<SeasonMetaData>& seasons) {
    for (const SeasonMetaData& season : seasons)
        if (season.status == ContestsConst::RUNNING) return &season;
    return nullptr;
}

// Clearing the stored id drops a season left from an earlier visit; until OnSeasons writes a new
// one, CallContestListAPI returns early.
void MultiContestManager::OnEnable() {
    MosvalBase::OnEnable();
    engine::Preferences::Instance().SetString(ContestsConst::season_id, "");
}

void MultiContestManager::Start() {
    MosvalBase::Start();
    ChatService::Current().InitChat();
    // The callback can outlive the screen, so it holds a Ref and tests it before touching any
    // member.
    if (ChannelChat* chat = Offered<ChannelChat>())
        _connected = chat->ListenConnected([self = engine::Ref(this)] {
            if (!self) return;
            // The flag is set before the call: if the season is still unknown the call does
            // nothing, and OnSeasons reads the flag to ask again.
            self->_chatConnected = true;
            self->CallContestListAPI();
        });
    SelectSeason();
    engine::Invoke(*this, "Welcome", 2, [this] { Welcome(); });
}

void MultiContestManager::Welcome() {
    // The welcome panel appears as long as the key is absent; this class only reads the key.
    if (!engine::Preferences::Instance().HasKey("ContestTutorial")) ContestHost::CreatePopUp(WELCOME_PATH);
    AnalyticsManager::FireActivity("Contest");
}

void MultiContestManager::SelectSeason() {
    // Without an API no reply will come, so the default tab and the ready report happen here
    // instead.
    if (!GameServices::Current().api()) {
        ShowTab(0);
        return ReportReady();
    }
    ContestHost::StartSpinner();
    EndpointsOf<ContestAPI>().GetAllSeasonMetas([self = engine::Ref(this)](bool ok, std::vector<SeasonMetaData> seasons, bool) {
        // The spinner stops before the check on self, so it also ends when the screen was
        // destroyed during the request.
        ContestHost::StopSpinner();
        if (self) self->OnSeasons(ok, seasons);
    });
}

void MultiContestManager::OnSeasons(bool ok, const std::vector<SeasonMetaData>& seasons) {
    // A failed request and a list without a running season take the same path: tab 0, ready, and
    // no season id stored.
    const SeasonMetaData* season = ok ? CurrentSeason(seasons) : nullptr;
    if (!season) {
        ShowTab(0);
        return ReportReady();
    }
    season_id = season->id;
    engine::Preferences::Instance().SetString(ContestsConst::season_id, season_id);
    // Covers chat connecting first: its own call found an empty season and returned. The id must
    // already be in Preferences here, as the call reads it from there.
    if (_chatConnected) CallContestListAPI();
    int tab = 0;
    SceneController* scenes = NavigationServices::Current().sceneController();
    // Scene data holding an Others entry is a link to one contest: the user's own tab opens and
    // the contest id is left in Preferences. The nested test guards against a missing controller
    // or missing data.
    if (const Others* link = scenes && scenes->Data ? TableValue<Others>(scenes->Data->data, SceneController::DATA) : nullptr) {
        tab = 1;
        engine::Preferences::Instance().SetString(ContestsConst::contest_id, link->contestId);
    }
    ShowTab(tab);
    ReportReady();
    SetHelpText(season->info);
}

void MultiContestManager::SetHelpText(const std::string& info) {
    // Both {0} marks take the same info: "GOLD" gives "YOUR GOLD COLLECTIONS" and "THE GOLD ZARVO
    // STORE".
    helpText = fmt::format(
        "\n\n2. BUILD A TEAM BY CHOOSING CARDS FROM YOUR {0} COLLECTIONS. A MINIMUM OF 4 POSITIONS ARE REQUIRED TO FORM A "
        "TEAM\n\n3.IF YOU NEED MORE CARDS TO FILL YOUR CONTEST TEAM, YOU CAN ALWAYS GET NEW CARDS FROM PACKS IN THE {0} "
        "ZARVO STORE AND CONTEST PACKS",
        info);
}

void MultiContestManager::CallContestListAPI() {
    const std::string season = engine::Preferences::Instance().GetString(ContestsConst::season_id);
    // Before the season is known there is no list to ask: the season's reply asks it.
    if (season.empty() || !GameServices::Current().api()) return;
    ContestHost::StartSpinner();
    EndpointsOf<ContestAPI>().GetContestData(EContestType::ALL, EContestSubType::ALL, season, ContestUserFavouriteTeam(),
                         [self = engine::Ref(this)](bool ok, EContestSubType, MultiContestResponse reply, bool) {
                             ContestHost::StopSpinner();
                             // A failed reply leaves chatChannels as it was.
                             if (!self || !ok) return;
                             // Only the contests the user joined have a chat to listen to.
                             std::vector<std::string> channels;
                             for (const ContestData& contest : reply.data.contest_schedules)
                                 if (contest.chat && contest.joined) channels.push_back(contest.contest_id);
                             // OnDestroy hands this list to UnsubscribeChat, so it has to match
                             // what was subscribed.
                             self->chatChannels = channels;
                             if (!channels.empty())
                                 ChatService::Current().SubscribeChat(channels);
                         });
}

void MultiContestManager::SelectTab(int index) {
    // The checks come before Tap, so a press on the shown tab or an index out of range has no
    // effect at all.
    if (index < 0 || index >= static_cast<int>(tabViews.size()) || index == _shownTab) return;
    ContestHost::Tap();
    // Set before dismissing, because OnDismissedSubviews falls back on selectedTab when its data
    // carries no index.
    selectedTab = index;
    // Another tab closes the screens open over this one.
    if (SubScreensOpen()) return ContestHost::DismissAllSubviews(index);
    ShowTab(index);
}

bool MultiContestManager::SubScreensOpen() {
    UIManager* ui = UIManager::Instance();
    return ui && ui->GetSubViewCount() > 0;
}

// Unlike SelectTab, this does not skip a tab already shown, so it can activate a hidden list
// again. The index must not be negative: only the upper bound is tested here.
void MultiContestManager::ShowTab(int index) {
    selectedTab = index;
    for (std::size_t i = 0; i < tabViews.size(); ++i)
        if (tabViews[i] && static_cast<int>(i) != index) tabViews[i]->gameObject().SetActive(false);
    _shownTab = index;
    // Under a sub-screen the list waits: it shows when the last one closes.
    if (index < static_cast<int>(tabViews.size()) && tabViews[index] && !SubScreensOpen())
        tabViews[index]->gameObject().SetActive(true);
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) static_cast<int>(i) == index ? style::PrimaryButton(*tabs[i]) : style::SecondaryButton(*tabs[i]);
    if (tabMarker && index < static_cast<int>(tabs.size()) && tabs[index]) {
        engine::RectTransform& marker = tabMarker->transform();
        const engine::Vector3 at = tabs[index]->gameObject().transform().localPosition();
        // Only x follows the tab; the marker keeps its own height. A tab at x 300 with the marker
        // at y -40 gives the target (300, -40, 0).
        engine::Tweens::MoveLocal(marker, {at.x, marker.localPosition().y, 0}, 0.2f);
    }
}

void MultiContestManager::ShowTabs(bool shown) {
    if (tabBar) tabBar->SetActive(shown);
    if (titleText) titleText->gameObject().SetActive(shown);
}

const std::vector<ContestData>& MultiContestManager::contests() const {
    const ContestsList* list = shownList();
    return list ? list->allContests() : NO_CONTESTS;
}

// Null before the first ShowTab, while _shownTab is still -1, and also when the template left that
// view unset.
ContestsList* MultiContestManager::shownList() const {
    if (_shownTab < 0 || _shownTab >= static_cast<int>(tabViews.size())) return nullptr;
    return tabViews[_shownTab].get();
}

// The list is hidden but _shownTab stays, so OnRemoveLastSubView can bring the same list back.
void MultiContestManager::OnAddSubView() {
    MosvalBase::OnAddSubView();
    if (ContestsList* list = shownList()) list->gameObject().SetActive(false);
}

void MultiContestManager::OnRemoveLastSubView() {
    MosvalBase::OnRemoveLastSubView();
    ShowTabs(true);
    if (ContestsList* list = shownList()) list->gameObject().SetActive(true);
}

void MultiContestManager::OnDismissedSubviews(const std::any& data) {
    MosvalBase::OnDismissedSubviews(data);
    ShowTabs(true);
    // The pointer form of any_cast yields null for empty data or another type instead of throwing.
    const int* tab = std::any_cast<int>(&data);
    const int target = tab ? *tab : selectedTab;
    // The list shown again loads anew.
    if (ContestsList* list = shownList()) list->gameObject().SetActive(false);
    ShowTab(target);
}

void MultiContestManager::OnDestroy() {
    // Released first, so a late connect cannot subscribe channels again during teardown.
    _connected.Release();
    // The chat client goes with the screen that made it.
    ChatService::Current().UnsubscribeChat(chatChannels);
    MosvalBase::OnDestroy();
}

void MultiContestManager::ReportReady() {
    // Several paths end here, but the scene handler is told at most once per screen.
    if (_reported) return;
    _reported = true;
    if (SceneHandler) SceneHandler->OnSceneLoaded();
}

}  // namespace game
