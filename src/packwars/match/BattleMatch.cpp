/*
 * Takes a pack battle from connecting to its turns, with every wait held in _schedule, which Tick
 * moves on. Connect clears the last battle and CheckForBot settles who creates the new one; the
 * battle id leads to GetBattleCards, then TakeDeal, then BotPlay or StartBattle, and both of those
 * end in ResetTurn. ResetTurn decides whose turn it is and starts the turn timer, which calls
 * PlayMyTurn if it runs out with no card confirmed. Server replies remember the _generation they
 * were asked in and are dropped once ResetData has raised it.
 */
#include "src/packwars/match/BattleMatch.h"

#include "src/base/TextCase.h"
#include "src/packwars/match/BattleTexts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace texts = battle_texts;

namespace {

// Waits are cancelled, paused and read by name, so these two are shared constants. USER_TIMER is
// the turn's clock; CHECK_BOT runs while the other side is to play.
constexpr const char* USER_TIMER = "USER_TIMER";
constexpr const char* CHECK_BOT = "CHECK_BOT";

}  // namespace

BattleMatch::BattleMatch(BattleMatchHost& host, std::vector<std::string> botNames, unsigned seed)
    : _host(host), _botNames(std::move(botNames)), _random(seed) {
    if (_botNames.empty()) _botNames.push_back("Rookie");  // the names list must hold one
    // size() - 1 is unsigned and would wrap to a huge bound on an empty list; with the one
    // fallback name the range is 0 to 0.
    opponentNickName = _botNames[std::uniform_int_distribution<std::size_t>(0, _botNames.size() - 1)(_random)];
}

void BattleMatch::Connect(bool pvp, const Pack& pack, const std::string& userId, const std::string& userNickName) {
    (void)userNickName;
    isBotPlaying = !pvp;
    // ResetData marks the battle completed and not started, so both flags are set again after it.
    // Left completed, ResetTurn would return at once and no turn would begin.
    ResetData();
    _pack = pack;
    _userId = userId;
    _infoText.clear();
    isBattleCompleted = false;
    isBattleStarted = true;
    _headerSide = TurnSide::None;
    CheckForBot();
    _matchMakingText.clear();
    _host.Changed();
}

// In a pvp battle the master needs this before Connect, because its create request reads PackId
// and UserId from the map. Each call replaces the whole map, and a missing Nickname gives an empty
// name.
void BattleMatch::UpdateOpponentUserData(const std::map<std::string, std::string>& properties) {
    opponentUserData = properties;
    const auto name = properties.find("Nickname");
    opponentNickName = ToUpper(name == properties.end() ? std::string() : name->second);
}

void BattleMatch::ResetData() {
    // Replies still on their way hold the old number: one asked for in generation 4 is ignored
    // once this makes it 5.
    ++_generation;
    _roundsBegun = false;
    _earlyPlay.reset();
    isBattleCompleted = true;
    isBattleStarted = false;
    playerCards.clear();
    opponentCards.clear();
    battleId.clear();
    ResetTimers();
    _confirmed = false;
    _schedule.Cancel(CHECK_BOT);
    warDetails.ClearGameStatus();
    _headerSide = TurnSide::None;
    _glow.reset();
    _banner.reset();
    ClearRound();
}

// The cards, the battle id and the board stay as they are; ResetData is what clears them.
void BattleMatch::DismissAll() {
    _schedule.CancelAll();
    isBattleStarted = false;
}

void BattleMatch::Tick(double seconds) { _schedule.Advance(seconds); }

void BattleMatch::ResetOpponentProfile() {
    _shownOpponentName.clear();
    _opponentPicture.clear();
}

// One side alone creates the battle: this app against the bot, the master in pvp. The other player
// waits for the id and looks for the cards itself after 8 s.
void BattleMatch::CheckForBot() {
    ResetOpponentProfile();
    if (isBotPlaying) return GetBattleIDFromServer("", "");
    const auto property = [this](const char* key) {
        const auto it = opponentUserData.find(key);
        return it == opponentUserData.end() ? std::string() : it->second;
    };
    if (_host.IsMasterClient()) return GetBattleIDFromServer(property("PackId"), property("UserId"));
    _schedule.After(CLIENT_OWN_FETCH, "GetClientCards", [this] { GetClientCards(); });
}

void BattleMatch::GetBattleIDFromServer(const std::string& opponentPackId, const std::string& opponentUserId) {
    detail::Json attributes = detail::Json::object();
    attributes["uopid"] = _pack.pack_id;
    attributes["uoid"] = _userId;
    attributes["pmid"] = _pack.pack_meta_id;
    attributes["bnd"] = _pack.brand_id;
    if (isBotPlaying) {
        attributes["bot"] = 1;
    } else {
        attributes["utpid"] = opponentPackId;
        attributes["utid"] = opponentUserId;
    }
    attributes["m_id"] = _userId;
    detail::Json body = detail::Json::object();
    body["attributes"] = std::move(attributes);
    isBattleInPVP = !isBotPlaying;
    const int generation = _generation;
    _host.CreateBattle(body, [this, generation](bool ok, BattleCreatedInfo reply) {
        if (generation != _generation) return;
        if (!ok) return BackToBattleScreen(texts::CREATE_FAILED, nullptr);
        if (reply.data.battle_info._id.empty()) return;
        battleId = reply.data.battle_info._id;
        // The id is made known before the cards are fetched, since the other player needs it to
        // fetch the same deal.
        _host.SetPlayerProperty("PackBattleID", battleId);
        if (!isBotPlaying) _host.SendBattleId(battleId);
        GetBattleCards();
    });
}

void BattleMatch::GetBattleCards() {
    const int generation = _generation;
    _host.FetchCardsInBattle(battleId, [this, generation](bool ok, BattleCards reply) {
        if (generation != _generation) return;
        if (!ok) return BackToBattleScreen(texts::LOST_GAME_ENDED, nullptr);
        auto& cards = reply.data.cards;
        // The creator's cards come as user_one_cards, so the other player swaps the two hands to
        // see its own as playerCards.
        const bool userOne = isBotPlaying || _host.IsMasterClient();
        TakeDeal(std::move(userOne ? cards.user_one_cards : cards.user_two_cards),
                 std::move(userOne ? cards.user_two_cards : cards.user_one_cards));
    });
}

void BattleMatch::TakeDeal(std::vector<Card> own, std::vector<Card> opponent) {
    // Both hands' pictures are asked for before the hand shows, the user's own first.
    _host.DownloadHandPictures(own);
    _host.DownloadCardPictures(opponent);
    opponentCards = opponent;
    tempOpponentCards = opponent;
    allBattleCards = own;
    allBattleCards.insert(allBattleCards.end(), opponent.begin(), opponent.end());
    playerCards = own;
    // The move empties own, so this copy has to be the last.
    tempPlayerCards = std::move(own);
    if (isBotPlaying) return BotPlay();
    _host.SetPlayerProperty("UserCards", WriteBattleUserCards(playerCards));
    _shownOpponentName = opponentNickName;
    StartBattle();
}

// Two waits of 0.1 s show the opponent's name and then the get-ready text, so the first turn
// starts about 0.2 s after the deal.
void BattleMatch::StartBattle() {
    isMyTurn = false;
    _matchMakingText = "YOUR OPPONENT IS " + opponentNickName;
    _schedule.After(0.1, "StartBattle", [this] {
        _matchMakingText = texts::GET_READY;
        _schedule.After(0.1, "StartBattle", [this] {
            _matchMakingText.clear();
            const auto picture = opponentUserData.find("ProfilePic");
            _opponentPicture = picture == opponentUserData.end() ? std::string() : picture->second;
            // The order matters: ResetTurn reads _opponentCardId, which ClearRound empties, and
            // TurnPrompt reads the isMyTurn that ResetTurn has just set.
            ResetTurn();
            _handState = _host.IsMasterClient() ? ECardHandState::FirstHandCard : ECardHandState::SecondHandCard;
            _infoText = TurnPrompt();
            ClearRound();
            // Set before the early card is handed on; the exchange below empties the slot first,
            // so that card is played once.
            _roundsBegun = true;
            _host.Changed();
            // An opening card that came with or before the deal is played now.
            if (auto early = std::exchange(_earlyPlay, std::nullopt)) OnOpponentCardConfirmed(*early);
        });
        _host.Changed();
    });
    _host.Changed();
}

void BattleMatch::BotPlay() {
    _handState = ECardHandState::FirstHandCard;
    opponentNickName =
        ToUpper(_botNames[std::uniform_int_distribution<std::size_t>(0, _botNames.size() - 1)(_random)]);
    _matchMakingText = "YOUR OPPONENT IS " + opponentNickName;
    _schedule.After(0.1, "BotPlay", [this] {
        _matchMakingText = texts::GET_READY;
        _schedule.After(0.1, "BotPlay", [this] {
            _matchMakingText.clear();
            // ResetTurn flips this to true, so the user opens against the bot.
            isMyTurn = false;
            _shownOpponentName = opponentNickName;
            _opponentPicture = _botAvatars.empty() ? std::string()
                                                   : _botAvatars[std::uniform_int_distribution<std::size_t>(
                                                         0, _botAvatars.size() - 1)(_random)];
            ResetTurn();
            _infoText = TurnPrompt();
            _host.Changed();
        });
        _host.Changed();
    });
    _host.Changed();
}

void BattleMatch::ResetTurn() {
    if (isBattleCompleted) return;
    isMyCardSelectionTimerCompleted = true;
    // Bot battles and later rounds simply alternate. In pvp before that, the board decides: with
    // nothing placed the master opens and the other player waits, a placed opponent card makes it
    // this side's turn, and a master that has confirmed waits.
    if (isBotPlaying || warDetails.currentRound >= 1) {
        isMyTurn = !isMyTurn;
    } else {
        isMyTurn = !_opponentCardId.empty() || (_host.IsMasterClient() && !_confirmed);
    }
    if (!isMyTurn) {
        // The bot thinks 3 to 10 whole seconds; a human has the turn's time.
        const double wait = isBotPlaying ? std::ceil(std::uniform_real_distribution<double>(3.0, 10.0)(_random))
                                         : HUMAN_SILENCE;
        _schedule.After(wait, CHECK_BOT, [this] { CheckBotRun(); });
    }
    _headerSide = isMyTurn ? TurnSide::Player : TurnSide::Opponent;
    // The old timer goes first, so each turn, the opponent's too, starts with the full 25 s.
    ResetTimers();
    CreateTimer();
    _host.Changed();
}

void BattleMatch::ClearRound() {
    _playerCardId.clear();
    _opponentCardId.clear();
    _parameters.Reset();
}

// The fallback for a player who did not create the battle. Cards already held mean the deal came
// in time; an id without cards is enough to fetch them; with neither, the match is given up for
// the landing screen.
void BattleMatch::GetClientCards() {
    if (!playerCards.empty() || _host.IsMasterClient()) return;
    if (!battleId.empty()) return GetBattleCards();
    _host.LoadLandingScreen();
    _host.ShowAlert(texts::FORFEITED, nullptr);
}

void BattleMatch::CreateTimer() {
    _schedule.After(TURN_TIME, USER_TIMER, [this] { OnMyTimeCompleted(); });
}

void BattleMatch::ResetTimers() { _schedule.Cancel(USER_TIMER); }

void BattleMatch::PauseTurnTimer(bool pause) { _schedule.SetPaused(USER_TIMER, pause); }

int BattleMatch::TurnSecondsLeft() const {
    // Rounding up shows 25 at 24.2 s left and reaches 0 only when the time is gone.
    return static_cast<int>(std::ceil(_schedule.Remaining(USER_TIMER)));
}

bool BattleMatch::HasTurnTimer() const { return _schedule.Has(USER_TIMER); }

// With 10 s left the share is 10 / 25 = 0.4; the clamp holds it at 1 if more than a full turn
// remains.
double BattleMatch::TurnTimeShare() const { return std::clamp(_schedule.Remaining(USER_TIMER) / TURN_TIME, 0.0, 1.0); }

void BattleMatch::OnMyTimeCompleted() {
    if (_confirmed) return;
    isMyCardSelectionTimerCompleted = true;
    PlayMyTurn();
}

void BattleMatch::CardSelected(const std::string& cardId) {
    if (!_schedule.Has(USER_TIMER) || !isMyTurn || _schedule.Remaining(USER_TIMER) < 2 || _confirmed) return;
    const auto owned = std::find_if(playerCards.begin(), playerCards.end(), [&](const Card& c) { return c.card_id == cardId; });
    // Choosing the placed card again changes nothing, while another owned card replaces it until
    // the card is confirmed.
    if (owned == playerCards.end() || !FindCard(cardId) || cardId == _playerCardId) return;
    _playerCardId = cardId;
    _handState = _opponentCardId.empty() ? ECardHandState::FirstHandCard : ECardHandState::SecondHandCard;
    _infoText.clear();
    // ResetTurn set this to true; clearing it lets ToggleParameter accept choices.
    isMyCardSelectionTimerCompleted = false;
    _host.Changed();
}

void BattleMatch::ToggleParameter(ECardParameter parameter) {
    // Only an opening card chooses, once placed and before its turn ran out.
    if (isMyCardSelectionTimerCompleted || _playerCardId.empty() || _confirmed ||
        _handState != ECardHandState::FirstHandCard)
        return;
    // A parameter already chosen as first or second is given up; one that is not is chosen.
    const bool selected = parameter != _parameters.First() && parameter != _parameters.Second();
    _parameters.Update(parameter, selected);
    _host.Changed();
}

bool BattleMatch::CanConfirm() const {
    if (_confirmed || _playerCardId.empty()) return false;
    // A card that answers the opponent's needs no parameters of its own; an opening card needs its
    // choice complete.
    return _handState == ECardHandState::SecondHandCard || _parameters.IsComplete();
}

// Nothing happens until the alert is answered. For the two connection reasons the network is then
// checked, and the match goes on only when it is online and there is a followUp, called with true.
// In every other case followUp, if given, gets false and the match is dismissed.
void BattleMatch::BackToBattleScreen(const std::string& reason, std::function<void(bool)> followUp) {
    _host.ShowAlert(reason, [this, reason, followUp = std::move(followUp)] {
        const bool connectivity = reason == texts::LOST_WILL_COMPLETE || reason == texts::CONNECTION_ERROR;
        if (!connectivity) {
            if (followUp) followUp(false);
            return _host.DismissMatch();
        }
        _host.CheckConnectivity([this, followUp](bool online) {
            if (online && followUp) return followUp(true);
            if (followUp) followUp(false);
            _host.DismissMatch();
        });
    });
}

std::string BattleMatch::TurnPrompt() const {
    return isMyTurn ? std::string(texts::YOUR_TURN) : "WAITING FOR " + opponentNickName + " TO PLACE A CARD";
}

// Searches both hands. The pointer leads into allBattleCards, so it must not be kept past the next
// TakeDeal, which refills that list.
const Card* BattleMatch::FindCard(const std::string& cardId) const {
    if (cardId.empty()) return nullptr;
    const auto it = std::find_if(allBattleCards.begin(), allBattleCards.end(), [&](const Card& c) { return c.card_id == cardId; });
    return it == allBattleCards.end() ? nullptr : &*it;
}

}  // namespace game
