#pragma once

#include "src/core/routing/BackKey.h"
#include "src/home/spin/SpinWheelRecords.h"
#include "src/ui/Timer.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace game {

class HomeView;
class SpinController;

// The home screen's spin-wheel sub-screen: holds the regular and the VIP wheel, the user's
// spins that both show, and the countdown to the next free spins. While a wheel spins, the
// back key, the top bar and the bottom menu leave the home screen alone.
class SpinWheelPanel : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/SpinWheel/SpinWheelPanel";
    static constexpr char REWARDS_POPUP_PATH[] = "Prefabs/SpinWheel/SpinwheelRewardsPopUp";
    static constexpr char PACK_CARD_POPUP_PATH[] = "Prefabs/SpinWheel/SpinwheelPackAndCardsRewards";
    static constexpr float BIND_DELAY = 0.2f;

    // Raised after every deduction of a spin; each enabled wheel listens.
    static inline engine::Event<> MSpinsDeducted;

    // -- SpinWheelPanel.cpp: opening, binding and the VIP state.
    void LoadWheelData(const WheelsData& spinsData, HomeView* homeView);
    void SetNormalData();
    void SetVipData();
    void UpdateWheelData(std::int64_t next_free_spin);
    // The wheel's record after a segment was replaced, here and in the home screen's cache.
    void StoreWheel(const Spins& wheel);
    void DeductSpins();
    void OnVIPStatusChanged(bool isVIPEnabled);
    // The page strip and background of the wheel now shown.
    void ShowPageOf(bool vipWheel);
    // -- SpinWheelPanelTimer.cpp: the free spins.
    void SetTimer(std::int64_t nextSpinTime);
    void OnTimerComplete();

    // Set by the template.
    engine::Ref<engine::Text> mWheelRefreshTimer;
    engine::Ref<SpinController> mWheelNormal, mWheelVIP;
    engine::Ref<engine::GameObject> mTimer;
    std::string mRewardsPopup = REWARDS_POPUP_PATH;
    std::string mRewardsPackCardPopup = PACK_CARD_POPUP_PATH;

    int mSpinsRemaining = 0;
    bool isSpinning = false;
    std::int64_t currenttimestamp = 0;
    bool canUpdate = false;
    float tick = 0;
    engine::Ref<Timer> refreshWheelTimer;
    WheelsData spinWheelsData;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowWheels(bool vip);
    void DestroyCountdown();

    engine::Ref<HomeView> _home;
    engine::Subscription _back;
    engine::Subscription _resume;
};

}  // namespace game
