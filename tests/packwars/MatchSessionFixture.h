#pragma once

#include "packwars/BattleMatchFixture.h"

#include "src/packwars/session/MatchSession.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace game::testing {

// One app: its session, its match and the servers and scene around both.
struct App : FakeBattleHost, MatchSessionHost {
    App(const std::string& id, const std::string& meta) : userId(id), packMeta(meta) {}

    // -- the match's room side goes through the session
    bool IsMasterClient() const override { return session.IsMasterClient(); }
    void SetPlayerProperty(const std::string& key, const std::string& value) override { session.SetLocalProperty(key, value); }
    void SendBattleId(const std::string& id) override { session.SendBattleId(id); }
    void SendCard(const std::string& message) override { session.OnMyCardConfirmed(message); }
    void SendCardsExchanged(EBattleStatus result) override { session.OnCardsExchageSuccess(result); }
    void SendClientContinuingWithBot() override { session.SendClientContinuingWithBotToMaster(); }
    void CheckTurnCompletionAtMaster() override { session.CheckTurnCompletedAtMasterEnd(); }

    // The deal's reply is held while holdFetch is set, until ReleaseFetch.
    void FetchCardsInBattle(const std::string& id, std::function<void(bool, BattleCards)> done) override {
        if (!holdFetch) return FakeBattleHost::FetchCardsInBattle(id, std::move(done));
        heldFetch = [this, id, done = std::move(done)]() mutable { FakeBattleHost::FetchCardsInBattle(id, std::move(done)); };
    }
    void ReleaseFetch() {
        holdFetch = false;
        if (auto held = std::exchange(heldFetch, nullptr)) held();
    }

    // -- MatchSessionHost
    void GetServerTimeStamp(std::function<void(bool, std::int64_t)> done) override { done(timeOk, serverSeconds * 1000); }
    void CheckConnectivity(std::function<void(bool)> done) override { done(online); }
    void LoadLandingScreen() override { ++landings; }
    bool IsTutorialDue() const override { return tutorialDue; }
    void ShowLobby(bool shown) override { lobbyShown = shown; }
    void LobbySetData() override { lobbyTexts.push_back("CONNECTING..."); }
    void LobbySetInfoText(const std::string& text) override {
        if (lobbyTexts.empty() || lobbyTexts.back() != text) lobbyTexts.push_back(text);
    }
    void LobbySetTimer(double remaining, double) override { waitShown = static_cast<int>(remaining); }
    void LobbySetOpponentData(const std::string& name, const std::string&) override { lobbyOpponent = name; }
    void SwitchTab(int index) override { tabs.push_back(index); }
    void ShowNetworkAlert() override { alerts.push_back(MatchSession::CONNECTION_ERROR); }
    void RemoveAlert() override { ++alertsRemoved; }
    void StartBattle(bool pvp) override {
        battles.push_back(pvp ? "pvp" : "bot");
        match.Connect(pvp, {"P-" + userId, packMeta, "BR"}, userId, userId);
    }
    void UpdateOpponentUserData(const std::map<std::string, std::string>& properties) override {
        match.UpdateOpponentUserData(properties);
    }
    void OnRoomLeft(bool local) override { match.OnRoomLeft(local); }
    void UpdateBattleTimer(bool pause) override { match.PauseTurnTimer(pause); }
    bool IsGameCompleted() const override { return match.IsGameCompleted(); }
    bool IsBotPlaying() const override { return match.IsBotPlaying(); }

    void Init() { session.Init({"P-" + userId, packMeta, "BR"}, {userId, "nick " + userId, "pic-" + userId}); }
    void Tick(double seconds) {
        session.Tick(seconds);
        match.Tick(seconds);
    }
    // On this app's turn, after a person's few seconds of thought: the first card left, and on an
    // opening card speed and power.
    bool PlayIfMyTurn() {
        const int left = match.TurnSecondsLeft();
        if (!match.IsMyTurn() || match.IsUserCardConfirmed() || left < 3 || left > 22 || match.GetMyCards().empty())
            return false;
        match.CardSelected(match.GetMyCards().front().card_id);
        if (match.CurrentHandState() == ECardHandState::FirstHandCard) {
            match.ToggleParameter(ECardParameter::speed);
            match.ToggleParameter(ECardParameter::power);
        }
        match.OnCardConfirmed();
        return match.IsUserCardConfirmed();
    }

    std::string userId, packMeta;
    bool timeOk = true, tutorialDue = false, lobbyShown = false, holdFetch = false;
    std::function<void()> heldFetch;
    std::int64_t serverSeconds = 1'000'000;
    std::vector<std::string> lobbyTexts, battles;
    std::string lobbyOpponent;
    std::vector<int> tabs;
    int waitShown = -1, alertsRemoved = 0;
    MatchSession session{*this, 7};
    BattleMatch match{*this, {"Bot"}, 3};
};

// Both apps see one deal from the server (user one is whoever created the battle), and each
// session carries its own match's calls.
inline void PairUp(App& a, App& b) {
    b.userOne = a.userOne;
    b.userTwo = a.userTwo;
    for (App* app : {&a, &b}) app->session.SetMatch(&app->match);
}

// Both apps' clocks run on by seconds, a frame at a time, with pause of real time after each
// frame (for a real broker to carry the messages).
inline void PumpBoth(App& a, App& b, double seconds, std::chrono::milliseconds pause = std::chrono::milliseconds(0)) {
    const double step = 1.0 / 30;
    for (double t = 0; t < seconds; t += step) {
        a.Tick(step);
        b.Tick(step);
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
    }
}

// Both apps play whatever turn is theirs until each has asked for the battle's summary, or the
// pump has run for limit seconds of the battle's time; true when both had.
[[nodiscard]] inline bool PlayUntilBothSummaries(App& a, App& b, const std::function<void(double)>& pump, double limit = 600) {
    const auto bothAsked = [&] { return !a.summaries.empty() && !b.summaries.empty(); };
    for (double t = 0; t < limit && !bothAsked(); t += 0.25) {
        a.PlayIfMyTurn();
        b.PlayIfMyTurn();
        pump(0.25);
    }
    return bothAsked();
}

}  // namespace game::testing
