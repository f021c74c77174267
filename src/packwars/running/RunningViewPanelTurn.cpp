/*
 * Draws what depends on whose turn it is, reading the match and never changing it. FollowTurn
 * compares the match's header side with the one last drawn and, only on a change, starts the
 * slides of headers and timer and recolours the bars. Names, pictures, glows and the timer's
 * colour have no such gate and are set from the match on each call. Coming back to the app can end
 * the battle here, through OnResume.
 */
#include "src/base/TextCase.h"
#include "src/packwars/running/RunningViewPanel.h"

#include "src/core/GameServices.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/packwars/running/PlayerPicture.h"
#include "src/packwars/running/RunningPanelRules.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The running panel's pieces that follow the turn: both players, the headers, the bars, the
// turn timer and the big cards' glows.
namespace game {

namespace rules = running_panel;

namespace {

// The text is compared first, so a redraw with the same name leaves the label untouched.
void SayName(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label && label->text() != text) label->SetPlainText(text);
}

// Slides a header to y; hidden once there when asked.
void SlideHeader(const engine::Ref<engine::GameObject>& header, float y, bool hideAtEnd) {
    // A slide still under way is stopped first; otherwise two tweens would pull the header to
    // different heights when the turn changes quickly.
    if (!header) return;
    engine::Tweens::Kill(header->transform());
    // A header that went off turn was deactivated at the end of its slide, so it must be active
    // again before it moves in.
    if (!hideAtEnd) header->SetActive(true);
    auto& rect = header->transform();
    auto tween = engine::Tweens::MoveAnchored(rect, {rect.anchoredPosition().x, y}, rules::TWEEN_TIME);
    // The callback keeps its own reference and tests it again, because it runs only when the tween
    // ends.
    if (hideAtEnd) tween.OnComplete([ref = header] {
        if (ref) ref->SetActive(false);
    });
}

}  // namespace

// The side on turn slides to its own height and stays visible, the other goes to resetPos and is
// then hidden. With myTurn false, opponentHeader moves to CHANGE_POS_OPPONENT and playerHeader to
// resetPos.
void RunningViewPanel::SetPositionForHeader(bool myTurn) {
    SlideHeader(myTurn ? playerHeader : opponentHeader, myTurn ? rules::CHANGE_POS_PLAYER : rules::CHANGE_POS_OPPONENT, false);
    SlideHeader(myTurn ? opponentHeader : playerHeader, resetPos, true);
}

void RunningViewPanel::ResetPositionForHeader() {
    SlideHeader(playerHeader, resetPos, true);
    SlideHeader(opponentHeader, resetPos, true);
}

// NEW_COLOR goes to the side that is not on turn: with myTurn true the opponent's bars get it and
// the user's bars get RESET_COLOR.
void RunningViewPanel::SetBarsColor(bool myTurn) {
    for (const auto& bar : userBars)
        if (bar) bar->SetColor(myTurn ? rules::RESET_COLOR : rules::NEW_COLOR);
    for (const auto& bar : opponentBars)
        if (bar) bar->SetColor(myTurn ? rules::NEW_COLOR : rules::RESET_COLOR);
}

void RunningViewPanel::UpdateTimerPosition(bool myTurn) {
    if (LoadingTimer) {
        auto& rect = LoadingTimer->transform();
        engine::Tweens::Kill(rect);
        // Only the height changes, x is kept. The pointer below turns over the same time, so both
        // movements end together.
        engine::Tweens::MoveAnchored(rect, {rect.anchoredPosition().x, myTurn ? rules::TIMER_Y_MINE : rules::TIMER_Y_THEIRS},
                                     rules::TIMER_TWEEN_TIME);
    }
    if (timerPoint) {
        engine::Tweens::Kill(timerPoint->transform());
        engine::Tweens::RotateZ(timerPoint->transform(), myTurn ? rules::POINTER_Z_MINE : rules::POINTER_Z_THEIRS,
                                rules::TIMER_TWEEN_TIME);
    }
}

void RunningViewPanel::DrawPlayers(const BattleMatch& match) {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    SayName(userName, user ? ToUpper(user->nick_name) : std::string());
    if (playerProfileImage) playerProfileImage->Show(user ? user->profile_picture : std::string(), true);
    SayName(opponentName, match.ShownOpponentName());
    if (opponentProfileImage) opponentProfileImage->Show(match.OpponentPicture(), false);
    // A draw lights the opponent's glow just as a loss does; a status other than these three turns
    // both glows off.
    const auto& glow = match.RoundGlow();
    if (userCardGlow) userCardGlow->SetActive(glow == EBattleStatus::Won);
    if (opponentCardGlow) opponentCardGlow->SetActive(glow == EBattleStatus::Loss || glow == EBattleStatus::Draw);
}

void RunningViewPanel::FollowTurn(const BattleMatch& match) {
    const int side = static_cast<int>(match.HeaderSide());
    // Without this exit each call would restart the tweens, and the headers would not settle.
    if (side == _turnShown) return;
    _turnShown = side;
    // With nobody on turn both headers slide away, while the timer and the bars keep their last
    // place and colour.
    if (match.HeaderSide() == BattleMatch::TurnSide::None) return ResetPositionForHeader();
    const bool myTurn = match.HeaderSide() == BattleMatch::TurnSide::Player;
    UpdateTimerPosition(myTurn);
    SetPositionForHeader(myTurn);
    SetBarsColor(myTurn);
}

void RunningViewPanel::DrawTimer(const BattleMatch& match) {
    const bool running = match.HasTurnTimer();
    if (LoadingTimer && LoadingTimer->activeSelf() != running) LoadingTimer->SetActive(running);
    // The badge stands where the timer passes: it shows between turns.
    if (vsBadge && vsBadge->activeSelf() == running) vsBadge->SetActive(!running);
    if (running && timeColorImage) timeColorImage->SetColor(rules::TimerColour(match.TurnTimeShare()));
}

void RunningViewPanel::OnResume() {
    const BattleMatch* match = gameController ? gameController->Match() : nullptr;
    // Against the bot the battle goes on: its timers stood still meanwhile.
    if (!match || !match->IsBattlePlayingWithPVP() || match->IsGameCompleted()) return;
    engine::Log::Info("PackWars", " RunningViewPanel : OnApplicationPause");
    // The scene is preferred when it exists. The controller is a valid fallback, since the match
    // checked above came from it.
    if (const auto& scene = PackwarsViewController::instance) scene->LoadLandingScreen();
    else gameController->LoadLandingScreen();
}

}  // namespace game
