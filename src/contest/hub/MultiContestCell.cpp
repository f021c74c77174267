#include "src/contest/hub/MultiContestCell.h"

#include "src/base/TextCase.h"
#include "src/contest/hub/CountdownLabel.h"
#include "src/ui/Theme.h"

#include "engine/tasks/TaskScheduler.h"

#include <string>

namespace game {

MultiContestCell::Skin MultiContestCell::SkinOf(const ContestData& contest) {
    if (contest.team_specific) return Skin::Silver;
    return contest.vip ? Skin::Gold : Skin::Blue;
}

void MultiContestCell::Load(const ContestData& contest) {
    data = contest;
    _isTimeOver = false;
    gameObject().SetName("MultiContestCell_" + contest.contest_id);
    if (nameText) nameText->SetText(ToUpper(contest.name));
    const std::size_t games = contest.c_games.size();
    if (gamesText) gamesText->SetText(games == 1 ? "1 GAME" : std::to_string(games) + " GAMES");
    if (seatsText) {
        seatsText->gameObject().SetActive(contest.t_slots > 0);
        seatsText->SetText(std::to_string(contest.f_slots) + "/" + std::to_string(contest.t_slots));
    }
    for (const auto* part : {&coinIcon, &feeGroup})
        if (*part) (*part)->SetActive(false);
    if (priceText) priceText->gameObject().SetActive(false);
    if (feeText) feeText->gameObject().SetActive(false);
    if (joinedMarker) joinedMarker->SetActive(contest.joined);
    if (!contest.joined && feeGroup) {
        feeGroup->SetActive(true);
        const auto mode = ParseEntryMode(contest.entry_mode);
        if (mode == ENTRYMODE::COINS && coinIcon && priceText) {
            coinIcon->SetActive(true);
            priceText->gameObject().SetActive(true);
            priceText->SetText(std::to_string(contest.coin_price));
        } else if (mode == ENTRYMODE::FREE && feeText) {
            feeText->gameObject().SetActive(true);
            feeText->SetText("FREE");
        }
    }
    const bool open = contest.status == ContestsConst::SCHEDULED || contest.status == ContestsConst::RUNNING;
    if (chatMarker) chatMarker->SetActive(contest.chat && contest.joined && open);
    if (chatButton) chatButton->gameObject().SetActive(contest.chat && contest.joined && open);
    skin = SkinOf(contest);
    ApplySkin();
}

void MultiContestCell::ApplySkin() {
    const engine::Color accent = skin == Skin::Gold ? Theme::Primary : skin == Skin::Silver ? Theme::TextMuted : Theme::Accent;
    if (sideBar) sideBar->SetColor(accent);
}

void MultiContestCell::SetTimer(std::int64_t serverMs) {
    _countdown = EntryCountdown(EntryCountdown::SecondsBetween(serverMs, data.freez_time));
    engine::CancelInvoke(*this, "Tick");
    Tick();
    if (!_isTimeOver) engine::InvokeRepeating(*this, "Tick", 1, 1, [this] { Tick(); });
}

void MultiContestCell::OnDisable() { engine::CancelInvoke(*this, "Tick"); }

void MultiContestCell::Tick() {
    _countdown.Tick();
    DrawCountdown(_countdown, data.status, timerText.get(), clockIcon.get());
    if (!_countdown.IsOver()) return;
    engine::CancelInvoke(*this, "Tick");
    _isTimeOver = true;
}

}  // namespace game
