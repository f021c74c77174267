#pragma once

#include "src/model/LevelsDetail.h"
#include "src/core/navigation/MosvalBase.h"
#include "src/platform/ESoundEffect.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/media/Texture.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class BottomMenuView;
class DataHandler;
struct UserDetailsResponseModel;

enum class ButtonSide { Left = 0, Right = 1 };
enum class TopBarImages { Settings = 0, Next = 1, Back = 2, Cancel = 3 };

// The scene's top bar: the user's coins and level with the XP bar, the left button (settings,
// or back while sub-screens are open), the right button with the notifications-and-news
// drawer, the level button and the coins area; it counts coin changes and carries badges.
// The user interface of it is in TopPanel.cpp; its buttons are in chrome/TopPanelActions.cpp.
class TopPanel : public MosvalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Common/TopPanel";
    static constexpr const char* LEVEL_INFO_PATH = HomeTemplates::LEVEL_INFO;
    // Animator triggers and the clip events the bar's clips raise.
    static constexpr const char* START_TRIGGER = "Start";
    static constexpr const char* HOME_LAUNCH_TRIGGER = "Home_Launch";
    static constexpr const char* IDLE_TRIGGER = "Idle";
    static constexpr const char* DAILY_START_TRIGGER = "Daily_Start";
    static constexpr const char* DAILY_END_TRIGGER = "Daily_End";
    static constexpr const char* LEVEL_UP_TRIGGER = "Level_Up";
    static constexpr const char* LAUNCH_EVENT = "LaunchAnimation";
    static constexpr const char* COINS_MOVE_EVENT = "OnDailyCoinsMoveAnimCompleted";
    static constexpr const char* COIN_END_EVENT = "OnTopPanelCoinEnd";
    // The drawer's local x when open and when closed.
    static constexpr float DRAWER_OPEN_X = 0;
    static constexpr float DRAWER_CLOSED_X = 950;

    // The button takes the sprite and its size.
    void SetImage(ButtonSide side, TopBarImages image);

    // Display.
    // Coins and level from the user record.
    void SetView();
    // The plain number up to 10,000,000, above it millions with one decimal and "M".
    void UpdateCoinsDisplay(int coinsCount);
    void UpdateLevel();
    // Fetches the record of the user's level, then shows it.
    void SetLevelFill();
    // The XP bar grows or shrinks to the current progress over 2 s.
    void SetXPMove();
    // The part of the level the XP cover; a level whose start and end are equal counts as
    // full once reached, else empty.
    static float XPProgress(int xpPoints, const LevelsDetail& level);

    // Buttons: chrome/TopPanelActions.cpp.
    void LeftButtonAction();
    void RightButtonAction();
    // Closes the drawer.
    void OnTapAction();
    void OnLevelAction();
    void OnStoreLoad();
    // Closes every sub-screen and opens the drawer.
    void SetNotificationScreen();
    void SetNotificationIcon(bool isShow);
    void SetNewsfeedRedIcon(bool isShow);
    // False while leaving the pack-war screen is not allowed; during a battle it asks first.
    bool IsQuittingPacBattle();

    // Clip events of the bar.
    void LaunchAnimation();
    void OnDailyCoinsMoveAnimCompleted();
    void OnTopPanelCoinEnd();

    // Counts the shown total by amount in ten steps of 0.04 s, then shows the exact end.
    engine::Task CoinsCount(int amount, int totalCount, bool deduction);

    // Told after the left button acted (false) and when the drawer opens (true).
    std::function<void(bool)> buttonPressed;
    // A coin count has ended.
    engine::Event<> OnCoinsCountCompleted;

    // The pending coin animation, set by the user state with the trigger "Daily_Start".
    int coinsTotalCount = 0;
    int coinsToAdd = 0;
    bool isCoinsDeduction = false;
    // The hub's user state, which outlives every scene; null without a hub.
    DataHandler* dataHandler = nullptr;
    bool isNotificationShowing = false;

    // Set by the template.
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> levelNumber;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> levelMaskImage;
    engine::Ref<engine::Image> levelImage;  // the XP bar
    engine::Ref<BottomMenuView> bottomMenu;
    engine::Ref<engine::Image> leftButtonImage;
    engine::Ref<engine::Image> rightButtonImage;
    std::shared_ptr<engine::Sprite> settingsSprite;
    std::shared_ptr<engine::Sprite> backSprite;
    std::shared_ptr<engine::Sprite> nextSprite;
    std::shared_ptr<engine::Sprite> cancelSprite;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::Button> levelButton;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> transNotificationsAndNews;
    engine::Ref<engine::GameObject> blackBgObject;
    engine::Ref<engine::GameObject> redNotificationsIcon;
    engine::Ref<engine::GameObject> redNewsFeedIcon;
    engine::Ref<engine::GameObject> notificationAlertIcon;
    engine::Ref<engine::GameObject> noMatchFound;
    engine::Ref<engine::GameObject> m_CardsAdded;
    engine::Ref<engine::Image> level_UpCircle;
    engine::Ref<engine::Image> levelFillGlow;
    engine::Ref<engine::Image> levelProgressBar;

protected:
    void Awake() override;
    void Start() override;

private:
    // The hub's user state now (kept in dataHandler), and its record; null when absent.
    DataHandler* Data();
    const UserDetailsResponseModel* User();
    // The level's colour on the emblem, its caption and its number.
    void PaintLevel(engine::Color colour);
    void SetTrigger(const char* trigger);
    static void Sound(ESoundEffect effect);

    // TopPanelActions.cpp.
    void OpenSettings();
    void OpenDrawer();
    void SlideDrawer(float x);
    void SwitchToStore();

    engine::Subscription _launchEvent;
    engine::Subscription _coinsMoveEvent;
    engine::Subscription _coinEndEvent;
};

}  // namespace game
