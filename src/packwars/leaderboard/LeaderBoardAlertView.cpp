/*
 * Shows one leaderboard row's figures in a pop-up and closes it on a tap or the back key, both
 * through OnTapAction. Texts the template did not set are skipped.
 */
#include "src/packwars/leaderboard/LeaderBoardAlertView.h"

#include "src/base/TextCase.h"
#include "src/core/GameServices.h"

#include "src/packwars/leaderboard/LeaderboardRules.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace game {

void LeaderBoardAlertView::Load(const BPLeader& row) {
    const leaderboard::PlayerCounts counts = leaderboard::CountsOf(row);
    if (playerNameText) playerNameText->SetPlainText(ToUpper(row.nick_name));
    if (winsText) winsText->SetText(std::to_string(counts.wins));
    if (LostText) LostText->SetText(std::to_string(counts.lost));
    if (winPercentText) winPercentText->SetText(std::to_string(counts.percent) + "%");
}

void LeaderBoardAlertView::OnTapAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::Destroy(gameObject());
}

// The handler captures a plain this, so _back has to be released as soon as the view is disabled.
void LeaderBoardAlertView::OnEnable() { _back = BackKey::Register(BackRow::LeaderBoardPopUp, [this] { OnTapAction(); }); }

void LeaderBoardAlertView::OnDisable() { _back.Release(); }

}  // namespace game
