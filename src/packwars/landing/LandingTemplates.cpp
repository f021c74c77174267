/*
 * Builds the landing view, tab bar, lobby and tutorial cover straight into the scene root, and
 * registers the info panel to be opened by path. Each scene builder adds its component, stores it
 * on the view controller and fills the component's references to the texts and images it changes
 * later. Button handlers keep references to the component or controller and test them on each
 * click. The lobby and the tutorial's cover are left inactive until something shows them.
 */
#include "src/packwars/landing/LandingTemplates.h"

#include "src/packwars/PackwarsUi.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/landing/PackwarUserbattleView.h"
#include "src/packwars/session/LobbyUI.h"
#include "src/packwars/sounds/BattleSounds.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

using pwui::Label;

using engine::Anchored;


// A round badge with an icon glyph: a player's picture until one comes.
engine::Image& Avatar(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, float x) {
    // Centred on x, 260 wide. The lobby puts its two at -280 and 280, so their inner edges are at
    // -150 and 150 and the 200 wide VS text fits between them.
    auto& avatar = b.Image(parent, name, Theme::Secondary, Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 120}, {260, 260}));
    avatar.SetCornerRadius(Theme::RadiusPill);
    Label(b, avatar.gameObject(), "Glyph", icon::Person, FontRole::Icon, engine::Stretch());
    return avatar;
}

// A counter of the landing view: its value over its name.
engine::Text& Counter(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, const std::string& caption, float x) {
    // Boxes are 300 wide and the landing view places them at -320, 0 and 320, which leaves a gap
    // of 20 between neighbours. A wider box needs new x values there.
    auto& box = b.Image(parent, name, Theme::Surface, Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 20}, {300, 220}));
    style::Panel(box);
    Label(b, box.gameObject(), "Caption", caption, FontRole::Caption, engine::BottomBand(70));
    // Anchored from 0.3 of the box's height to its top, so the number gets 154 of the 220 and sits
    // over the caption band. The returned text is what SetData writes to.
    return Label(b, box.gameObject(), "Value", "0", FontRole::Number, Anchored({0, 0.3f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
}

// The overlay image fills the root, and the panel with its texts and button is laid on top of it.
engine::GameObject& BuildInfoPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("PackBattleInfoPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& panel = b.Image(root, "Panel", Theme::Surface, engine::Centered(940, 900));
    style::Panel(panel);
    Label(b, panel.gameObject(), "TitleText", "HOW TO BATTLE", FontRole::Title, engine::TopBand(160));
    // Spans the 940 by 900 panel less 80 by 380, so 860 by 520. Raised by 20, it reaches from 210
    // to 730 above the panel's bottom edge, under the title band that begins at 740.
    Label(b, panel.gameObject(), "InfoText",
          "PICK A BATTLE PACK. FIVE ROUNDS: THE LEADER PLACES A CARD AND NAMES TWO VALUES, THE OTHER ANSWERS WITH A CARD. "
          "THE HIGHER TOTAL OF THE TWO VALUES WINS THE ROUND.",
          FontRole::Body, Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-80, -380}));
    auto& close = b.Button(panel.gameObject(), "CloseButton", "GOT IT", Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(close);
    // Closing destroys the root, which takes the overlay, the panel and this button with it.
    // InfoButtonAction opens the panel again from its template.
    engine::GameObject* self = &root;
    close.onClick.Add([self] { engine::Destroy(self); });
    return root;
}

}  // namespace

engine::GameObject& BuildLandingView(engine::TemplateBuilder& b, engine::GameObject& root, PackwarsViewController& view) {
    // The negative height takes both bars and a further 260 off the parent's height. The tab bar
    // fills 190 above the bottom bar: its offset of 30 and its height of 160.
    auto& landing = b.Panel(root, "LandingView", Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -Theme::TopBarHeight - Theme::BottomBarHeight - 260}));
    auto& battle = landing.AddComponent<PackwarUserbattleView>();
    view.landing = &battle;
    // Shared by the handlers below, which test it before each call, so a click does nothing once
    // the view is gone.
    const engine::Ref<PackwarUserbattleView> self(&battle);
    Label(b, landing, "TitleText", "PACK WARS", FontRole::Title, Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 140}));
    auto& badge = b.Image(landing, "Badge", Theme::Secondary, Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -160}, {220, 220}));
    badge.SetCornerRadius(Theme::RadiusPill);
    Label(b, badge.gameObject(), "Glyph", icon::Cards, FontRole::Icon, engine::Stretch());
    battle.rank = &Counter(b, landing, "Rank", "RANK", -320);
    battle.battleWon = &Counter(b, landing, "BattleWon", "WON", 0);
    battle.battleLost = &Counter(b, landing, "BattleLost", "LOST", 320);
    auto& start = b.Button(landing, "StartButton", PackwarUserbattleView::LOADING, Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 200}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(start);
    start.onClick.Add([self] { if (self) self->OnStartTapAction(); });
    // The status text is the start button's own caption. Loading, countdown and start wording
    // therefore all appear on the button, and OnStartTapAction reads this caption to decide
    // whether a tap counts.
    battle.BattleStatus = start.gameObject().GetComponentInChildren<engine::Text>(true);
    auto& progress = b.Panel(landing, "BattleProgress", Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 350}, {700, 70}));
    Label(b, progress, "Text", "YOUR BATTLE IS STILL RUNNING", FontRole::Caption, engine::Stretch());
    // Update switches this line and the timer logo on together while a countdown runs.
    battle.battleProgress = &progress;
    auto& timer = b.Text(landing, "TimerLogo", icon::Trophy, Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-330, 264}, {90, 90}));
    style::Label(timer, FontRole::Icon);
    battle.timerLogo = &timer.gameObject();
    auto& info = b.Button(landing, "InfoButton", "", Anchored({1, 1}, {1, 1}, {1, 1}, {-30, 0}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(info, icon::Info);
    info.onClick.Add([self] { if (self) self->InfoButtonAction(); });
    // A child of the info button, hung 6 below its bottom edge, so it follows the button. The view
    // shows it in Start and hides it ten seconds later.
    auto& glow = b.Image(info.gameObject(), "Glow", Theme::Accent, Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -6}, {80, 8}));
    glow.SetCornerRadius(Theme::RadiusPill);
    battle.infoButtonGlow = &glow.gameObject();
    return landing;
}

engine::GameObject& BuildTabBar(engine::TemplateBuilder& b, engine::GameObject& root, PackwarsViewController& view) {
    auto& bar = b.Panel(root, "TabsPanel", Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, Theme::BottomBarHeight + 30}, {-60, 160}));
    const engine::Ref<PackwarsViewController> self(&view);
    // Each tab takes half the bar less 20, which leaves 20 between the two and 10 at either end.
    auto& play = b.Button(bar, "BattleTab", "BATTLE", Anchored({0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0}));
    style::SecondaryButton(play);
    play.onClick.Add([self] { if (self) self->SelectTab(0); });
    auto& leaders = b.Button(bar, "LeaderboardTab", "LEADERBOARD", Anchored({0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0}));
    style::SecondaryButton(leaders);
    // The number names a tab view and not the button's place in the bar: the second button selects
    // view 2.
    leaders.onClick.Add([self] { if (self) self->SelectTab(2); });
    view.tabsPanel = &bar;
    return bar;
}

engine::GameObject& BuildLobby(engine::TemplateBuilder& b, engine::GameObject& root, PackwarsViewController& view) {
    auto& lobby = b.Panel(root, "Lobby", Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10}, {0, -Theme::TopBarHeight - Theme::BottomBarHeight}));
    // The fill is on the lobby's root, so it comes and goes with the lobby as a whole.
    lobby.AddComponent<engine::Image>().SetColor(Theme::Background);
    auto& ui = lobby.AddComponent<LobbyUI>();
    view.lobby = &ui;
    lobby.AddComponent<ShownMusic>().clip = battlesounds::LOBBY_MUSIC;
    Label(b, lobby, "TitleText", "FINDING AN OPPONENT", FontRole::Title, Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {0, 140}));
    ui.userImage = &Avatar(b, lobby, "UserImage", -280);
    ui.opponentImage = &Avatar(b, lobby, "OpponentImage", 280);
    // Parented to the opponent's picture and pinned to its top right corner. It has its own
    // reference so that it can be switched without touching the picture.
    auto& question = b.Image(ui.opponentImage->gameObject(), "Question", Theme::Primary, Anchored({1, 1}, {1, 1}, {1, 1}, {0, 0}, {90, 90}));
    question.SetCornerRadius(Theme::RadiusPill);
    Label(b, question.gameObject(), "Text", "?", FontRole::Heading, engine::Stretch()).SetColor(Theme::OnPrimary);
    ui.question = &question.gameObject();
    Label(b, lobby, "VsText", "VS", FontRole::Title, Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {200, 140}));
    // Names are 480 wide around -280 and 280, so they end 40 short of the centre on each side and
    // cannot run into each other's box.
    ui.userName = &Label(b, lobby, "UserName", "", FontRole::Heading, Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-280, -70}, {480, 90}));
    ui.opponentName = &Label(b, lobby, "OpponentName", LobbyUI::UNKNOWN_OPPONENT, FontRole::Heading, Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {280, -70}, {480, 90}));
    ui.infoText = &Label(b, lobby, "InfoText", "CONNECTING...", FontRole::Body, Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -220}, {-120, 160}));
    auto& timer = b.Image(lobby, "TimerObject", Theme::Success, Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 160}, {220, 220}));
    timer.SetCornerRadius(Theme::RadiusPill);
    ui.timeColorImage = &timer;
    ui.timerObject = &timer.gameObject();
    ui.timerText = &Label(b, timer.gameObject(), "TimerText", "15", FontRole::Number, engine::Stretch());
    // Hidden last, once every reference is filled, so showing the lobby later needs no further
    // wiring.
    lobby.SetActive(false);
    return lobby;
}

engine::GameObject& BuildTutorialCover(engine::TemplateBuilder& b, engine::GameObject& root, PackwarsViewController& view) {
    auto& holder = b.Panel(root, "PackWarsTutorial", engine::Stretch());
    auto& tutorial = holder.AddComponent<PackWarsTutorial>();
    view.tutorial = &tutorial;
    auto& cover = b.Panel(holder, "TutorialPrefab", Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 300}));
    auto& bubble = b.Image(cover, "Image", Theme::SurfaceRaised, engine::Stretch());
    style::Panel(bubble);
    tutorial.infoText = &Label(b, bubble.gameObject(), "Text", "", FontRole::Body, engine::Stretch());
    // The top edge of the hand hangs 20 below the cover's bottom edge. As a child of the cover it
    // is hidden and shown along with it.
    auto& hand = b.Text(cover, "hand", icon::ChevronRight, Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -20}, {120, 120}));
    style::Label(hand, FontRole::Icon);
    tutorial.tutorialPrefab = &cover;
    tutorial.hand = &hand.gameObject();
    const float down = -500, up = 500;
    // The entries follow the order of play, from the start button to answering a card. The first
    // has a y of -500 and the rest have 500; a new step has to go in at its place in that order.
    tutorial.steps = {{{0, down}, 0, "TAP START PACK BATTLE", {0, 0}, {}},
                      {{0, up}, 0, "TAKE YOUR FREE BATTLE PACK", {0, 0}, {}},
                      {{0, up}, 0, "PLACE A CARD OF YOUR HAND", {0, 0}, {}},
                      {{0, up}, 0, "CHOOSE TWO VALUES TO BATTLE ON", {0, 0}, {}},
                      {{0, up}, 0, "CONFIRM YOUR CARD", {0, 0}, {}},
                      {{0, up}, 0, "ANSWER WITH A CARD OF YOUR HAND", {0, 0}, {}}};
    // Only the cover is switched off. The holder stays active, and with it the PackWarsTutorial
    // component that the controller refers to.
    cover.SetActive(false);
    return holder;
}

// The info panel alone goes by path, because InfoButtonAction opens it on demand; the other
// builders need the scene's root and controller passed in.
void RegisterLandingTemplates() {
    engine::Resources::RegisterTemplate(PackwarsViewController::INFO_PANEL_PATH, BuildInfoPanel);
}

}  // namespace game
