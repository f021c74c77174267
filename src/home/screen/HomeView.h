#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/home/HomeSpinner.h"
#include "src/home/spin/SpinWheelRecords.h"
#include "src/model/CollectionCounters.h"
#include "src/model/CommonRewardType.h"
#include "src/model/DailyRewardsStatus.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class HomeMiddleSectionView;
class HomeModulesController;
class RewardData;
class SpinWheelPanel;

// The home main screen: the user's header, the newest album's completion, the module tiles,
// the deal tile or the promotion banners, and the spin wheel.
class HomeView : public MosvalBase {
public:
    // The top bar's left button waits for a spinning wheel.
    TopBarLeft LeftButtonAnswer(int subViews) override;
    // The bottom menu waits for a spinning wheel, and closes the home's sub-screen on its way out.
    MenuLeave LeaveForMenu(int subViews) override;
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Views/HomePanel";
    static constexpr char BANNER_PANEL_PATH[] = "Prefabs/Home/BannerAdsPanel";
    static constexpr char SPIN_WHEEL_PATH[] = "Prefabs/SpinWheel/SpinWheelPanel";
    static constexpr char ONBOARDING_PATH[] = "Prefabs/Views/OnBoardingView";
    static constexpr char NICK_NAME_PATH[] = "Prefabs/Login/NickNamePanel";
    static constexpr char LOCATION_PERMISSION[] = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr float LAUNCH_DELAY = 0.4f;
    static constexpr float LAUNCH_TRIGGER_DELAY = 0.1f;
    static constexpr float HELMET_STEP_DELAY = 5;
    static constexpr float END_STEP_DELAY = 2;

    // Redraws the daily-coins tile from the status.
    void SetRewardsPanel(const DailyRewardsStatus& status);
    void LoadSpinWheel();
    // Refreshes the header; nothing without a record.
    void UpdateUserDetails(const UserDetailsResponseModel* user);
    void SetNameText(const std::string& nick);
    void LoadBannerAds(bool enable);
    void EnableBannerAds();
    void OpenProfileView();
    void UpdateScore(CommonRewardType type, int value);
    void GetCollectionAndSubCollectionCounters();
    void OnTeamLogoAnimationCompleted();
    void LoadDealItem();

    // Navigation hooks.
    void OnRemoveLastSubView() override;
    void LoadingAnimationCompleted() override;
    void OnVIPStatusChanged(bool isVIPEnabled) override;

    // Set by the template.
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> cardsCountText;
    engine::Ref<engine::Text> xpCountText;
    engine::Ref<engine::Text> badgesCount;
    engine::Ref<engine::Text> CounterPercentageText;
    engine::Ref<engine::Text> CounterYearText;
    engine::Ref<engine::Image> helmetImage;
    engine::Ref<engine::Image> animTeamLogo;
    engine::Ref<engine::Image> teamLogo;
    engine::Ref<engine::Image> profilePic;
    engine::Ref<HomeModulesController> homeModulesControllerObj;
    engine::Ref<HomeMiddleSectionView> homeMiddleSectionView;
    engine::Ref<RewardData> dailyRewardPanel;
    engine::Ref<engine::Animator> animatorComponent;
    engine::Ref<engine::GameObject> bottomShadow;

    // Kept by the screen.
    engine::Ref<engine::GameObject> dealItem;
    engine::Ref<engine::GameObject> bannerAdsPanel;  // carries the promotion-banner view
    std::optional<DailyRewardsStatus> rewardsStatus;
    std::vector<GroupCounter> groupCounter;
    std::optional<WheelsData> mSpinsData;
    engine::Ref<SpinWheelPanel> spinWheel;
    int _haveCount = 0;
    int _totalCount = 0;
    float percentage = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // -- HomeView.cpp: the start and the user reply.
    void OnUserDetails(std::optional<UserDetailsResponseModel> user);
    void OnboardingCheck(const UserDetailsResponseModel& user);
    void LoadOnBoarding();
    void LoadModules();
    engine::GameObject* TopCanvas() const;
    // -- HomeViewLaunch.cpp: the launch sequence, the deal and the banners.
    void LaunchSequence();
    void HelmetStep();
    void EndStep();
    void OnDealReply(bool ok, const std::string& dealId, std::int64_t dealsExpires);
    // -- HomeViewSpinWheel.cpp.
    void OpenSpinWheel();
    void PreloadWheelImages() const;
    // At start: no spinner, then the prize pictures; to open: the wheel once it came; reload: kept only.
    enum class WheelFetch { AtStart, ToOpen, Reload };
    void FetchWheelData(WheelFetch purpose);
    // -- HomeViewHeader.cpp.
    void ComputeCollectionPercentage();
    // -- HomeMiddleSectionHome.cpp: the middle section's part of the start and of the user reply.
    void StartMiddleSection();
    void LoadStreakRewards(const UserDetailsResponseModel& user);

    HomeSpinner _spinner;
    engine::Subscription _scoreUpdate;
    engine::Subscription _counterPercentage;
};

}  // namespace game
