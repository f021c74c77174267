#pragma once

#include "src/packwars/battle/BattleRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Timer;

// The pack-wars landing view: the user's rank and record, the start button, and a running
// battle's countdown; it opens a finished battle's summary.
class PackwarUserbattleView : public engine::Behaviour {
public:
    static constexpr const char* LOADING = "LOADING..";
    static constexpr const char* START = "START PACK BATTLE";

    void SetData(int rank, int won, int lost, int drawn);
    void UpdateUserRanks();
    void FetchPendingbattleinfo();
    void OnStartTapAction();
    void ChangeToBattle();
    void InfoButtonAction();
    // Fetches a battle's record and shows its summary.
    void GetSummary(const std::string& battleId, bool canPlayAgain);
    void ShowSummaryScreen(const BattleInfo& battle, bool canPlayAgain);
    bool IsPendingBattle() const { return isPendingBattle; }

    // Set by the template.
    engine::Ref<engine::Text> rank, battleWon, battleLost, BattleStatus;
    engine::Ref<engine::GameObject> battleProgress, timerLogo, infoButtonGlow;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnPending(bool ok, const struct InfoBattle& reply);
    void UpdateBattleTimer();
    void StopPendingTimer();
    void Spinner(bool shown) const;

    engine::Ref<Timer> pendingTimer;
    bool isPendingBattle = false;
    bool isAPICalling = false;
    engine::Subscription _pause;
};

}  // namespace game
