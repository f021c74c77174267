/*
 * Reacts to what the other player's app and the room report during a battle: the battle's id, a
 * confirmed card, an exchanged round, a player leaving and a return from the background. Each
 * handler tests the match's state first, then feeds the round code or gives up to the landing
 * screen. Once isBotPlaying is set, the opponent's side is played on this device and a late round
 * result from the master is answered instead of applied.
 */
#include "src/packwars/match/BattleMatch.h"

#include "src/packwars/battle/CardChoice.h"
#include "src/packwars/match/BattleTexts.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace game {

namespace texts = battle_texts;

// Runs on the client only. The id is kept, but the deal is not fetched until the master's answer
// reaches CheckTurnCompletedAtMaster(bool).
void BattleMatch::GetCards(const std::string& id) {
    if (_host.IsMasterClient()) return;
    battleId = id;
    _host.CheckTurnCompletionAtMaster();
}

// The client's half of the question: a master that already has a card down means this client came
// too late to join the round.
void BattleMatch::CheckTurnCompletedAtMaster(bool masterCompleted) {
    if (masterCompleted) return _host.LoadLandingScreen();
    GetBattleCards();
    isBattleInPVP = true;
}

// The master's half: a turn counts as completed as soon as the master's own card id is set. On a
// client this is false whatever lies on the table.
bool BattleMatch::CheckTurnCompletedAtMaster() const { return _host.IsMasterClient() && !_playerCardId.empty(); }

void BattleMatch::OnOpponentCardConfirmed(const OpponentPlay& play) {
    // The other app may open round 1 before this one holds its deal: the card waits for it.
    if (!isBotPlaying && !_roundsBegun && !isBattleCompleted) {
        // One slot only: a later early card replaces the one held.
        _earlyPlay = play;
        return;
    }
    // isOpponentWentBG swallows a single card and is cleared by it, so the next card goes through
    // the checks below.
    if ((_host.IsMasterClient() && !_opponentCardId.empty()) || isOpponentWentBG) {
        isOpponentWentBG = false;
        return;
    }
    // The card must be one the server dealt the opponent and still in its hand; its values are
    // the deal's, never the message's.
    const bool inHand = std::any_of(opponentCards.begin(), opponentCards.end(),
                                    [&](const Card& c) { return c.card_id == play.card.card_id; });
    if (!inHand) {
        engine::Log::Warning("PackWars", "opponent card not in the opponent's dealt hand dropped");
        return;
    }
    if (play.turnState == ECardHandState::SecondHandCard && _playerCardId.empty()) {
        engine::Log::Warning("PackWars", "answering card before an opening card dropped");
        return;
    }
    _schedule.Cancel("CHECK_BOT");
    _opponentCardId = play.card.card_id;
    // An answer is fought on the opener's parameters; only an opening card brings its own.
    PlayOpponentTurn(play.turnState, &play);
}

// The client's path through a finished round. The response flag and the card ids make a repeated
// result harmless, and the result is mirrored because the master's win is this side's loss.
// ExchangeCards does not run here, so the temp hands are trimmed in its place.
void BattleMatch::ClearLocalDataOnCardsExchanged(EBattleStatus masterResult) {
    if (isBotPlaying) return _host.SendClientContinuingWithBot();
    if (isResponseReceivedFromMaster || _playerCardId.empty() || _opponentCardId.empty()) return;
    isResponseReceivedFromMaster = true;
    _schedule.Cancel("CheckOpponentInBackGround");
    RemoveCardById(tempPlayerCards, _playerCardId);
    RemoveCardById(tempOpponentCards, _opponentCardId);
    ExchangeCardsAfterResponse(OtherSide(masterResult));
}

void BattleMatch::OnRoomLeft(bool localPlayerLeft) {
    if (localPlayerLeft) return _host.LoadLandingScreen();
    if (!isBattleStarted) {
        if (_host.IsMasterClient()) return;
        _host.LoadLandingScreen();
        return _host.ShowAlert(texts::DISMISSED, nullptr);
    }
    if (battleId.empty()) {
        _host.LoadLandingScreen();
        return _host.ShowAlert(texts::FORFEITED, nullptr);
    }
    // A client that holds no cards yet has to fetch the deal before anything can be played.
    if (!playerCards.empty() || _host.IsMasterClient()) {
        isBotPlaying = true;
    } else {
        GetBattleCards();
    }
    if (_schedule.Has("USER_TIMER") && _schedule.Remaining("USER_TIMER") > 0) {
        PauseTurnTimer(false);
    } else if (_opponentCardId.empty()) {
        isBotPlaying = true;
        CheckBotRun();
    }
}

std::optional<BattleMatch::PresenceAnswer> BattleMatch::OnOpponentBackGroundStatus(bool inForeground, bool senderTurn) {
    if (!inForeground) return std::nullopt;
    // Both claim the same turn: the card the peer sent meanwhile is stale.
    const bool sameTurn = senderTurn == isMyTurn;
    if (sameTurn) isOpponentWentBG = true;
    return PresenceAnswer{TurnSecondsLeft(), warDetails.currentRound, sameTurn};
}

// Handles the peer's presence answer. For example, 12 seconds left in round 3 sets the turn timer
// to 12 if this side is in round 3 too, but leads to the landing screen if it is in round 4.
void BattleMatch::CheckCurrentBattle(int remaining, int rounds, bool turnCompleted) {
    if (remaining <= 0 || rounds != warDetails.currentRound || turnCompleted) return _host.LoadLandingScreen();
    if (!_schedule.Has("USER_TIMER")) return;
    _schedule.SetRemaining("USER_TIMER", remaining);
    PauseTurnTimer(false);
}

}  // namespace game
