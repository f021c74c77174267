#include "src/core/chrome/BottomMenuView.h"
#include "src/core/chrome/ChromeTemplates.h"
#include "src/core/navigation/TopPanel.h"

#include "engine/anim/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

constexpr engine::Color BAR_COLOUR = engine::Color::FromBytes(20, 32, 60);
constexpr engine::Color VIP_BAR_COLOUR = engine::Color::FromBytes(120, 84, 20);
constexpr engine::Color BUTTON_COLOUR = engine::Color::FromBytes(56, 72, 108);
constexpr engine::Color XP_TRACK_COLOUR = engine::Color::FromBytes(40, 52, 80);
constexpr engine::Color COIN_COLOUR = engine::Color::FromBytes(250, 190, 40);
constexpr engine::Color BADGE_COLOUR = engine::Color::FromBytes(220, 40, 40);
constexpr engine::Color DRAWER_COLOUR = engine::Color::FromBytes(236, 238, 242);

constexpr float CLIP_SECONDS = 0.5f;
constexpr float COIN_END_SECONDS = 0.3f;
constexpr float LEVEL_UP_SECONDS = 1.0f;

std::shared_ptr<engine::Sprite> SizedSprite(std::string name, float width, float height) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, width, height};
    sprite->name = std::move(name);
    return sprite;
}

engine::Text& Label(engine::TemplateBuilder& b, engine::GameObject& parent, std::string name, std::string text,
                    const engine::Layout& layout) {
    auto& label = b.Text(parent, std::move(name), std::move(text), layout);
    label.SetRaycastTarget(false);
    label.SetColor(engine::Color::White());
    return label;
}

engine::GameObject& Badge(engine::TemplateBuilder& b, engine::GameObject& parent, std::string name, float x) {
    auto& badge = b.Image(parent, std::move(name), BADGE_COLOUR, engine::Anchored({1, 1}, {1, 1}, {0.5f, 0.5f}, {x, 0}, {30, 30}));
    badge.SetRaycastTarget(false);
    badge.gameObject().SetActive(false);
    return badge.gameObject();
}

engine::GameObject& BuildTopPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TopPanel", engine::Stretch());
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(TopPanelAnimatorController());
    auto& panel = root.AddComponent<TopPanel>();
    panel.animator = &animator;
    panel.settingsSprite = SizedSprite("Settings", 110, 110);
    panel.backSprite = SizedSprite("Back", 90, 110);
    panel.nextSprite = SizedSprite("Next", 90, 110);
    panel.cancelSprite = SizedSprite("Cancel", 100, 100);
    const engine::Ref<TopPanel> self(&panel);

    auto& infoImage = b.Image(root, "TopPanelinfo", BAR_COLOUR, engine::TopBand(220));
    auto& info = infoImage.gameObject();
    // The VIP skin cross-fades the bar's background with its gold one.
    auto& vipBackground = b.Image(info, "VipBg", VIP_BAR_COLOUR, engine::Stretch());
    vipBackground.SetRaycastTarget(false);
    panel.regularImages = {&infoImage};
    panel.vipImages = {&vipBackground};
    auto& left = b.Button(info, "LeftButton", "", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {110, 110}));
    panel.leftButton = &left;
    panel.leftButtonImage = left.gameObject().GetComponent<engine::Image>();
    panel.leftButtonImage->SetSprite(panel.settingsSprite);
    left.onClick.Add([self] { if (self) self->LeftButtonAction(); });

    auto& levelGroup = b.Panel(info, "Level_group", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {170, 0}, {360, 160}));
    auto& levelButton = b.Button(levelGroup, "LevelButton", "", engine::Stretch());
    levelButton.gameObject().GetComponent<engine::Image>()->SetColor(BAR_COLOUR);
    panel.levelButton = &levelButton;
    levelButton.onClick.Add([self] { if (self) self->OnLevelAction(); });
    panel.level_UpCircle = &b.Image(levelGroup, "LevelUpCircle", engine::Color::White(), engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {150, 150}));
    panel.level_UpCircle->SetRaycastTarget(false);
    panel.levelMaskImage = &b.Image(levelGroup, "LevelMask", engine::Color::White(), engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {130, 130}));
    panel.levelMaskImage->SetRaycastTarget(false);
    panel.levelNumber = &Label(b, levelGroup, "LevelNumber", "01", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, -10}, {130, 80}));
    panel.levelText = &Label(b, levelGroup, "LevelText", "LEVEL", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 40}, {130, 40}));
    auto& track = b.Image(levelGroup, "LevelProgressBar", XP_TRACK_COLOUR, engine::Anchored({0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {160, 0}, {-170, 30}));
    track.SetRaycastTarget(false);
    panel.levelProgressBar = &track;
    panel.levelImage = &b.Image(track.gameObject(), "XPBar", engine::Color::White(), engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    panel.levelImage->SetRaycastTarget(false);
    panel.levelImage->transform().SetLocalScale({0, 1, 1});
    panel.levelFillGlow = &b.Image(track.gameObject(), "LevelFillGlow", {1, 1, 1, 0}, engine::Stretch());
    panel.levelFillGlow->SetRaycastTarget(false);

    auto& coinGroup = b.Panel(info, "Coin_group", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-170, 0}, {320, 110}));
    auto& coinsButton = b.Button(coinGroup, "CoinsButton", "", engine::Stretch());
    coinsButton.gameObject().GetComponent<engine::Image>()->SetColor(BUTTON_COLOUR);
    coinsButton.onClick.Add([self] { if (self) self->OnStoreLoad(); });
    b.Image(coinGroup, "CoinIcon", COIN_COLOUR, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {80, 80})).SetRaycastTarget(false);
    panel.coinsText = &Label(b, coinGroup, "CoinsText", "0", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {45, 0}, {-100, 0}));

    auto& right = b.Button(info, "RightButton", "", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {110, 110}));
    panel.rightButton = &right;
    panel.rightButtonImage = right.gameObject().GetComponent<engine::Image>();
    right.onClick.Add([self] { if (self) self->RightButtonAction(); });
    panel.redNotificationsIcon = &Badge(b, right.gameObject(), "RedNotificationsIcon", 0);
    panel.redNewsFeedIcon = &Badge(b, right.gameObject(), "RedNewsFeedIcon", -30);
    panel.notificationAlertIcon = &Badge(b, right.gameObject(), "NotificationAlertIcon", -60);

    auto& noMatch = Label(b, root, "NoMatchFound", "NO MATCH FOUND", engine::Centered(800, 120));
    noMatch.SetColor(engine::Color::FromBytes(56, 60, 67));
    noMatch.gameObject().SetActive(false);
    panel.noMatchFound = &noMatch.gameObject();
    panel.m_CardsAdded = &b.Panel(root, "CardsAdded", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -110}, {10, 10}));

    panel.bottomMenu = &BuildBottomMenu(b, root);

    auto& dim = b.Button(root, "BlackBg", "", engine::Stretch());
    dim.gameObject().GetComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
    dim.onClick.Add([self] { if (self) self->OnTapAction(); });
    dim.gameObject().SetActive(false);
    panel.blackBgObject = &dim.gameObject();
    // Anchored at the right edge: the drawer's local x is 0 when open, 950 (off screen) when closed.
    auto& holder = b.Panel(root, "DrawerHolder", engine::Anchored({1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0}));
    auto& drawer = b.Image(holder, "TransNotificationsAndNews", DRAWER_COLOUR, engine::Anchored({0.5f, 0}, {0.5f, 1}, {1, 0.5f}, {TopPanel::DRAWER_CLOSED_X, 0}, {950, 0}));
    panel.transNotificationsAndNews = &drawer.gameObject();
    return root;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> TopPanelAnimatorController() {
    static const auto controller = [] {
        using engine::AnimatorConditionMode;
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Hidden", CLIP_SECONDS});
        c->AddState({TopPanel::START_TRIGGER, CLIP_SECONDS});
        c->AddState({TopPanel::HOME_LAUNCH_TRIGGER, CLIP_SECONDS});
        c->AddState({TopPanel::IDLE_TRIGGER, CLIP_SECONDS, true});
        c->AddState({TopPanel::DAILY_START_TRIGGER, CLIP_SECONDS, false, 1, {{CLIP_SECONDS, TopPanel::COINS_MOVE_EVENT}}});
        c->AddState({TopPanel::DAILY_END_TRIGGER, COIN_END_SECONDS, false, 1, {{COIN_END_SECONDS, TopPanel::COIN_END_EVENT}}});
        c->AddState({TopPanel::LEVEL_UP_TRIGGER, LEVEL_UP_SECONDS});
        for (const char* trigger : {TopPanel::START_TRIGGER, TopPanel::HOME_LAUNCH_TRIGGER, TopPanel::IDLE_TRIGGER,
                                    TopPanel::DAILY_START_TRIGGER, TopPanel::DAILY_END_TRIGGER, TopPanel::LEVEL_UP_TRIGGER})
            c->AddTrigger(trigger);
        const auto on = [](const char* trigger) { return std::vector<engine::AnimatorCondition>{{AnimatorConditionMode::If, trigger}}; };
        c->AddTransition({"Hidden", TopPanel::START_TRIGGER, on(TopPanel::START_TRIGGER)});
        for (const char* from : {"Hidden", TopPanel::START_TRIGGER}) c->AddTransition({from, TopPanel::HOME_LAUNCH_TRIGGER, on(TopPanel::HOME_LAUNCH_TRIGGER)});
        for (const char* from : {"Hidden", TopPanel::START_TRIGGER, TopPanel::HOME_LAUNCH_TRIGGER})
            c->AddTransition({from, TopPanel::IDLE_TRIGGER, on(TopPanel::IDLE_TRIGGER)});
        // Only the clips' own ends lead back to "Idle", so that a trigger left over can never
        // cut a coin count short.
        c->AddTransition({TopPanel::HOME_LAUNCH_TRIGGER, TopPanel::IDLE_TRIGGER, {}, true, 1});
        c->AddTransition({std::string(engine::AnimatorController::ANY_STATE), TopPanel::DAILY_START_TRIGGER, on(TopPanel::DAILY_START_TRIGGER)});
        c->AddTransition({TopPanel::DAILY_START_TRIGGER, TopPanel::DAILY_END_TRIGGER, on(TopPanel::DAILY_END_TRIGGER)});
        c->AddTransition({TopPanel::DAILY_END_TRIGGER, TopPanel::IDLE_TRIGGER, {}, true, 1});
        c->AddTransition({std::string(engine::AnimatorController::ANY_STATE), TopPanel::LEVEL_UP_TRIGGER, on(TopPanel::LEVEL_UP_TRIGGER)});
        c->AddTransition({TopPanel::LEVEL_UP_TRIGGER, TopPanel::IDLE_TRIGGER, {}, true, 1});
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

void RegisterChromeTemplates() { engine::Resources::RegisterTemplate(TopPanel::TEMPLATE_PATH, BuildTopPanel); }

}  // namespace game
