#pragma once

#include "src/model/PackDetail.h"
#include "src/packwars/session/MatchSession.h"
#include "src/packwars/session/MatchSessionHost.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>

namespace game {

class LobbyUI;
class PackwarGameController;

// The scene's match session: a MatchSession on the frame clock, answered with the REST client's
// server clock, the network probe, the lobby, the scene's tabs and alerts, and the match.
class MatchSessionController : public engine::Behaviour, public MatchSessionHost {
public:
    // Matchmaking for a chosen battle pack (or the tutorial's bot battle).
    void Init(const PackDetail& pack);
    void Disconnect();
    bool IsMasterClient() const { return _session && _session->IsMasterClient(); }
    MatchSession* Session() const { return _session.get(); }

    engine::Ref<PackwarGameController> gameController;  // set by the template
    engine::Ref<LobbyUI> lobby;                         // set by the template
    PackDetail userpack;

    // -- MatchSessionHost
    void GetServerTimeStamp(std::function<void(bool, std::int64_t)> done) override;
    void CheckConnectivity(std::function<void(bool)> done) override;
    bool IsTutorialDue() const override;
    void Spinner(bool shown) override;
    void ShowLobby(bool shown) override;
    void LobbySetData() override;
    void LobbySetInfoText(const std::string& text) override;
    void LobbySetTimer(double remaining, double total) override;
    void LobbySetOpponentData(const std::string& name, const std::string& picture) override;
    void SwitchTab(int index) override;
    void LoadLandingScreen() override;
    void ShowNetworkAlert() override;
    void RemoveAlert() override;
    void StartBattle(bool pvp) override;
    void UpdateOpponentUserData(const std::map<std::string, std::string>& properties) override;
    void OnRoomLeft(bool localPlayerLeft) override;
    void UpdateBattleTimer(bool pause) override;
    bool IsGameCompleted() const override;
    bool IsBotPlaying() const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _pause;
    std::unique_ptr<MatchSession> _session;
};

}  // namespace game
