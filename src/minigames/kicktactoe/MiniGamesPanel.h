#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/minigames/kicktactoe/KickField.h"
#include "src/minigames/kicktactoe/KickTacToeRecords.h"
#include "src/minigames/kicktactoe/KickTacToeRules.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Timer;
class TicTacGamePlay;
class TicTacToeRewardPopUpController;

// The kick-tac-toe screen: ten timed kicks at the grid, each reported to the server, which
// answers a goal with a reward; after the tenth the user claims what was won. Every status
// read decides the view, so an interrupted game resumes where it stopped.
class MiniGamesPanel : public MosvalBase {
public:
    TopBarLeft LeftButtonAnswer(int) override {
        return TopBarLeft::AskThenSettings("WARNING", "ARE YOU SURE YOU WANT TO EXIT THE GAME ?");
    }
    bool KeepsDrawerShut() const override { return true; }
    // The bottom menu asks before it leaves the game.
    MenuLeave LeaveForMenu(int) override { return MenuLeave::Ask("ALERT", "ARE YOU SURE YOU WANT TO EXIT THE GAME ?"); }
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Views/MiniGamesPanel";
    static constexpr char TUTORIAL_PATH[] = "Prefabs/Views/MiniGameTutorial";
    static constexpr char TUTORIAL_KEY[] = "minigame_tutorial_completed";
    static constexpr int KICKS = KickTacToeRules::KICKS;
    // Status reads after ten kicks that won nothing, before the screen stops asking.
    static constexpr int END_POLLS = 5;
    // The field's world units on screen: the goal's centre is the field panel's centre.
    static constexpr float PIXELS_PER_UNIT = 250;
    static constexpr float FIELD_CENTRE_Y = 1.0f;

    enum class GameState { None = 0, Started = 1, Progress = 2, Completed = 3 };
    enum class RewardClaminState { None = 0, Started = 1, Progress = 2, Claimed = 3 };

    bool AsksBeforeLeaving() const override { return GameOn; }

    // Controls of the template.
    void ShowMiniGameTutorial();
    void GameStart();
    void BuyKickApi(const std::string& purchasetype);
    void ClaimGameKickApi();
    void ShowMiniGameInfo();
    void MiniGameInfoPopupCloseListerner();
    void StopAutoMovement() { AutoMovement = false; }
    // The ball's pad: positions in the field's world units.
    void KickPointerDown(engine::Vector2 world);
    void KickPointerMove(engine::Vector2 world);
    void KickPointerUp();

    // Called by the ball and the reward pop-ups.
    void UpdateBallHitIndictator(int CountNo, const std::string& HitStatus);
    void CallClaimStatus();
    void Reset();
    void RewardClaimDoneListener();
    void HardReset();

    int KicksMade() const { return _statusData ? static_cast<int>(_statusData->kicks.size()) + _kicksThisVisit : 0; }
    const std::optional<KickTacToeData>& Status() const { return _statusData; }
    std::size_t UnreportedKicks() const { return _unreported.size(); }

    std::optional<KickTacToeData> _statusData;
    float remaindingTimer = 5;
    bool BallTimerActivate = false;
    bool AutoMovement = false;
    int PowerSpeed = 1;
    bool GameOn = false;
    bool isTimedOut = false;
    bool goal_success = false;
    int streakvalue = 0;
    int totalPack = 0, totalVIP = 0, totalCoins = 0, totalSleeves = 0, totalspinWheel = 0;
    int totalSleevesClaim = 0, totalHardClovesClaim = 0;
    std::vector<TicTacToeBasket> totalBaskets;
    RewardClaminState RewardState = RewardClaminState::None;
    GameState GamePlayState = GameState::None;
    std::int64_t currenttimestamp = 0;
    bool infoPopupUIStatus = false;
    KickField field;
    int targetCell = 5;

    // Set by the template.
    engine::Ref<engine::Slider> PowerSlider;
    std::array<engine::Ref<engine::Image>, KICKS> kickMarks;
    std::array<engine::Ref<engine::Text>, KICKS> kickResults;  // tick or cross
    engine::Ref<engine::Text> StreakCountUi;
    engine::Ref<engine::Image> SreakFillImage;
    engine::Ref<engine::GameObject> StreakInfoUi;
    engine::Ref<engine::Text> BallShotTimerUi;
    engine::Ref<engine::Image> TimerAnimationImage;
    std::array<engine::Ref<engine::Text>, 5> countTexts;           // pack, VIP, coins, sleeves, spins
    std::array<engine::Ref<engine::CanvasGroup>, 5> rewardGroups;  // 0.4 until won
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> buyKickText;
    engine::Ref<engine::GameObject> LandpingPageMain;
    engine::Ref<engine::GameObject> LandpingPage;
    engine::Ref<engine::GameObject> BallTimerUi;
    engine::Ref<engine::GameObject> Blocker;
    engine::Ref<engine::GameObject> Nextfreekicksui;
    engine::Ref<engine::Text> nextFreeText;
    engine::Ref<engine::GameObject> BuyKicksButtonUi;
    engine::Ref<engine::GameObject> ClaimButton;
    engine::Ref<engine::GameObject> ball;
    engine::Ref<engine::GameObject> targetMark;
    engine::Ref<TicTacGamePlay> ticTacGP;  // the goal
    engine::Ref<TicTacToeRewardPopUpController> tictacpopucontrol;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused);

private:
    // Opening, status, entry and countdown (MiniGamesPanel.cpp).
    void GetAllactiveminigameapi();
    void GetKickTacToeUserStatusAPI();
    void SetView();
    void StepK();
    void UpdateInterruptGameData();
    void SetTimer();
    void OnTimerComplete();
    void EndCountdown();
    void ResetMiniGameConstant();
    void ReportReady();
    // The paid entry (MiniGamesPanelKicks.cpp): the game's id is what the server charges for once.
    void PayForKicks(const std::string& gameId, int fee);
    void AfterLostKicksPayment(const std::string& gameId, int fee);
    void OnKicksPaid(int fee, bool chargedUnseen);
    // Play, kicks and claim (MiniGamesPanelPlay.cpp).
    void StepKickTimer(float deltaTime);
    void StreakController(const std::string& StreakType);
    void CheckNetworkAndCallAPI(bool goal);
    void FlushKicks();
    void SendKick(bool goal);
    void Resume();
    void OnKickReply(bool goal, const UpdateKickData& data);
    void ResetBall(const std::string& val);
    void AddReward(CommonRewardType type, int count);
    void ActiveteTextBG(CommonRewardType type, int count);
    void ShowNetworkAlert(std::function<void()> retry);
    void ShowClaimButton();
    void OnClaimed(const MysteryBoxClaimData& data);
    void PlaceBall();
    void SetRing(float fill, KickTacToeRules::RingColour colour);

    float _allowed = KickTacToeRules::TickTimer[0];
    KickTacToeRules::PowerBar _bar;
    int _kicksThisVisit = 0;  // kicks resolved since the status was read
    std::deque<bool> _unreported;  // kicks not yet told to the server, oldest first
    bool _sending = false;
    bool _claimOut = false;
    bool _endWaiting = false;  // the tenth kick is in, its report is not
    int _endPolls = 0;
    bool _reported = false;
    bool _backgroundFrozen = false;
    engine::Ref<Timer> freeTimer;
    engine::detail::NotCopied<engine::Subscription> _pause;
};

}  // namespace game
