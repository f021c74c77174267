/*
 * Fills one contest row and counts down to its freeze time once a second. SetData keeps a copy of
 * the contest, writes the texts and starts the repeating Tick; the rewards and join actions then
 * work on that copy. OnDisable stops the clock, and only another SetData starts it again.
 */
#include "src/contest/hub/ContestRow.h"

#include "src/base/TextCase.h"
#include "src/contest/ContestHost.h"
#include "src/contest/ContestRewardPopup.h"
#include "src/ui/Theme.h"

#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"


namespace game {

void ContestRow::SetData(const ContestData& contest, std::int64_t secondsLeft) {
    data = contest;
    gameObject().SetName("ContestRow_" + contest.contest_id);
    const std::string name = ToUpper(contest.name);
    if (nameText) nameText->SetText(contest.vip ? name + "  (VIP)" : name);
    if (entryText)
        entryText->SetText(ParseEntryMode(contest.entry_mode) == ENTRYMODE::COINS ? std::to_string(contest.coin_price) + " COINS"
                                                                                   : "FREE");
    if (slotsText) slotsText->SetText(contest.IsLimited() ? std::to_string(contest.f_slots) + "/" + std::to_string(contest.t_slots)
                                                          : "UNLIMITED");
    if (joinButton) joinButton->SetInteractable(!contest.joined);
    _countdown = EntryCountdown(secondsLeft);
    // Dropping an earlier repeat keeps a row that is filled again from counting at double speed.
    // The direct call draws the time now and not a second later.
    engine::CancelInvoke(*this, "Tick");
    Tick();
    engine::InvokeRepeating(*this, "Tick", 1, 1, [this] { Tick(); });
}

void ContestRow::OnDisable() { engine::CancelInvoke(*this, "Tick"); }

void ContestRow::Tick() {
    if (!timerText) return;
    if (_countdown.IsOver()) {
        engine::CancelInvoke(*this, "Tick");
        timerText->SetText(EntryCountdown::OverText(data.status));
        return;
    }
    // Draws before it steps, so the first call shows the full time given to SetData.
    timerText->SetText(_countdown.Text());
    timerText->SetColor(_countdown.Blinks() ? Theme::Danger : Theme::Text);
    _countdown.Tick();
}

void ContestRow::RewardsAction() {
    ContestHost::Tap();
    engine::GameObject* canvas = ContestHost::TopCanvas();
    engine::GameObject* go = canvas ? engine::Resources::Instantiate(ContestRewardPopup::TEMPLATE_PATH, canvas) : nullptr;
    // Without a canvas, an instance or the component on it, no rewards are passed on.
    if (auto* popup = go ? go->GetComponent<ContestRewardPopup>() : nullptr) popup->SetData(data.c_rewards, data.name);
}

void ContestRow::JoinAction() {
    if (onJoin) onJoin(data);
}

}  // namespace game
