/*
 * Builds the card hunter HUD with a TemplateBuilder and connects it to CardHunterUiManager.
 * BuildCardHunterHud creates the objects under one full-size panel and stores pointers to the
 * parts that change later, such as count texts, pills and panels, in the manager's own fields. The
 * manager updates the widgets through those fields, while taps travel back through OnTap, which
 * calls a manager method. The claim button, menu and toast are switched off as soon as they are
 * built; the venue panel stays active until the manager's Start calls HideVenueView.
 */
#include "src/cardhunter/CardHunterHudTemplate.h"

#include "src/cardhunter/CardHunterUiManager.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

#include <functional>
#include <string>

namespace game {

namespace {

// Offsets from the top edge are negative because y grows upward, so this puts the first HUD row
// one SpaceS below the top bar.
constexpr float HUD_TOP = -Theme::TopBarHeight - Theme::SpaceS;
constexpr float COUNTER_WIDTH = 300;
constexpr float COUNTER_HEIGHT = 110;
constexpr float REWARD_WIDTH = 640, REWARD_HEIGHT = 150;

// Anchor and pivot share one corner, so x and y are the gap between the parent's corner and the
// widget's own: positive x moves right, negative y moves down. TopRight mirrors this, so its x has
// to be negative to stay inside the parent.
engine::Layout TopLeft(float x, float y, float w, float h) { return engine::Anchored({0, 1}, {0, 1}, {0, 1}, {x, y}, {w, h}); }
engine::Layout TopRight(float x, float y, float w, float h) { return engine::Anchored({1, 1}, {1, 1}, {1, 1}, {x, y}, {w, h}); }

// The handler keeps a checked reference instead of the bare manager reference, so a tap that
// arrives after the manager is destroyed does nothing. The manager is passed in as an argument, so
// the actions need no captures of their own.
void OnTap(engine::Button& button, CardHunterUiManager& manager, std::function<void(CardHunterUiManager&)> action) {
    button.onClick.Add([self = engine::Ref(&manager), action = std::move(action)] { if (self) action(*self); });
}

// A cover counter: the count on its coloured pill, a tap opens the store for that kind.
void Counter(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, const std::string& label,
             float x, engine::Ref<engine::Image>& background, engine::Ref<engine::Text>& count) {
    auto& button = b.Button(parent, name, "", TopLeft(x, HUD_TOP, COUNTER_WIDTH, COUNTER_HEIGHT));
    auto* pill = button.gameObject().GetComponent<engine::Image>();
    pill->SetCornerRadius(Theme::RadiusPill);
    // The pill is the button's own image, stored so that ShowCoverCount can recolour it. The two
    // texts split its width 60 to 40, which is 180 and 120 of the 300 units.
    background = pill;
    auto& word = b.Text(button.gameObject(), "Label", label, engine::Anchored({0, 0}, {0.6f, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    style::Label(word, FontRole::Caption);
    word.SetColor({0, 0, 0, 1});
    count = &b.Text(button.gameObject(), "CountText", "0", engine::Anchored({0.6f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    style::Label(*count, FontRole::Number);
}

engine::Button& MenuButton(engine::TemplateBuilder& b, engine::GameObject& menu, const std::string& name,
                           const std::string& label, int row) {
    // Rows are 150 apart and 130 high, which leaves a gap of 20: row 0 starts SpaceS below the
    // menu's top, row 3 at SpaceS + 450.
    auto& button = b.Button(menu, name, label, TopRight(-Theme::SpaceS, -Theme::SpaceS - 150.0f * row, 520, 130));
    style::SecondaryButton(button);
    return button;
}

void BuildVenuePanel(engine::TemplateBuilder& b, engine::GameObject& parent, CardHunterUiManager& manager) {
    auto& panel = b.Image(parent, "VenuePanel", Theme::Overlay, engine::Stretch());
    manager.venuePanelObject = &panel.gameObject();
    auto& centre = b.Image(panel.gameObject(), "CentreView", Theme::Surface, engine::Centered(900, 1000));
    style::Panel(centre);
    manager.landMarkIcon = &b.Image(centre.gameObject(), "LandMarkIcon", Theme::SurfaceRaised,
                                    engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -Theme::SpaceL}, {800, 480}));
    manager.landMarkIcon->SetPreserveAspect(true);
    // With anchors spanning the width, the first size value is a difference: -80 in a 900 wide
    // centre view gives a text 820 wide, 40 in from either side.
    manager.venueTitleText = &b.Text(centre.gameObject(), "TitleText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -540}, {-80, 100}));
    style::Label(*manager.venueTitleText, FontRole::Title);
    manager.venueDetailsText = &b.Text(centre.gameObject(), "DetailsText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -650}, {-80, 120}));
    style::Label(*manager.venueDetailsText, FontRole::Body);
    auto& hint = b.Text(centre.gameObject(), "HintText", "Get closer to this venue to hunt its cards",
                        engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {-80, 80}));
    style::Label(hint, FontRole::Caption);
    auto& close = b.Button(centre.gameObject(), "CloseButton", "CLOSE", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL},
                                                                                        {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(close);
    OnTap(close, manager, [](CardHunterUiManager& m) { m.HideVenueView(); });
}

}  // namespace

void BuildCardHunterHud(engine::TemplateBuilder& b, engine::GameObject& parent, CardHunterUiManager& manager) {
    auto& hud = b.Panel(parent, "Hud", engine::Stretch());
    Counter(b, hud, "SleevesButton", "SLEEVES", Theme::SpaceS, manager.baseCoverBG, manager.baseCoversText);
    Counter(b, hud, "HardCoversButton", "HARD", COUNTER_WIDTH + 2 * Theme::SpaceS, manager.insertCoverBG, manager.insertCoversText);
    // Counter returns nothing, so the buttons are found again by name. These strings must match
    // the names passed to Counter above, since the lookup result is dereferenced directly.
    OnTap(*hud.FindChild("SleevesButton")->GetComponent<engine::Button>(), manager, [](CardHunterUiManager& m) { m.SleevesCoverButtonAction(); });
    OnTap(*hud.FindChild("HardCoversButton")->GetComponent<engine::Button>(), manager, [](CardHunterUiManager& m) { m.HardCoverButtonAction(); });

    auto& reward = b.Image(hud, "RewardPanel", Theme::Surface,
                           engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, Theme::BottomBarHeight}, {0, REWARD_BAND_HEIGHT}));
    manager.rewardpanel = &reward.gameObject();
    auto& timer = b.Panel(reward.gameObject(), "TimerObject", engine::Centered(REWARD_WIDTH, REWARD_HEIGHT));
    manager.timerObject = &timer;
    auto& timerLabel = b.Text(timer, "FreeCoversText", "FREE COVERS IN", engine::Anchored({0, 0}, {0.6f, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    style::Label(timerLabel, FontRole::Caption);
    manager.CountDownTimerText = &b.Text(timer, "CountDownTimerText", "00:00", engine::Anchored({0.6f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    style::Label(*manager.CountDownTimerText, FontRole::Number);
    // Timer and claim button take the same centred 640 by 150 slot, with 16 units of the 182 high
    // band left above and below. Just one of them should be active at a time; the timer starts
    // shown and the button hidden.
    auto& claim = b.Button(reward.gameObject(), "ClaimButton", "CLAIM FREE COVERS", engine::Centered(REWARD_WIDTH, REWARD_HEIGHT));
    style::PrimaryButton(claim);
    manager.claimObject = &claim.gameObject();
    claim.gameObject().SetActive(false);
    OnTap(claim, manager, [](CardHunterUiManager& m) { m.OnCollectReward(); });

    auto& plus = b.Button(hud, "PlusButton", "", TopRight(-Theme::SpaceS, HUD_TOP, Theme::IconButtonSide, Theme::IconButtonSide));
    style::IconButton(plus, icon::Menu);
    manager.plusButton = &plus.gameObject();
    OnTap(plus, manager, [](CardHunterUiManager& m) { m.SetMenuView(); });

    // The menu's top edge lies one SpaceS below the bottom of the plus button, whose own top is at
    // HUD_TOP.
    auto& menu = b.Panel(hud, "MenuElements", TopRight(-Theme::SpaceS, HUD_TOP - Theme::IconButtonSide - Theme::SpaceS, 560, 640));
    manager.menuElements = &menu;
    OnTap(MenuButton(b, menu, "CapturedCardsButton", "CAPTURED CARDS", 0), manager, [](CardHunterUiManager& m) { m.CardCollection(); });
    OnTap(MenuButton(b, menu, "BuySleevesButton", "BUY SLEEVES", 1), manager, [](CardHunterUiManager& m) { m.SleevesCoverButtonAction(); });
    OnTap(MenuButton(b, menu, "BuyHardCoversButton", "BUY HARD COVERS", 2), manager, [](CardHunterUiManager& m) { m.HardCoverButtonAction(); });
    OnTap(MenuButton(b, menu, "AllCoversButton", "ALL COVERS", 3), manager, [](CardHunterUiManager& m) { m.StoreActions(CoverType::none); });
    menu.SetActive(false);

    BuildVenuePanel(b, hud, manager);
    auto& toast = b.Image(hud, "Toast", Theme::SurfaceRaised, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -200}, {960, 370}));
    style::Panel(toast);
    auto& toastText = b.Text(toast.gameObject(), "Text", "", engine::Stretch());
    style::Label(toastText, FontRole::Body);
    manager.toastMessageTrans = &toast.gameObject();
    toast.gameObject().SetActive(false);
}

}  // namespace game
