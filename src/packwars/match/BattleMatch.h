#pragma once

#include "src/model/Card.h"
#include "src/packwars/battle/BattleEnums.h"
#include "src/packwars/battle/ParameterChoice.h"
#include "src/packwars/battle/PeerMessages.h"
#include "src/packwars/battle/RoundScore.h"
#include "src/packwars/battle/WarDetails.h"
#include "src/packwars/match/BattleMatchHost.h"
#include "src/packwars/match/BattleSchedule.h"

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace game {

// One pack battle from its start to its end, on its own clock (Tick): who creates the battle,
// the deal, the turns and their timers, the bot, the round's board and scoring, the posts and
// the next round. The scene's controller ticks it with the frame time and draws what it holds.
class BattleMatch {
public:
    static constexpr double TURN_TIME = 25;
    static constexpr double HUMAN_SILENCE = 25;
    static constexpr double TAKEOVER_DELAY = 3;
    static constexpr double CLIENT_WAIT = 5;
    static constexpr double CLIENT_OWN_FETCH = 8;
    static constexpr int ROUNDS = 5;

    // The side whose turn header shows: none before the first turn and between rounds.
    enum class TurnSide { None, Player, Opponent };
    // What a peer back from the background is told of this app's battle.
    struct PresenceAnswer {
        int remaining = 0;  // whole seconds of the turn timer, 0 without one
        int rounds = 0;     // rounds finished
        bool turnCompleted = false;
    };

    struct Pack {
        std::string pack_id;
        std::string pack_meta_id;
        std::string brand_id;
    };

    BattleMatch(BattleMatchHost& host, std::vector<std::string> botNames, unsigned seed);

    // -- the battle
    // Starts a battle against the room's other player (pvp) or the bot.
    void Connect(bool pvp, const Pack& pack, const std::string& userId, const std::string& userNickName);
    void UpdateOpponentUserData(const std::map<std::string, std::string>& properties);
    void ResetData();
    // The bot's pictures: avatar file names, one drawn for each bot battle.
    void SetBotAvatars(std::vector<std::string> names) { _botAvatars = std::move(names); }
    // Stops every wait of the battle.
    void DismissAll();
    void Tick(double seconds);

    // -- the user
    // Ignored unless a turn runs with 2 s or more left, it is the user's turn and the card is
    // not confirmed; the card must be one of the user's dealt cards.
    void CardSelected(const std::string& cardId);
    void ToggleParameter(ECardParameter parameter);
    void OnCardConfirmed();
    void PauseTurnTimer(bool pause);

    // -- the opponent's app
    void GetCards(const std::string& battleId);
    void CheckTurnCompletedAtMaster(bool masterCompleted);
    bool CheckTurnCompletedAtMaster() const;
    void OnOpponentCardConfirmed(const OpponentPlay& play);
    void ClearLocalDataOnCardsExchanged(EBattleStatus masterResult);
    void OnRoomLeft(bool localPlayerLeft);
    // A peer's "PingStatus": nothing unless it is in the foreground; else the answer, and the
    // peer's next card is ignored when both claim the same turn.
    std::optional<PresenceAnswer> OnOpponentBackGroundStatus(bool inForeground, bool senderTurn);
    // A peer's answer: a battle that ran out, moved on or was played through goes back to the
    // landing screen; else the turn timer takes the peer's time and runs.
    void CheckCurrentBattle(int remaining, int rounds, bool turnCompleted);

    // -- what the screen shows
    const std::vector<Card>& GetMyCards() const { return playerCards; }
    const std::vector<Card>& GetOpponentCards() const { return opponentCards; }
    const Card* PlayerCard() const { return FindCard(_playerCardId); }
    const Card* OpponentCard() const { return FindCard(_opponentCardId); }
    const ParameterChoice& Parameters() const { return _parameters; }
    ECardHandState CurrentHandState() const { return _handState; }
    bool IsUserCardConfirmed() const { return _confirmed; }
    bool CanConfirm() const;
    // Whole seconds left of the turn, rounded up; 0 without a turn timer.
    int TurnSecondsLeft() const;
    bool HasTurnTimer() const;
    // The turn timer's time left as a share of the turn, 0 to 1.
    double TurnTimeShare() const;
    TurnSide HeaderSide() const { return _headerSide; }
    // The result of the round whose outcome shows: the big cards' glow.
    const std::optional<EBattleStatus>& RoundGlow() const { return _glow; }
    // The opponent as the panel shows it; an empty picture is the unknown opponent's.
    const std::string& ShownOpponentName() const { return _shownOpponentName; }
    const std::string& OpponentPicture() const { return _opponentPicture; }
    const WarDetails& GetWarDetails() const { return warDetails; }
    const std::string& InfoText() const { return _infoText; }
    const std::string& MatchMakingInfoText() const { return _matchMakingText; }
    // The round's message while the result banner shows, else nothing.
    const std::optional<RoundMessage>& Banner() const { return _banner; }
    const std::string& OpponentNickName() const { return opponentNickName; }
    const std::string& BattleId() const { return battleId; }
    bool IsMyTurn() const { return isMyTurn; }
    bool IsBotPlaying() const { return isBotPlaying; }
    bool IsGameCompleted() const { return isBattleCompleted; }
    bool IsBattleStarted() const { return isBattleStarted; }
    bool IsBattlePlayingWithPVP() const { return isBattleInPVP; }
    bool IsResponseReceivedFromMaster() const { return isResponseReceivedFromMaster; }
    bool IsMyCardSelectionTimerCompleted() const { return isMyCardSelectionTimerCompleted; }

private:
    // BattleMatch.cpp: start, deal, turns
    void CheckForBot();
    void GetBattleIDFromServer(const std::string& opponentPackId, const std::string& opponentUserId);
    void GetBattleCards();
    void TakeDeal(std::vector<Card> own, std::vector<Card> opponent);
    void StartBattle();
    void BotPlay();
    void ResetTurn();
    void ClearRound();
    void GetClientCards();
    void OnMyTimeCompleted();
    void BackToBattleScreen(const std::string& reason, std::function<void(bool)> followUp);
    // BattleMatchRounds.cpp: the board, scoring, posting, the next round
    void PlayMyTurn();
    void PlayOpponentTurn(ECardHandState state, const OpponentPlay* play);
    void SetLeftCard(const std::string& cardId);
    void SetRightCard(const std::string& cardId);
    void CalculateScore(bool record);
    void SendMyCard();
    void CallExchangeCards(EBattleStatus result, const std::string& winnerId);
    void ExchangeCards(EBattleStatus result, const std::string& winnerId);
    void ExchangeCardsAfterResponse(EBattleStatus result);
    void StartNewRound(EBattleStatus result);
    void GameComplete();
    void CheckBotRun();
    void CheckAndUpdateOpponentCard();
    void CallExchageCardsAPIAtClient();
    void CreateTimer();
    void ResetTimers();
    void ResetOpponentProfile();
    std::string TurnPrompt() const;
    const Card* FindCard(const std::string& cardId) const;
    bool IsMaster() const { return !isBotPlaying && _host.IsMasterClient(); }

    BattleMatchHost& _host;
    std::vector<std::string> _botNames;
    std::vector<std::string> _botAvatars;
    std::mt19937 _random;
    BattleSchedule _schedule;
    Pack _pack;
    std::string _userId;

    WarDetails warDetails;
    std::vector<Card> allBattleCards;
    std::vector<Card> playerCards;
    std::vector<Card> opponentCards;
    std::vector<Card> tempPlayerCards;
    std::vector<Card> tempOpponentCards;
    std::map<std::string, std::string> opponentUserData;
    std::string battleId;
    std::string opponentNickName;
    bool isMyCardSelectionTimerCompleted = false;
    bool isBattleCompleted = true;
    bool isMyTurn = false;
    bool isBotPlaying = false;
    bool isOpponentWentBG = false;
    bool isBattleInPVP = false;
    bool isBattleStarted = false;
    bool isResponseReceivedFromMaster = false;

    // The round's board.
    std::string _playerCardId;
    std::string _opponentCardId;
    ParameterChoice _parameters;
    ECardHandState _handState = ECardHandState::FirstHandCard;
    bool _confirmed = false;
    std::string _infoText;
    std::string _matchMakingText;
    std::optional<RoundMessage> _banner;
    TurnSide _headerSide = TurnSide::None;
    std::optional<EBattleStatus> _glow;
    std::string _shownOpponentName;
    std::string _opponentPicture;
    int _generation = 0;  // a new battle drops the replies of the last
    bool _roundsBegun = false;              // round 1 has been set up
    std::optional<OpponentPlay> _earlyPlay;  // a card that came before that
};

}  // namespace game
