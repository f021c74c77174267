/*
 * Lets the user choose a captain from a copy of the locked team and then sends that team. SetData
 * builds an item per filled slot, a tap on an item comes back through DisablePrevItem and
 * SetNewItem, and ConfirmAction checks the connection before Submit hands everything to a
 * ContestEntry. The entry reports back through hooks, and OnFinished either closes the views or
 * gives the confirm button back. Items and _prevPos point into _team_body, so that body must stay
 * in place while they are in use.
 */
#include "src/contest/captain/ContestCaptainSelection.h"

#include "src/contest/ContestHost.h"
#include "src/contest/ContestUser.h"
#include "src/contest/builder/TeamSlots.h"
#include "src/contest/captain/CaptainItem.h"
#include "src/contest/captain/JoinEvents.h"
#include "src/contest/tutorial/ContestTutorial.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/net/NetworkCheck.h"

#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"

#include <utility>

namespace game {

void ContestCaptainSelection::SetData(const CreateTeamBody& teamBody, const ContestData& data, bool isUpdate,
                                      const std::string& team_id) {
    SetConfirm(false);
    // The copy comes before the loop, because CaptainOrder returns pointers into _team_body and
    // the items keep them.
    _team_body = teamBody;
    _contest_data = data;
    _isUpdate = isUpdate;
    _team_id = team_id;
    for (Position* slot : TeamSlots::CaptainOrder(_team_body)) {
        engine::GameObject* go = content ? engine::Resources::Instantiate(CaptainItem::TEMPLATE_PATH, content.get()) : nullptr;
        auto* item = go ? go->GetComponent<CaptainItem>() : nullptr;
        if (!item) continue;
        // Comparing addresses, not positions, tells the flex slot apart: a running back in flex
        // still has his own player_position.
        item->SetData(slot, this, slot == &_team_body.flex);
        _items.emplace_back(item);
        ShowContestTutorial(*slot, slot == &_team_body.flex);
    }
}

void ContestCaptainSelection::ShowContestTutorial(const Position& detail, bool isFlex) {
    // The flag limits the pop-up to the first filled slot of the loop in SetData, and the stored
    // key keeps it away once the tutorial is completed.
    if (isTutorialShowing || engine::Preferences::Instance().HasKey(ContestsConst::CONTEST_TUTORIAL_COMPLETED)) return;
    isTutorialShowing = true;
    engine::GameObject* go = ContestHost::CreatePopUp(ContestTutorial::TEMPLATE_PATH);
    if (auto* tutorial = go ? go->GetComponent<ContestTutorial>() : nullptr) tutorial->SetStep4Values(detail, isFlex);
}

void ContestCaptainSelection::DisablePrevItem() {
    for (const auto& item : _items)
        if (item) item->UnselectItem();
}

void ContestCaptainSelection::SetNewItem(Position& detail) {
    SetConfirm(true);
    detail.captain = true;
    // Tapping the current captain again must not clear the flag just set, hence the address test.
    // Going from quarterback to kicker sets the kicker's flag and clears the quarterback's.
    if (_prevPos && _prevPos != &detail) _prevPos->captain = false;
    _prevPos = &detail;
}

void ContestCaptainSelection::SetConfirm(bool enabled) {
    if (confirmButton) confirmButton->SetInteractable(enabled);
}

void ContestCaptainSelection::ConfirmAction() {
    // The button goes off before the connection check, whose answer comes through a callback, so a
    // second tap meanwhile does not start a second submit.
    SetConfirm(false);
    ContestHost::Tap();
    NetworkCheck::CheckConnectivity(
        [self = engine::Ref(this)](bool connected) {
            if (!self) return;
            if (!connected) {
                ContestHost::ShowNetworkAlert();
                // Offline, the choice is kept and the button comes back for another try.
                return self->SetConfirm(true);
            }
            self->Submit();
        },
        true);
}

void ContestCaptainSelection::Submit() {
    ContestEntry::Hooks hooks;
    const engine::Ref<ContestCaptainSelection> self(this);
    hooks.confirm = [](const std::string& title, const std::string& text, std::function<void(bool)> answer) {
        ContestHost::ShowConfirmation(title, text, {"CANCEL", "PROCEED"}, std::move(answer));
    };
    hooks.showCoinsPopUp = [] { ContestHost::ShowCoinsPopUp(); };
    hooks.spinner = [](bool shown) { shown ? ContestHost::StartSpinner() : ContestHost::StopSpinner(); };
    hooks.slowReply = [](std::function<void()> reload) { ContestHost::ShowSlowReplyAlert(std::move(reload)); };
    hooks.spendCoins = [](int coins) {
        if (DataHandler* data = GameServices::Current().data())
            data->AddLocalUserScore(CommonRewardType::Coins, -coins, "Contest", true);
    };
    hooks.joinEvent = [self](const std::string& status) {
        if (self) self->JoinEvent(status);
    };
    hooks.finished = [self](ContestEntry::Outcome outcome) {
        if (self) self->OnFinished(outcome);
    };
    // Replacing the entry destroys the one before it, and replies still on their way to that one
    // are then dropped by its own life check.
    _entry = std::make_unique<ContestEntry>(ContestAPI(GameServices::Current().api()), _contest_data, std::move(hooks));
    _entry->Start(_team_body, _isUpdate, _team_id, GameServices::Current().UserCoins());
}

void ContestCaptainSelection::JoinEvent(const std::string& status) const {
    // A join sends three events, the line-up, the captain and the join itself; "Cancel" sends just
    // the last.
    if (status == "Joined") {
        AnalyticsManager::FireAnalyticsEvent("PlayersPositions", JoinEvents::PlayersPositions(_team_body));
        AnalyticsManager::FireAnalyticsEvent("ContestCaptain", JoinEvents::ContestCaptain(_team_body));
    }
    AnalyticsManager::FireAnalyticsEvent("JoinContest", JoinEvents::JoinContest(_contest_data, ContestUserIsVIP(), status));
}

void ContestCaptainSelection::OnFinished(ContestEntry::Outcome outcome) {
    switch (outcome) {
    case ContestEntry::Outcome::Joined:
    case ContestEntry::Outcome::Updated:
        engine::Preferences::Instance().SetString("contest_id", _contest_data.contest_id);
        return ContestHost::DismissAllSubviews(1);
    case ContestEntry::Outcome::AllContests: return ContestHost::DismissAllSubviews(0);
    // The button returns only if a captain has been chosen.
    case ContestEntry::Outcome::Ready: return SetConfirm(_prevPos != nullptr);
    }
}

}  // namespace game
