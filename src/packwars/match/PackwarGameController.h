#pragma once

#include "src/packwars/match/BattleMatch.h"
#include "src/packwars/match/BattleMatchHost.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace game {

class MatchSession;
class MatchSessionController;

// The scene's match controller: runs a BattleMatch on the frame clock and answers it with the
// pack-wars endpoints, the network probe, the alert queue and the scene. The room side (the
// other app) is the session's; without one, a battle is against the bot.
class PackwarGameController : public engine::Behaviour, public BattleMatchHost {
public:
    static constexpr const char* NICKNAMES_PATH = "Config/PackwarsNickNames.json";

    // Starts a battle; pvp needs a session that answers the room side.
    void Connect(bool pvp, const BattleMatch::Pack& pack);
    // Stops the battle and its waits.
    void ResetData();
    // Stops every wait of the battle.
    void DismissAll();
    BattleMatch* Match() const { return _match.get(); }

    // Whenever what the battle shows changed.
    engine::Event<> changed;
    // The scene's way back to its landing view and to the summary; set by the scene.
    std::function<void()> onLandingScreen;
    std::function<void(const std::string& battleId)> onSummary;
    // The scene's match session: the other app; set by the template.
    engine::Ref<MatchSessionController> sessionController;
    std::string battleDivenFrom = "StartBattle";  // where the user came into the battle from

    // -- BattleMatchHost
    void CreateBattle(const detail::Json& body, std::function<void(bool, BattleCreatedInfo)> done) override;
    void FetchCardsInBattle(const std::string& battleId, std::function<void(bool, BattleCards)> done) override;
    void Exchangecards(const std::string& battleId, const std::string& body, std::function<void(bool)> done) override;
    void CheckConnectivity(std::function<void(bool)> done) override;
    bool IsMasterClient() const override;
    void SetPlayerProperty(const std::string& key, const std::string& value) override;
    void SendBattleId(const std::string& battleId) override;
    void SendCard(const std::string& message) override;
    void SendCardsExchanged(EBattleStatus masterResult) override;
    void SendClientContinuingWithBot() override;
    void CheckTurnCompletionAtMaster() override;
    void ShowAlert(const std::string& text, std::function<void()> ok) override;
    void RequestSummary(const std::string& battleId) override;
    void LoadLandingScreen() override;
    void DismissMatch() override;
    void ReportBattleError(const std::string& error, const std::string& place) override;
    void DownloadCardPictures(const std::vector<Card>& cards) override;
    void DownloadHandPictures(const std::vector<Card>& cards) override;
    void Changed() override { changed.Raise(); }

protected:
    void Awake() override;
    void Update() override;

private:
    MatchSession* Session() const;

    std::unique_ptr<BattleMatch> _match;
};

}  // namespace game
