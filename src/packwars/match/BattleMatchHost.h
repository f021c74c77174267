#pragma once

#include "src/base/JsonRecord.h"
#include "src/packwars/battle/BattleEnums.h"
#include "src/packwars/battle/BattleRecords.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// What a battle asks of the world around it: the servers, the opponent's app, the network
// probe and the screen. The scene's controller answers with the real ones, tests with fakes.
// Every callback is called once, later or at once.
class BattleMatchHost {
public:
    virtual ~BattleMatchHost() = default;

    virtual void CreateBattle(const detail::Json& body, std::function<void(bool, BattleCreatedInfo)> done) = 0;
    virtual void FetchCardsInBattle(const std::string& battleId, std::function<void(bool, BattleCards)> done) = 0;
    virtual void Exchangecards(const std::string& battleId, const std::string& body, std::function<void(bool)> done) = 0;
    virtual void CheckConnectivity(std::function<void(bool)> done) = 0;

    // The room; none of these reach anyone in a bot battle.
    virtual bool IsMasterClient() const = 0;
    virtual void SetPlayerProperty(const std::string& key, const std::string& value) = 0;
    virtual void SendBattleId(const std::string& battleId) = 0;
    virtual void SendCard(const std::string& message) = 0;
    virtual void SendCardsExchanged(EBattleStatus masterResult) = 0;
    virtual void SendClientContinuingWithBot() = 0;
    virtual void CheckTurnCompletionAtMaster() = 0;

    // An Information alert "Alert" with "OK"; ok runs on its press.
    virtual void ShowAlert(const std::string& text, std::function<void()> ok) = 0;
    // The battle is over: the summary of the battle is fetched and shown.
    virtual void RequestSummary(const std::string& battleId) = 0;
    // Back to the landing screen, from a battle that could not go on.
    virtual void LoadLandingScreen() = 0;
    // The match is dismissed: the session ends and the app goes home.
    virtual void DismissMatch() = 0;
    // A projection or look-up that found nothing ("PackBattleError").
    virtual void ReportBattleError(const std::string& error, const std::string& place) { (void)error, (void)place; }
    // The dealt cards' pictures are fetched ahead into the image cache, so that a card shows
    // its player the moment it is played.
    virtual void DownloadCardPictures(const std::vector<Card>& cards) { (void)cards; }
    // The user's own hand's pictures, asked for as the hand's tiles ask for them, so that a tile
    // that asks meanwhile shares the download; the first card first.
    virtual void DownloadHandPictures(const std::vector<Card>& cards) { (void)cards; }
    // The screen redraws from the match's state.
    virtual void Changed() {}
};

}  // namespace game
