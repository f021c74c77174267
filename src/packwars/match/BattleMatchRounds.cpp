/*
 * Carries a round from the first card to the next round. Cards come from the user, from PlayMyTurn
 * on the user's behalf, or from PlayOpponentTurn for a human or bot opponent; when both are down,
 * CalculateScore compares them. The master, or an app playing against the bot, posts the exchange,
 * while a client waits for the master's result. Both ways meet in ExchangeCardsAfterResponse and
 * StartNewRound, which swaps the turn or ends the battle. Replies to host requests compare the
 * _generation they captured with the current one and do nothing if it has changed.
 */
#include "src/packwars/match/BattleMatch.h"

#include "src/packwars/battle/CardChoice.h"
#include "src/packwars/match/BattleTexts.h"

#include <utility>

namespace game {

namespace texts = battle_texts;

void BattleMatch::OnCardConfirmed() {
    if (!CanConfirm()) return;  // an opening card needs both parameters before it counts as confirmed
    _confirmed = true;
    if (_handState == ECardHandState::SecondHandCard) {
        // A client does not send here, because SetLeftCard leads to CalculateScore, which sends
        // the client's card itself.
        if (IsMaster()) SendMyCard();
        SetLeftCard(_playerCardId);
    } else {
        ResetTurn();
        SendMyCard();
        SetLeftCard(_playerCardId);
    }
    PauseTurnTimer(false);
    _host.Changed();
}

// Plays a card for the user. _confirmed is set before the connectivity check, so a second call
// while the check is pending is turned away.
void BattleMatch::PlayMyTurn() {
    if (!isMyTurn || _confirmed) return;
    _confirmed = true;
    const int generation = _generation;
    _host.CheckConnectivity([this, generation](bool online) {
        if (generation != _generation) return;
        if (!online) {
            return BackToBattleScreen(texts::LOST_WILL_COMPLETE, [this, generation](bool back) {
                if (back && generation == _generation) {
                    // Without this release the retry would return at its own first line.
                    _confirmed = false;
                    PlayMyTurn();
                }
            });
        }
        // Decided after the check, not before it, since the opponent's card may have arrived while
        // the check was running.
        _handState = _opponentCardId.empty() ? ECardHandState::FirstHandCard : ECardHandState::SecondHandCard;
        const auto choice = CardChoice(allBattleCards).PickCard(playerCards);
        if (!choice) return;
        _playerCardId = choice->cardId;
        // Only an opening card sets the round's parameters; an answer keeps those the opener
        // chose.
        if (_handState == ECardHandState::FirstHandCard) {
            _parameters.Take(choice->first, choice->second);
            ResetTurn();
        }
        SetLeftCard(_playerCardId);
        SendMyCard();
        _host.Changed();
    });
}

// Places the opponent's card. The message's card counts only while a human is playing; with no
// play, or after the bot took over, the card is chosen from opponentCards. A bot's answer is
// picked for the two parameters already in force, a bot's opening brings its own.
void BattleMatch::PlayOpponentTurn(ECardHandState state, const OpponentPlay* play) {
    const CardChoice choice(allBattleCards);
    if (state == ECardHandState::SecondHandCard) {
        const std::string cardId = play && !isBotPlaying
                                       ? play->card.card_id
                                       : choice.PickCardFromCardParameter(opponentCards, _parameters.First(),
                                                                          _parameters.Second());
        SetRightCard(cardId);
    } else {
        if (play && !isBotPlaying) {
            _opponentCardId = play->card.card_id;
            _parameters.Take(play->first, play->second);
        } else if (const auto opening = choice.PickCard(opponentCards)) {
            _opponentCardId = opening->cardId;
            _parameters.Take(opening->first, opening->second);
        }
        SetRightCard(_opponentCardId);
        ResetTurn();
    }
    _host.Changed();
}

// Scores the round only when the user's card is the answer to one already down. An opening card
// just waits, and SetRightCard scores once the opponent replies.
void BattleMatch::SetLeftCard(const std::string& cardId) {
    _playerCardId = cardId;
    _infoText.clear();
    if (_handState == ECardHandState::SecondHandCard && !_opponentCardId.empty()) CalculateScore(true);
}

void BattleMatch::SetRightCard(const std::string& cardId) {
    // An id that matches no known card leaves the table as it was.
    if (!FindCard(cardId)) return;
    _opponentCardId = cardId;
    _infoText.clear();
    // The opponent answered the user's card: the round is complete.
    if (!_playerCardId.empty() && _confirmed) CalculateScore(true);
}

// Compares the two cards and starts the exchange. record is false when a client scores the same
// round again after waiting in vain, so that the round is not entered twice in warDetails.
void BattleMatch::CalculateScore(bool record) {
    const Card* mine = PlayerCard();
    const Card* theirs = OpponentCard();
    const auto score = RoundScore::Of(mine, theirs, _parameters.First(), _parameters.Second());
    if (record && mine && theirs) {
        warDetails.RoundStatus(*mine, *theirs, _parameters.First(), _parameters.Second(), score.playerValue1,
                               score.playerValue2, score.opponentValue1, score.opponentValue2, score.status);
    }
    // Just one side posts a round: the master in a match between two people, this app when it
    // plays the bot.
    if (isBotPlaying || _host.IsMasterClient()) {
        CallExchangeCards(score.status, score.winnerId);
    } else {
        _handState = ECardHandState::SecondHandCard;
        SendMyCard();
        // ClearLocalDataOnCardsExchanged cancels this wait when the master's result comes. If
        // CLIENT_WAIT runs out first, the client goes on against the bot and posts the round
        // itself.
        _schedule.After(CLIENT_WAIT, "CheckOpponentInBackGround", [this] {
            if (!isResponseReceivedFromMaster) CallExchageCardsAPIAtClient();
        });
    }
    _schedule.Cancel("USER_TIMER");
}

void BattleMatch::SendMyCard() {
    const Card* mine = PlayerCard();
    if (isBotPlaying || !mine) return;
    _host.SendCard(WriteSelectedCardMessage(*mine, _parameters.First(), _parameters.Second(), _handState));
}

void BattleMatch::CallExchangeCards(EBattleStatus result, const std::string& winnerId) {
    const int generation = _generation;
    _host.CheckConnectivity([this, generation, result, winnerId](bool online) {
        if (generation != _generation) return;
        if (online) return ExchangeCards(result, winnerId);
        // The result and winner are captured by value, so a press on the alert repeats the same
        // exchange and the scored round is kept.
        BackToBattleScreen(texts::CONNECTION_ERROR, [this, generation, result, winnerId](bool back) {
            if (back && generation == _generation) CallExchangeCards(result, winnerId);
        });
    });
}

// Posts the round with a forecast of the cards still to be played. The temp hands are trimmed
// before the post, playerCards and opponentCards only after it succeeds.
void BattleMatch::ExchangeCards(EBattleStatus result, const std::string& winnerId) {
    const Card* mine = PlayerCard();
    const Card* theirs = OpponentCard();
    if (!mine || !theirs) return;
    RemoveCardById(tempPlayerCards, mine->card_id);
    RemoveCardById(tempOpponentCards, theirs->card_id);
    // Pairing works on copies, which leaves the temp hands intact for the next round.
    std::vector<Card> bestPlayerCards = tempPlayerCards;
    std::vector<Card> bestOpponentCards = tempOpponentCards;
    BattleExchange exchange;
    BattleAtt& att = exchange.attributes;
    att.uocid = mine->card_id;
    att.uoid = mine->user_id;
    att.utcid = theirs->card_id;
    att.utid = theirs->user_id;
    att.aone = ParameterBodyName(_parameters.First());
    att.atwo = ParameterBodyName(_parameters.Second());
    att.wid = winnerId;
    att.round = warDetails.currentRound;
    const CardChoice choice(allBattleCards);
    // One summary entry for each card left in the user's temp hand: three cards left give three
    // entries. A pairing that fails is reported and still fills its place with an empty record,
    // which keeps the count.
    for (std::size_t i = 0; i < tempPlayerCards.size(); ++i) {
        auto pairing = choice.GetBestCardFromPlacedCards(bestPlayerCards, bestOpponentCards);
        if (!pairing) _host.ReportBattleError("a side has no card to pair", "GetBestCardFromPlacedCards");
        att.summary.push_back(pairing.value_or(BPlacedCards{}));
    }
    detail::Json body;
    to_json(body, exchange);
    const int generation = _generation;
    _host.Exchangecards(battleId, body.dump(), [this, generation, result](bool ok) {
        if (generation != _generation) return;
        // There is no retry here: the callback is null and the round does not advance.
        if (!ok) return BackToBattleScreen(texts::LOST_GAME_ENDED, nullptr);
        ExchangeCardsAfterResponse(result);
    });
}

// Reached after this app's own post or, on a client, after the master's result. The cards leave
// the hands while their ids are still set, since the ids name what to remove.
void BattleMatch::ExchangeCardsAfterResponse(EBattleStatus result) {
    RemoveCardById(playerCards, _playerCardId);
    RemoveCardById(opponentCards, _opponentCardId);
    if (!isBotPlaying && _host.IsMasterClient()) _host.SendCardsExchanged(result);
    StartNewRound(result);
}

void BattleMatch::StartNewRound(EBattleStatus result) {
    // The headers go while the outcome shows; the winner's big card glows (a draw lights the
    // opponent's, like a loss).
    _headerSide = TurnSide::None;
    _glow = result;
    _host.Changed();
    // The outcome shows for 2 seconds and the banner for 3 more, so the next round opens 5 seconds
    // after the result. The inner wait can reuse the name because the schedule removes an entry
    // before running its action.
    _schedule.After(2, "StartNewRound", [this, result] {
        _banner = RoundMessage::For(result, opponentNickName);
        _host.Changed();
        _schedule.After(3, "StartNewRound", [this] {
            _banner.reset();
            _glow.reset();
            // Held until now so that a repeat of the master's result during the outcome and banner
            // is ignored.
            isResponseReceivedFromMaster = false;
            if (warDetails.currentRound >= ROUNDS) return GameComplete();
            isMyTurn = !isMyTurn;
            _confirmed = false;
            ClearRound();
            ResetTurn();
            _infoText = TurnPrompt();
            _host.Changed();
        });
    });
}

void BattleMatch::GameComplete() {
    ResetTimers();
    // Also stops a CheckBotRun whose connectivity answer is still on its way.
    isBattleCompleted = true;
    _schedule.Cancel("CHECK_BOT");
    _host.RequestSummary(battleId);
    _host.Changed();
}

// A human opponent first gets TAKEOVER_DELAY to place a card. With the bot already in charge, its
// card is played as soon as the network answers.
void BattleMatch::CheckBotRun() {
    if (!isBotPlaying) {
        _schedule.After(TAKEOVER_DELAY, "CheckAndUpdateOpponentCard", [this] { CheckAndUpdateOpponentCard(); });
        return;
    }
    const int generation = _generation;
    _host.CheckConnectivity([this, generation](bool online) {
        if (generation != _generation) return;
        if (!online) {
            return BackToBattleScreen(texts::CONNECTION_ERROR, [this, generation](bool back) {
                if (back && generation == _generation) CheckBotRun();
            });
        }
        // The turn may have changed or the battle ended while the check was running.
        if (isMyTurn || isBattleCompleted) return;
        // The bot opens when the user has no card down, otherwise it answers.
        PlayOpponentTurn(_playerCardId.empty() ? ECardHandState::FirstHandCard : ECardHandState::SecondHandCard, nullptr);
    });
}

void BattleMatch::CheckAndUpdateOpponentCard() {
    if (!_opponentCardId.empty()) return;  // the human's card came in time
    // Set before the call, so that CheckBotRun plays the bot's card instead of starting the wait
    // again.
    isBotPlaying = true;
    CheckBotRun();
}

// Setting isBotPlaying first sends CalculateScore down the posting branch; otherwise it would wait
// for the master once more.
void BattleMatch::CallExchageCardsAPIAtClient() {
    isBotPlaying = true;
    CalculateScore(false);
}

}  // namespace game
