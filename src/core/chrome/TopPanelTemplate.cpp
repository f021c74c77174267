/*
 * Builds the top panel's object tree and the state machine behind its animations, and registers
 * the template with the engine. BuildTopPanel puts the Animator, TopPanel and TopBarLook on the
 * root, then passes the panel to helpers that make the level and coin groups and store pointers to
 * their parts in its fields. Clicks travel back through a guarded reference to the panel's
 * handlers. TopPanel works with a bar and named sprites, and TopBarLook turns those into the
 * ring's fill and the buttons' glyphs.
 */
#include "src/core/chrome/BottomMenuView.h"
#include "src/core/chrome/ChromeTemplates.h"
#include "src/core/chrome/TopBarAvatar.h"
#include "src/core/navigation/TopPanel.h"
#include "src/ui/Icons.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/anim/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/LayoutIntent.h"

#include <array>
#include <string>

namespace game {

namespace {

constexpr float CLIP_SECONDS = 0.5f;
constexpr float COIN_END_SECONDS = 0.3f;
constexpr float LEVEL_UP_SECONDS = 1.0f;

constexpr float BAR_HEIGHT = Theme::TopBarHeight;  // the height every screen leaves it
constexpr float RING_SIDE = 150;
constexpr float AVATAR_SIDE = 100;  // the picture, inside the ring's track
constexpr float NUMBER_SIDE = 84;  // the level's disc, on the ring's lower right (its fill is 2/3 of it)
// About 70 from the centre (the root of 54 squared plus 44 squared) against the ring's radius of
// 75, so the number's centre falls just inside the ring's outer edge.
constexpr engine::Vector2 NUMBER_AT = {54, -44};  // from the ring's centre
constexpr int NUMBER_FONT_SIZE = 36;  // two digits inside the disc's fill
constexpr float COIN_SIDE = 80;
constexpr float BADGE_SIDE = 40;

std::shared_ptr<engine::Sprite> SizedSprite(std::string name, float width, float height) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, width, height};
    sprite->name = std::move(name);
    return sprite;
}

// The glyph a side button shows for the picture TopPanel gives it (none: the bell).
const char* GlyphFor(const engine::Image& face) {
    const std::string name = face.sprite() ? face.sprite()->name : "";
    // These names must match those BuildTopPanel gives its sprites; one renamed there alone would
    // show the bell.
    if (name == "Settings") return icon::Settings;
    if (name == "Back") return icon::Back;
    if (name == "Next") return icon::ChevronRight;
    if (name == "Cancel") return icon::Close;
    return icon::Notifications;
}

// Draws what TopPanel sets in its own terms: the XP bar's length as the ring's fill, the side
// buttons' pictures as icon glyphs.
class TopBarLook : public engine::Behaviour {
public:
    engine::Ref<engine::Image> xpBar;
    engine::Ref<engine::Image> ring;
    // Each side button's face and its glyph label.
    std::array<engine::Ref<engine::Image>, 2> sideFaces;
    // Paired with sideFaces by index; an entry is null when GlyphLabelOf finds no label, and that
    // button is then skipped.
    std::array<engine::Ref<engine::Text>, 2> sideGlyphs;

protected:
    // Polls instead of being told of changes: it compares the bar's x scale and the faces' sprites
    // with what is shown and writes only on a difference. A bar scaled to 0.4 gives the ring a
    // fill of 0.4.
    void LateUpdate() override {
        if (xpBar && ring && ring->fillAmount() != xpBar->transform().localScale().x)
            ring->SetFillAmount(xpBar->transform().localScale().x);
        for (std::size_t i = 0; i < sideFaces.size(); ++i) {
            if (!sideFaces[i] || !sideGlyphs[i]) continue;
            const char* glyph = GlyphFor(*sideFaces[i]);
            if (sideGlyphs[i]->text() != glyph) sideGlyphs[i]->SetText(glyph);
        }
    }
};

engine::Text* GlyphLabelOf(engine::Button& button) {
    engine::GameObject* label = button.gameObject().FindChild("Text");
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

engine::Text& Label(engine::TemplateBuilder& b, engine::GameObject& parent, std::string name, std::string text,
                    const engine::Layout& layout, FontRole role) {
    return style::PassiveTextLabel(b, parent, std::move(name), std::move(text), role, layout);
}

// Makes a hidden badge at the parent's top right corner, its centre 12 in from both edges and x
// further along. The three on the right button use 0, -30 and -60, so at 40 wide neighbours
// overlap by 10 when shown together.
engine::GameObject& Badge(engine::TemplateBuilder& b, engine::GameObject& parent, std::string name, float x) {
    auto& badge = b.Image(parent, std::move(name), engine::Color::White(),
                          engine::Anchored({1, 1}, {1, 1}, {0.5f, 0.5f}, {x - 12, -12}, {BADGE_SIDE, BADGE_SIDE}));
    badge.SetArt(art::Badge(), {Theme::Badge});
    badge.SetRaycastTarget(false);
    badge.gameObject().SetActive(false);
    return badge.gameObject();
}

// side is 0 for the left edge or 1 for the right and serves as both anchor and pivot, so x is the
// gap from that edge to the button's own: 30 on the left, -30 on the right.
engine::Button& SideButton(engine::TemplateBuilder& b, engine::GameObject& info, std::string name, float side, float x) {
    auto& button = b.Button(info, std::move(name), "",
                            engine::Anchored({side, 0.5f}, {side, 0.5f}, {side, 0.5f}, {x, 0}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    // The glyph alone, as TopPanel's pictures would show (the settings one hides the face anyway).
    style::IconButton(button, icon::Notifications, engine::Color::Clear());
    button.gameObject().GetComponent<engine::Image>()->SetShadow({});
    return button;
}

// The user's avatar in the middle of the ring, on a dark disc inside the ring's track: the
// picture, round, once it is there, else the person glyph.
void BuildAvatar(engine::TemplateBuilder& b, engine::GameObject& levelGroup, const engine::Layout& layout) {
    auto& disc = b.Image(levelGroup, "Avatar", engine::Color::White(), layout);
    disc.SetArt(art::LevelDisc(), {Theme::Background});
    disc.SetRaycastTarget(false);
    auto& avatar = disc.gameObject().AddComponent<TopBarAvatar>();
    auto& glyph = Label(b, disc.gameObject(), "Placeholder", icon::Person, engine::Stretch(), FontRole::Icon);
    glyph.SetColor(Theme::TextMuted);
    avatar.placeholder = &glyph.gameObject();
    auto& picture = b.Image(disc.gameObject(), "Picture", engine::Color::White(), engine::Centered(AVATAR_SIDE, AVATAR_SIDE));
    picture.SetCornerRadius(Theme::RadiusPill);
    picture.SetRaycastTarget(false);
    picture.gameObject().SetActive(false);
    avatar.picture = &picture;
}

// The level: the avatar inside a ring filled as far as the XP goes, the level's number on a
// dark disc on the ring, then the word and the XP bar beside it.
void BuildLevel(engine::TemplateBuilder& b, engine::GameObject& info, TopPanel& panel, TopBarLook& look) {
    // The click handler outlives this call and may outlive the panel, so it holds a Ref and tests
    // it before use.
    const engine::Ref<TopPanel> self(&panel);
    auto& levelGroup = b.Panel(info, "Level_group", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {170, 0}, {360, 160}));
    // Covers the whole group, and the images placed on it later take no taps, so a tap on the
    // avatar, ring or bar counts as one on this button.
    auto& levelButton = b.Button(levelGroup, "LevelButton", "", engine::Stretch());
    style::Pill(*levelButton.gameObject().GetComponent<engine::Image>());
    panel.levelButton = &levelButton;
    levelButton.onClick.Add([self] { if (self) self->OnLevelAction(); });
    // Places a square by its centre, measured from the group's left middle. The ring's centre is
    // at 150 / 2 + 5 = 80, so it spans 5 to 155; the number's is at 80 + 54 = 134, and 44 lower.
    const auto atRing = [](float side, engine::Vector2 offset = {}) {
        return engine::Anchored({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {RING_SIDE / 2 + 5 + offset.x, offset.y}, {side, side});
    };
    BuildAvatar(b, levelGroup, atRing(RING_SIDE));
    panel.level_UpCircle = &b.Image(levelGroup, "LevelUpCircle", engine::Color::White(), atRing(RING_SIDE));
    panel.level_UpCircle->SetArt(art::XpRing(), {Theme::Xp});
    panel.level_UpCircle->SetType(engine::Image::Type::Filled);
    panel.level_UpCircle->SetFillMethod(engine::Image::FillMethod::Radial360);
    panel.level_UpCircle->SetFillOrigin(2);
    panel.level_UpCircle->SetFillAmount(0);
    panel.level_UpCircle->SetRaycastTarget(false);
    // TopPanel paints the disc in the level's colour, as it does the number: the disc's own
    // colour is dark enough that the product stays dark under it.
    panel.levelMaskImage = &b.Image(levelGroup, "LevelMask", engine::Color::White(), atRing(NUMBER_SIDE, NUMBER_AT));
    panel.levelMaskImage->SetArt(art::LevelDisc(), {Theme::Background});
    panel.levelMaskImage->SetRaycastTarget(false);
    panel.levelNumber = &Label(b, levelGroup, "LevelNumber", "01", atRing(NUMBER_SIDE, NUMBER_AT), FontRole::Number);
    panel.levelNumber->SetFontSize(NUMBER_FONT_SIZE);
    // The anchors span the group's width and the size is added to it: 360 - 194 leaves 166, from
    // 170 to 336, which ends 24 short of the right edge. The progress bar repeats the same x
    // values to stay aligned.
    const engine::Layout beside = engine::Anchored({0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {RING_SIDE + 20, 22}, {-RING_SIDE - 44, 44});
    panel.levelText = &Label(b, levelGroup, "LevelText", "LEVEL", beside, FontRole::Caption);
    panel.levelText->SetColor(Theme::Text);
    panel.levelText->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto& track = b.Image(levelGroup, "LevelProgressBar", Theme::Background,
                          engine::Anchored({0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {RING_SIDE + 20, -24}, {-RING_SIDE - 44, 20}));
    track.SetCornerRadius(Theme::RadiusPill);
    track.SetRaycastTarget(false);
    panel.levelProgressBar = &track;
    // The pivot is on the left edge, so scaling x makes the bar grow rightwards from the track's
    // start; scale 1 fills the track.
    panel.levelImage = &b.Image(track.gameObject(), "XPBar", Theme::Xp, engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    panel.levelImage->SetCornerRadius(Theme::RadiusPill);
    style::TintedProgressFill(*panel.levelImage);
    panel.levelImage->SetRaycastTarget(false);
    panel.levelImage->transform().SetLocalScale({0, 1, 1});
    // White at alpha 0, so nothing shows until its alpha is raised.
    panel.levelFillGlow = &b.Image(track.gameObject(), "LevelFillGlow", {1, 1, 1, 0}, engine::Stretch());
    panel.levelFillGlow->SetCornerRadius(Theme::RadiusPill);
    panel.levelFillGlow->SetRaycastTarget(false);
    look.xpBar = panel.levelImage;
    look.ring = panel.level_UpCircle;
}

// The coins: a pill with the coin, the count and a plus that leads to the store.
void BuildCoins(engine::TemplateBuilder& b, engine::GameObject& info, TopPanel& panel) {
    const engine::Ref<TopPanel> self(&panel);
    auto& coinGroup = b.Panel(info, "Coin_group", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-170, 0}, {320, 110}));
    auto& coinsButton = b.Button(coinGroup, "CoinsButton", "", engine::Stretch());
    style::Pill(*coinsButton.gameObject().GetComponent<engine::Image>());
    // The button's own label is turned into the plus, which counts on the builder making a "Text"
    // child even for an empty caption.
    engine::Text& plus = *coinsButton.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    style::Label(plus, FontRole::Icon);
    plus.SetText(icon::Add);
    plus.SetColor(Theme::Primary);
    engine::ApplyLayout(plus.transform(), engine::Anchored({1, 0}, {1, 1}, {1, 0.5f}, {-Theme::SpaceXS, 0}, {80, 0}));
    coinsButton.onClick.Add([self] { if (self) self->OnStoreLoad(); });
    auto& coin = b.Image(coinGroup, "CoinIcon", engine::Color::White(),
                         engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {15, 0}, {COIN_SIDE, COIN_SIDE}));
    coin.SetArt(art::Coin());
    coin.SetRaycastTarget(false);
    // Stretched, then cut by 200 and shifted by 5: in the 320 wide group the count gets 105 to
    // 225, starting 10 after the coin, which ends at 95.
    panel.coinsText = &Label(b, coinGroup, "CoinsText", "0", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-200, 0}), FontRole::Number);
}

engine::GameObject& BuildTopPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TopPanel", engine::Stretch());
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(TopPanelAnimatorController());
    auto& panel = root.AddComponent<TopPanel>();
    auto& look = root.AddComponent<TopBarLook>();
    panel.animator = &animator;
    panel.settingsSprite = SizedSprite("Settings", 110, 110);
    panel.backSprite = SizedSprite("Back", 90, 110);
    panel.nextSprite = SizedSprite("Next", 90, 110);
    panel.cancelSprite = SizedSprite("Cancel", 100, 100);
    const engine::Ref<TopPanel> self(&panel);

    auto& infoImage = b.Image(root, "TopPanelinfo", Theme::Surface, engine::TopBand(BAR_HEIGHT));
    infoImage.SetShadow({Theme::ShadowColour, {0, -Theme::ShadowDrop}, Theme::ShadowBlur});
    auto& info = infoImage.gameObject();
    engine::DeclareLayoutRole(info, engine::LayoutIntent::Role::Chrome);
    // The VIP skin cross-fades the bar's background with its gold one.
    auto& vipBackground = b.Image(info, "VipBg", Theme::Vip, engine::Stretch());
    vipBackground.SetRaycastTarget(false);
    panel.regularImages = {&infoImage};
    panel.vipImages = {&vipBackground};
    auto& left = SideButton(b, info, "LeftButton", 0, 30);
    panel.leftButton = &left;
    panel.leftButtonImage = left.gameObject().GetComponent<engine::Image>();
    // The face itself is clear, so the sprite is not seen; its name is what puts the settings
    // glyph on the button.
    panel.leftButtonImage->SetSprite(panel.settingsSprite);
    left.onClick.Add([self] { if (self) self->LeftButtonAction(); });

    BuildLevel(b, info, panel, look);
    BuildCoins(b, info, panel);

    auto& right = SideButton(b, info, "RightButton", 1, -30);
    panel.rightButton = &right;
    panel.rightButtonImage = right.gameObject().GetComponent<engine::Image>();
    right.onClick.Add([self] { if (self) self->RightButtonAction(); });
    panel.redNotificationsIcon = &Badge(b, right.gameObject(), "RedNotificationsIcon", 0);
    panel.redNewsFeedIcon = &Badge(b, right.gameObject(), "RedNewsFeedIcon", -30);
    panel.notificationAlertIcon = &Badge(b, right.gameObject(), "NotificationAlertIcon", -60);
    // Both buttons must exist by now, and left comes first in both arrays, or a button would show
    // the other's glyph.
    look.sideFaces = {panel.leftButtonImage, panel.rightButtonImage};
    look.sideGlyphs = {GlyphLabelOf(left), GlyphLabelOf(right)};

    auto& noMatch = Label(b, root, "NoMatchFound", "NO MATCH FOUND", engine::Centered(800, 120), FontRole::Heading);
    noMatch.SetColor(Theme::TextMuted);
    noMatch.gameObject().SetActive(false);
    panel.noMatchFound = &noMatch.gameObject();
    panel.m_CardsAdded = &b.Panel(root, "CardsAdded", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -110}, {10, 10}));

    panel.bottomMenu = &BuildBottomMenu(b, root);

    // Covers the whole panel and starts inactive, so it takes taps only while shown. It is built
    // after the bar and the menu but before the drawer, and that order should be kept.
    auto& dim = b.Button(root, "BlackBg", "", engine::Stretch());
    dim.gameObject().GetComponent<engine::Image>()->SetColor(Theme::Overlay);
    dim.onClick.Add([self] { if (self) self->OnTapAction(); });
    dim.gameObject().SetActive(false);
    panel.blackBgObject = &dim.gameObject();
    panel.transNotificationsAndNews = &BuildDrawer(b, root);
    return root;
}

}  // namespace

// Built on the first call and then shared by later callers, which is why it is handed out as
// const.
std::shared_ptr<const engine::AnimatorController> TopPanelAnimatorController() {
    static const auto controller = [] {
        using engine::AnimatorConditionMode;
        auto c = std::make_shared<engine::AnimatorController>();
        // No transition leads back here: once the panel has left "Hidden", this controller does
        // not return to it.
        c->AddState({"Hidden", CLIP_SECONDS});
        c->AddState({TopPanel::START_TRIGGER, CLIP_SECONDS});
        c->AddState({TopPanel::HOME_LAUNCH_TRIGGER, CLIP_SECONDS});
        c->AddState({TopPanel::IDLE_TRIGGER, CLIP_SECONDS, true});
        // The event fires as the clip ends, at 0.5 seconds. The state has no exit by time, so it
        // waits for DAILY_END_TRIGGER, or a level-up, however long the coins take.
        c->AddState({TopPanel::DAILY_START_TRIGGER, CLIP_SECONDS, false, 1, {{CLIP_SECONDS, TopPanel::COINS_MOVE_EVENT}}});
        c->AddState({TopPanel::DAILY_END_TRIGGER, COIN_END_SECONDS, false, 1, {{COIN_END_SECONDS, TopPanel::COIN_END_EVENT}}});
        c->AddState({TopPanel::LEVEL_UP_TRIGGER, LEVEL_UP_SECONDS});
        // Each state but "Hidden" shares its name with the trigger that leads to it, so a new
        // state of this kind needs an entry in both lists.
        for (const char* trigger : {TopPanel::START_TRIGGER, TopPanel::HOME_LAUNCH_TRIGGER, TopPanel::IDLE_TRIGGER,
                                    TopPanel::DAILY_START_TRIGGER, TopPanel::DAILY_END_TRIGGER, TopPanel::LEVEL_UP_TRIGGER})
            c->AddTrigger(trigger);
        const auto on = [](const char* trigger) { return std::vector<engine::AnimatorCondition>{{AnimatorConditionMode::If, trigger}}; };
        c->AddTransition({"Hidden", TopPanel::START_TRIGGER, on(TopPanel::START_TRIGGER)});
        for (const char* from : {"Hidden", TopPanel::START_TRIGGER}) c->AddTransition({from, TopPanel::HOME_LAUNCH_TRIGGER, on(TopPanel::HOME_LAUNCH_TRIGGER)});
        // The start state has no timed exit, so apart from the any-state transitions it needs this
        // trigger or the home launch to move on.
        for (const char* from : {"Hidden", TopPanel::START_TRIGGER, TopPanel::HOME_LAUNCH_TRIGGER})
            c->AddTransition({from, TopPanel::IDLE_TRIGGER, on(TopPanel::IDLE_TRIGGER)});
        // Only the clips' own ends lead back to "Idle", so that a trigger left over can never
        // cut a coin count short.
        c->AddTransition({TopPanel::HOME_LAUNCH_TRIGGER, TopPanel::IDLE_TRIGGER, {}, true, 1});
        c->AddTransition({std::string(engine::AnimatorController::ANY_STATE), TopPanel::DAILY_START_TRIGGER, on(TopPanel::DAILY_START_TRIGGER)});
        c->AddTransition({TopPanel::DAILY_START_TRIGGER, TopPanel::DAILY_END_TRIGGER, on(TopPanel::DAILY_END_TRIGGER)});
        c->AddTransition({TopPanel::DAILY_END_TRIGGER, TopPanel::IDLE_TRIGGER, {}, true, 1});
        // A level-up may break in from any state, and it ends in idle, not in the state it
        // interrupted.
        c->AddTransition({std::string(engine::AnimatorController::ANY_STATE), TopPanel::LEVEL_UP_TRIGGER, on(TopPanel::LEVEL_UP_TRIGGER)});
        c->AddTransition({TopPanel::LEVEL_UP_TRIGGER, TopPanel::IDLE_TRIGGER, {}, true, 1});
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

void RegisterChromeTemplates() {
    // Only hands over the builder function, so this must run before anything loads the panel by
    // its path.
    engine::Resources::RegisterTemplate(TopPanel::TEMPLATE_PATH, BuildTopPanel);
    // The look is a single setting on TemplateBuilder, not on one builder, so it is not limited to
    // the top panel.
    engine::TemplateBuilder::SetInputFieldLook([](engine::InputField& field) { style::InputField(field); });
}

}  // namespace game
