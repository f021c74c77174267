#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace game {

// What the match session asks of the scene around it: the server clock, the network probe,
// the lobby, the scene's tabs and alerts, and the match. The scene's controller answers with
// the real ones, tests with fakes. Every callback is called once, later or at once.
class MatchSessionHost {
public:
    virtual ~MatchSessionHost() = default;

    // ok and the server time in milliseconds.
    virtual void GetServerTimeStamp(std::function<void(bool, std::int64_t)> done) = 0;
    virtual void CheckConnectivity(std::function<void(bool)> done) = 0;
    virtual bool IsTutorialDue() const = 0;
    virtual void KeepScreenAwake(bool awake) { (void)awake; }
    virtual void Spinner(bool shown) { (void)shown; }

    // -- the lobby
    virtual void ShowLobby(bool shown) = 0;
    // The user's own name and picture, the unknown opponent, "CONNECTING...".
    virtual void LobbySetData() = 0;
    virtual void LobbySetInfoText(const std::string& text) = 0;
    // The wait's seconds left of its total; called as they change, and once at the start.
    virtual void LobbySetTimer(double remaining, double total) = 0;
    virtual void LobbySetOpponentData(const std::string& name, const std::string& picture) = 0;

    // -- the scene
    virtual void SwitchTab(int index) = 0;
    virtual void LoadLandingScreen() = 0;
    // The session's connection alert.
    virtual void ShowNetworkAlert() = 0;
    // The alert on screen, if any, goes without its callback.
    virtual void RemoveAlert() = 0;

    // -- the match
    virtual void StartBattle(bool pvp) = 0;
    virtual void UpdateOpponentUserData(const std::map<std::string, std::string>& properties) = 0;
    virtual void OnRoomLeft(bool localPlayerLeft) = 0;
    virtual void UpdateBattleTimer(bool pause) = 0;
    virtual bool IsGameCompleted() const = 0;
    virtual bool IsBotPlaying() const = 0;
};

}  // namespace game
