#pragma once

#include "src/minigames/mysterybox/MysteryBoxAPI.h"
#include "src/minigames/mysterybox/MysteryDrive.h"
#include "src/minigames/mysterybox/YardMarkers.h"
#include "src/net/CoinPurchase.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <array>
#include <vector>

namespace game {

class MysteryBallAnimationHandler;
class MysteryBoxAnimationHandler;
class MysteryBoxView;

// The game page of the mystery-box screen: deals each yard into the four boxes, resolves the
// picks on the device, collects the winnings, reports every fifth yard, offers continues after
// a fumble and claims. Leaving the screen mid-game reports what was won since the last report.
class MysteryGamePlay : public engine::Behaviour {
public:
    static constexpr char FUMBLE_POPUP_PATH[] = "Prefabs/MysteryBox/BustCardPopUp";
    static constexpr char TOTAL_POPUP_PATH[] = "Prefabs/MysteryBox/MysteryTotalRewardPopUp";
    // How long a pick waits for the tapped box's end of animation before going on without it.
    static constexpr float ANIMATION_TIME_LIMIT = 5.0f;

    void SetData(MysteryGameData data, std::vector<MysteryBoxReEntryData> reentryData, int entryPrice);
    void CheckBox(int boxNumber);
    void OnAnimationOver();
    void ShowCongratulations();
    void OnClaimAction();
    void RewardButtonAction();
    void Quit();
    // The lobby shows or hides the page.
    void OnPageShown();
    void OnPageHidden();

    int CurrentLevel() const { return drive.currentLevel; }
    void PauseMusic();

    MysteryDrive drive;
    int _entryPrice = 0;
    int totalPack = 0, totalVIP = 0, totalCoins = 0, totalSleeves = 0;
    int totalSafeYards = 0;
    int totalFumblePaid = 0;
    bool isAnimating = false;
    bool mIsClaimed = false;
    bool isTapped = false;

    // Set by the template.
    engine::Ref<MysteryBoxView> lobby;
    std::array<engine::Ref<MysteryBoxAnimationHandler>, MysteryDrive::BOXES> boxes;
    engine::Ref<MysteryBallAnimationHandler> ball;
    engine::Ref<engine::Text> currectYardText;
    engine::Ref<engine::Text> currentYardRewardText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Button> claimButton;
    std::array<engine::Ref<engine::Text>, 4> counterTexts;          // packs, VIP, coins, covers
    std::array<engine::Ref<engine::CanvasGroup>, 4> counterGroups;  // faded while empty
    std::array<engine::Ref<engine::GameObject>, 3> congratulations;
    YardMarkers dots;

protected:
    void OnDestroy() override;

private:
    void SetBoxesView();
    void SetBoxes();
    void SetBoxesData();
    void FetchGoalLine();
    void NotifyLobbyGameOver();
    void OnChangeLevel(int yard);
    void StartCaptionCycle(int yardType);
    void StopCaptionCycle();
    void ShowCounters(CommonRewardType kind, int count);
    void ShowRewardLine(CommonRewardType kind, int count, MysteryBasket basket);
    void ResetCounters();
    void KeepScreenAwake(bool awake);
    // Fumble, continue, quit and claim (MysteryGamePlayFlow.cpp).
    void Fumble(bool counted);
    void OnFumbleAnswer(int answer);
    void PayCoinUpdateAPI();
    void SendPaidContinue();
    void CallUpdateAPI();
    void ShowRewardPopUp();
    void ClaimAPI();
    void OnClaimed(const MysteryBoxClaimData& data);
    void FireYardsCovered(const char* status) const;
    bool InGame() const;

    int _reportedYard = MysteryDrive::START_YARD;  // the last yard the server heard of
    bool _keptAwake = false;
    // The paid continue under way and its purchase id, kept for a repeat after a lost reply.
    MysteryUpdateBody _continueBody;
    CoinPurchase _continuePurchase;
};

}  // namespace game
