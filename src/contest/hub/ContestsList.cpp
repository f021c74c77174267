/*
 * Requests one tab's contests and keeps a cell on screen for each. OnEnable and a sub-tab change
 * both lead to ScheduleLoad, then Load, whose answer arrives in OnReply; that stores the contests
 * and has Fill rebuild the cells. selectedSubTabType ties the steps together: it is set before the
 * request and compared with the reply, so a late answer for another sub-tab cannot replace the
 * list. Callbacks hold a Ref to the list and stop if it is gone.
 */
#include "src/contest/hub/ContestsList.h"

#include "src/contest/ContestAPI.h"
#include "src/contest/ContestHost.h"
#include "src/contest/ContestUser.h"
#include "src/contest/hub/MultiContestCell.h"
#include "src/contest/hub/MultiContestManager.h"
#include "src/core/GameServices.h"
#include "src/ui/ThemeStyles.h"

#include "engine/anim/Tweens.h"
#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"

#include <utility>

namespace game {

std::string ContestsList::EmptyText(EContestSubType subType) {
    switch (subType) {
        case EContestSubType::SCHEDULED: return "YOU HAVE NOT JOINED ANY UPCOMING CONTEST";
        case EContestSubType::RUNNING: return "YOU HAVE NOT JOINED ANY CONTESTS THAT ARE LIVE";
        case EContestSubType::COMPLETED: return "YOU HAVE NO COMPLETED CONTESTS";
        default: return "NO CONTESTS AVAILABLE";
    }
}

void ContestsList::OnEnable() {
    // The list of all contests has no sub-type. The user's own falls back to SCHEDULED if none was
    // chosen yet, and otherwise reopens on the sub-tab last selected.
    if (contestType == EContestType::ALL) {
        selectedSubTabType = EContestSubType::ALL;
    } else if (selectedSubTabType == EContestSubType::ALL) {
        selectedSubTabType = EContestSubType::SCHEDULED;
    }
    MarkSubTabs();
    if (!_isViewLoaded) _isViewLoaded = true;
    ScheduleLoad();
}

void ContestsList::ScheduleLoad() {
    // Cancelling first leaves at most one load waiting, however often this is called before it
    // runs.
    engine::CancelInvoke(*this, "Load");
    engine::Invoke(*this, "Load", 0, [this] { Load(); });
}

void ContestsList::SelectSubTab(int index) {
    const auto subType = static_cast<EContestSubType>(index + 1);
    // A tap on the sub-tab already selected, or any call on the list of all contests, changes
    // nothing and loads nothing.
    if (contestType != EContestType::MYCONTEST || subType == selectedSubTabType) return;
    ContestHost::Tap();
    // Set before the slide starts, so that a reply for the previous sub-tab arriving meanwhile is
    // dropped in OnReply.
    selectedSubTabType = subType;
    MarkSubTabs();
    SlideToSubTab();
}

// Out to the left, emptied, in from the right; the load follows once the list is back.
void ContestsList::SlideToSubTab() {
    auto empty = [self = engine::Ref(this)] {
        if (!self) return;
        self->_contests.clear();
        self->Fill();
        if (self->emptyState) self->emptyState->SetActive(false);
    };
    // With nothing to slide, the list is emptied and the load scheduled at once.
    if (!slider) {
        empty();
        return ScheduleLoad();
    }
    // A quick second tap ends the slide under way; otherwise two chains would move the same list.
    engine::Tweens::Kill(*slider);
    engine::Ref<engine::RectTransform> moving = slider;
    auto to = [moving](float x) { return engine::Vector2{x, moving->anchoredPosition().y}; };
    engine::Tweens::MoveAnchored(*slider, to(-SLIDE_X), 0.2f).OnComplete([self = engine::Ref(this), moving, to, empty] {
        if (!self || !moving) return;
        empty();
        // Crosses from -SLIDE_X to SLIDE_X in 0.1 s. The cells are destroyed before this move, so
        // no contests sweep back over the screen.
        engine::Tweens::MoveAnchored(*moving, to(SLIDE_X), 0.1f).OnComplete([self, moving, to] {
            if (!self || !moving) return;
            if (self->emptyState) self->emptyState->SetActive(true);
            engine::Tweens::MoveAnchored(*moving, to(0), 0.2f).OnComplete([self] {
                if (self) self->ScheduleLoad();
            });
        });
    });
}

void ContestsList::OnDisable() {
    if (!slider) return;
    // A slide cut off halfway would leave the list off the screen, so x goes back to 0 while y is
    // kept. The next OnEnable schedules the load.
    engine::Tweens::Kill(*slider);
    slider->SetAnchoredPosition({0, slider->anchoredPosition().y});
}

void ContestsList::MarkSubTabs() {
    if (subTabBar) subTabBar->SetActive(contestType == EContestType::MYCONTEST);
    for (std::size_t i = 0; i < subTabs.size(); ++i)
        if (subTabs[i]) {
            const bool on = static_cast<int>(i) + 1 == static_cast<int>(selectedSubTabType);
            on ? style::PrimaryButton(*subTabs[i]) : style::SecondaryButton(*subTabs[i]);
        }
}

void ContestsList::Load() {
    // Fill with no contests destroys the old cells, so they do not stay up while the request runs.
    _contests.clear();
    Fill();
    if (emptyState) emptyState->SetActive(false);
    const std::string season = engine::Preferences::Instance().GetString(ContestsConst::season_id);
    APIHandler* api = GameServices::Current().api();
    // Without a running season no list is asked: the screen says there is none.
    if (season.empty() || !api) {
        if (emptyState) emptyState->SetActive(true);
        if (emptyText) emptyText->SetText(MultiContestManager::NO_SEASON_TEXT);
        return;
    }
    if (loadingIndicator) loadingIndicator->SetActive(true);
    ContestAPI(api).GetContestData(contestType, selectedSubTabType, season, ContestUserFavouriteTeam(),
                                   [self = engine::Ref(this)](bool ok, EContestSubType subType, MultiContestResponse reply, bool isTimeout) {
                                       if (!self) return;
                                       self->OnReply(ok, subType, std::move(reply.data.contest_schedules), reply.timestamp, isTimeout);
                                   });
}

void ContestsList::OnReply(bool ok, EContestSubType subType, std::vector<ContestData> contests, std::int64_t timestamp,
                           bool isTimeout) {
    // The timestamp must be stored before Fill, which starts each cell's countdown from it. The
    // pending contest comes last because it is looked up among the new cells.
    if (ok && subType == selectedSubTabType) {
        if (loadingIndicator) loadingIndicator->SetActive(false);
        apiCalledTimestamp = timestamp;
        _contests = std::move(contests);
        Fill();
        if (emptyState) emptyState->SetActive(_contests.empty());
        if (emptyText) emptyText->SetText(EmptyText(selectedSubTabType));
        return OpenPendingContest();
    }
    if (ok) return;  // another sub-tab's list: a later reply brings the chosen one
    // A failure ends the loading state whatever sub-tab it was for. Only a timeout brings up the
    // alert, whose callback loads again.
    if (loadingIndicator) loadingIndicator->SetActive(false);
    if (isTimeout) ContestHost::ShowSlowReplyAlert([self = engine::Ref(this)] {
        if (self) self->Load();
    });
}

void ContestsList::Fill() {
    for (const auto& cell : _cells)
        if (cell) engine::Destroy(cell->gameObject());
    _cells.clear();
    for (const ContestData& contest : _contests) {
        engine::GameObject* go = content ? engine::Resources::Instantiate(MultiContestCell::TEMPLATE_PATH, content.get()) : nullptr;
        auto* cell = go ? go->GetComponent<MultiContestCell>() : nullptr;
        // A contest whose cell cannot be made is skipped, so _cells can be shorter than _contests
        // and the two must not be paired by index.
        if (!cell) continue;
        // Load has to come before SetTimer, which reads the freeze time from the data that Load
        // stores.
        cell->Load(contest);
        cell->SetTimer(apiCalledTimestamp);
        _cells.emplace_back(cell);
    }
}

void ContestsList::OpenPendingContest() {
    // Enters the first cell whose contest has the id stored in the preferences. If the id is empty
    // or not in this list, nothing opens; this method leaves the stored id as it is.
    const std::string pending = engine::Preferences::Instance().GetString(ContestsConst::contest_id);
    if (pending.empty()) return;
    for (const auto& cell : _cells)
        if (cell && cell->data.contest_id == pending) return cell->EnterContest();
}

}  // namespace game
