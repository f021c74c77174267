#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/minigames/mysterybox/MysteryRecords.h"
#include "src/net/CoinPurchase.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class JackpotRewardsScrollHandler;
class MysteryGamePlay;
class MysteryRewardScroll;
class Timer;

enum class MysteryBoxState { LandingPage = 0, Game = 1 };

// The main screen of the mystery-box yard game: the lobby with the free or paid start, the
// countdown to the next free game and the two reward lists, and the game page it hands the
// dealt game to. While a game is played, leaving it asks first.
class MysteryBoxView : public MosvalBase {
public:
    TopBarLeft LeftButtonAnswer(int) override;
    bool KeepsDrawerShut() const override { return true; }
    // While a game is under way the bottom menu warns that rewards grow with every yard.
    MenuLeave LeaveForMenu(int) override;
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Views/MysteryBoxPanel";
    static constexpr char TILE_PATH[] = "Prefabs/MysteryBox/RewardItem";
    static constexpr char JACKPOT_TILE_PATH[] = "Prefabs/MysteryBox/JackpotRewardItem";
    static constexpr char INTRO_PATH[] = "Prefabs/MysteryBox/MysteryBox_IntroPanel";
    static constexpr char TUTORIAL_KEY[] = "MysteryBoxTutorial";

    bool AsksBeforeLeaving() const override { return currentState == MysteryBoxState::Game; }

    void StartGame();
    void StartPayGame();
    void GameOver();
    void MoveRewardsScroll();

    MysteryBoxState currentState = MysteryBoxState::LandingPage;
    std::optional<MysteryBoxStatusData> _statusData;
    std::int64_t currenttimestamp = 0;
    // Set by the template.
    engine::Ref<engine::GameObject> landingPage;
    engine::Ref<engine::GameObject> gamePage;
    engine::Ref<MysteryGamePlay> board;
    engine::Ref<engine::GameObject> timerPanel;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Button> freeGameButton;
    engine::Ref<engine::Button> payButton;
    engine::Ref<engine::GameObject> rewardListContent;
    engine::Ref<engine::GameObject> jackpotListContent;
    engine::Ref<MysteryRewardScroll> rewardScroll;
    engine::Ref<JackpotRewardsScrollHandler> jackpotScroll;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RequestStatus(bool afterGame);
    void SetLandingPage();
    void StartCountdown();
    void EndCountdown();
    void CreateGame(bool isFree);
    void SendCreate(bool isFree);
    void OnGameCreated(MysteryGameData game, bool isFree);
    void ShowGamePage(MysteryGameData game, int entryPrice);
    void BuildTiles(engine::GameObject* content, const std::vector<MysteryBoxJackpotRewardsData>& tiles, bool isJackPot);
    void OnJackpotReply();
    void ReportReady();

    engine::Ref<Timer> freeTimer;
    bool _reported = false;
    CoinPurchase _purchase;  // the game being created, kept for a repeat after a lost reply
};

}  // namespace game
