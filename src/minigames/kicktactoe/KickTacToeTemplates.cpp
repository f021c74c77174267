/*
 * Builds the kick-tac-toe screen and its tutorial pop-up in code and registers both builders under
 * the resource paths that MiniGamesPanel names. The screen's builder adds the view component
 * first, then the field, the HUD and the pages, which store Refs to their controls in that view.
 * Buttons reach the view or the tutorial through a Ref that is tested at the click. Pages and
 * controls that depend on the game's state start inactive and wait to be shown. Creation order
 * matters, since later siblings lie over earlier ones.
 */
#include "src/minigames/kicktactoe/KickTacToeTemplates.h"

#include "src/minigames/MiniGameTemplateParts.h"
#include "src/minigames/MiniGameRewardGlyph.h"
#include "src/minigames/kicktactoe/KickArt.h"
#include "src/minigames/kicktactoe/KickPad.h"
#include "src/minigames/kicktactoe/MiniGameTutorial.h"
#include "src/minigames/kicktactoe/MiniGamesPanel.h"
#include "src/minigames/kicktactoe/TicTacGamePlay.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/anim/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

using minigame_parts::Label;

// Stretches across the parent's width and hangs from its top edge, so y is negative to go down.
// The inset is added to the parent's width: -60 leaves 30 free on each side.
engine::Layout Top(float y, float height, float inset = -60) { return engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {inset, height}); }
engine::Layout At(float width, float height, engine::Vector2 offset) {
    return engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, {width, height});
}
// Anchored to the middle of the bottom edge with the pivot at the button's own bottom, so y is the
// gap beneath it.
engine::Layout Bottom(float y, float width) { return engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, y}, {width, Theme::ButtonHeight}); }

// The action is a plain function pointer, so callers can pass only lambdas without captures; the
// view reaches them as the argument. The Ref turns a click after the view is gone into a no-op.
engine::Button& Action(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, const std::string& label,
                       const engine::Layout& at, MiniGamesPanel& view, void (*action)(MiniGamesPanel&)) {
    auto& button = b.Button(parent, name, label, at);
    style::PrimaryButton(button);
    button.onClick.Add([self = engine::Ref<MiniGamesPanel>(&view), action] {
        if (self) action(*self);
    });
    return button;
}

// Fills the root except for the two bars: the negative height takes both bar heights off the
// stretched size. The image gives the page its overlay colour, which the entry page later
// replaces.
engine::GameObject& Page(engine::TemplateBuilder& b, engine::GameObject& root, const char* name) {
    auto& page = b.Panel(root, name, engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -Theme::TopBarHeight - Theme::BottomBarHeight}));
    page.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    return page;
}

// The pitch, the goal with its nine cells and its animations, the target, the ball and the pad
// that aims it.
void BuildField(engine::TemplateBuilder& b, engine::GameObject& root, MiniGamesPanel& view) {
    // At 250 pixels per unit the 1000 by 1150 field shows 4 by 4.6 world units.
    auto& field = b.Image(root, "Field", engine::Color::White(), engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {1000, 1150}));
    field.SetArt(kick_art::Pitch());
    field.gameObject().AddComponent<engine::RectMask2D>();  // a ball that leaves the pitch is not drawn over the counters
    const float unit = MiniGamesPanel::PIXELS_PER_UNIT;
    // The goal spans the posts (x -1.6 to 1.6) from the ground (-0.3) to the crossbar (2.9).
    auto& goal = b.Image(field.gameObject(), "Goal", engine::Color::White(),
                         At(3.2f * unit, 3.2f * unit, {0, (1.3f - MiniGamesPanel::FIELD_CENTRE_Y) * unit}));
    goal.SetArt(kick_art::Goal());
    // Goal, target and ball take no touches, which leaves them to the KickPad.
    goal.SetRaycastTarget(false);
    auto& animator = goal.gameObject().AddComponent<engine::Animator>();
    animator.SetController(TicTacGamePlay::GoalClips());
    animator.SetEnabled(false);  // the goal moves once play starts
    auto& gamePlay = goal.gameObject().AddComponent<TicTacGamePlay>();
    // Plain pointers to siblings on the same goal object, wired here because the component is
    // created without them.
    gamePlay.GoalPostAnimatorContorllers = &animator;
    gamePlay.net = &goal;
    view.ticTacGP = &gamePlay;
    // 0.8 units make 200 pixels. The view and the goal component both get this object, so
    // replacing it means updating both.
    auto& target = b.Image(field.gameObject(), "TargetMark", engine::Color::White(), engine::Centered(0.8f * unit, 0.8f * unit));
    target.SetArt(kick_art::Target(), {Theme::Primary});
    target.SetRaycastTarget(false);
    view.targetMark = engine::Ref<engine::GameObject>(&target.gameObject());
    gamePlay.TargetMarker = &target.gameObject();
    // Created after the goal and the target, so the ball is drawn in front of them.
    auto& ball = b.Image(field.gameObject(), "Ball", engine::Color::White(), engine::Centered(0.75f * unit, 0.75f * unit));
    ball.SetArt(kick_art::Ball());
    ball.SetRaycastTarget(false);
    view.ball = engine::Ref<engine::GameObject>(&ball.gameObject());
    // Transparent and stretched over the whole field, so a swipe can be picked up anywhere on the
    // pitch. It comes last to lie above the other children.
    auto& pad = b.Image(field.gameObject(), "KickPad", engine::Color::Clear(), engine::Stretch());
    pad.gameObject().AddComponent<KickPad>().panel = engine::Ref<MiniGamesPanel>(&view);
}

// Fills the strip under the top bar with the kick timer, the streak and the ten marks, then adds
// the reward counters and the power slider to the root, outside that strip. Hiding BallTimerUi
// therefore leaves the counters and the slider as they are.
void BuildHud(engine::TemplateBuilder& b, engine::GameObject& root, MiniGamesPanel& view) {
    // Starts 10 below the top bar and is 260 high, so it ends 270 below it; the info button is
    // placed from that.
    auto& hud = b.Panel(root, "BallTimerUi", Top(-Theme::TopBarHeight - 10, 260, -40));
    view.BallTimerUi = engine::Ref<engine::GameObject>(&hud);
    auto& ring = b.Image(hud, "TimerAnimationImage", Theme::Text, engine::Anchored({0, 1}, {0, 1}, {0, 1}, {20, 0}, {150, 150}));
    ring.SetArt(art::XpRing(), {Theme::Text});
    view.TimerAnimationImage = engine::Ref<engine::Image>(&ring);
    // The "20" is a placeholder: StepK writes the seconds allowed for the current kick before it
    // shows the HUD.
    view.BallShotTimerUi = engine::Ref<engine::Text>(&Label(b, ring.gameObject(), "BallShotTimerUi", "20", engine::Stretch(), FontRole::Number));
    auto& streak = b.Image(hud, "SreakFillImage", Theme::Primary, engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-20, 0}, {150, 150}));
    view.SreakFillImage = engine::Ref<engine::Image>(&streak);
    view.StreakCountUi = engine::Ref<engine::Text>(&Label(b, streak.gameObject(), "StreakCountUi", "0", engine::Stretch(), FontRole::Number));
    view.StreakCountUi->SetColor(Theme::TextDark);
    // 400 narrower than the HUD, which leaves 200 on each side, more than the 170 that the ring
    // and the streak image take up there.
    auto& marks = b.Panel(hud, "BallHitIndicatorParent", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-400, 90}));
    for (int i = 0; i < MiniGamesPanel::KICKS; ++i) {
        // Each mark takes a tenth of the row, so i = 3 spans 0.3 to 0.4, and the -8 leaves a gap
        // between neighbours. The divisor has to change together with KICKS.
        auto& mark = b.Image(marks, "KickMark", Theme::TextMuted, engine::Anchored({i / 10.0f, 0}, {(i + 1) / 10.0f, 1}, {0.5f, 0.5f}, {0, 0}, {-8, 0}));
        view.kickMarks[static_cast<std::size_t>(i)] = engine::Ref<engine::Image>(&mark);
        // Empty until a kick has a result; the icon font role is there for the tick or cross
        // written into it.
        auto& result = Label(b, mark.gameObject(), "Result", "", engine::Stretch(), FontRole::Icon);
        result.SetFontSize(44);
        result.SetColor(Theme::TextDark);
        view.kickResults[static_cast<std::size_t>(i)] = engine::Ref<engine::Text>(&result);
    }
    auto& celebrate = Label(b, hud, "StreakInfoUi", "ON FIRE!", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {500, 80}), FontRole::Heading);
    view.StreakInfoUi = engine::Ref<engine::GameObject>(&celebrate.gameObject());
    // Hidden from the start, as the text is meant for a streak and none is running yet.
    celebrate.gameObject().SetActive(false);
    auto& banner = Label(b, hud, "rewardText", "", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -80}, {600, 70}), FontRole::Heading);
    banner.SetColor(Theme::Primary);
    view.rewardText = engine::Ref<engine::Text>(&banner);
    // KINDS and NAMES are read with the same index, which is also the index into the view's
    // countTexts and rewardGroups. Keep the order pack, VIP, coins, sleeves, spins in all of them.
    static const CommonRewardType KINDS[] = {CommonRewardType::Pack, CommonRewardType::VIP, CommonRewardType::Coins, CommonRewardType::Sleeves,
                                             CommonRewardType::FreeSpin};
    static const char* NAMES[] = {"packReward", "vipReward", "coinsReward", "sleevesReward", "SpinWheelReward"};
    // Under the field, clear of the ball at rest.
    auto& counters = b.Panel(root, "Rewards", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, Theme::BottomBarHeight + 4}, {-80, 140}));
    for (int i = 0; i < 5; ++i) {
        // Five equal columns: i = 2 spans 0.4 to 0.6 of the width, less 10 for the gap.
        auto& group = b.Panel(counters, NAMES[i], engine::Anchored({i / 5.0f, 0}, {(i + 1) / 5.0f, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}));
        // The group's alpha covers icon and count together, so HardReset can dim a whole counter
        // with one call.
        view.rewardGroups[static_cast<std::size_t>(i)] = engine::Ref<engine::CanvasGroup>(&group.AddComponent<engine::CanvasGroup>());
        Label(b, group, "Icon", MiniGameRewardGlyph(KINDS[i]), engine::TopBand(80), FontRole::Icon);
        view.countTexts[static_cast<std::size_t>(i)] = engine::Ref<engine::Text>(&Label(b, group, "CountText", "0", engine::BottomBand(60), FontRole::Number));
    }
    auto& slider = b.Slider(root, "PowerSlider", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {60, 700}));
    // The bar runs from 200 to 500, not from 0 to 1, so code that reads or sets PowerSlider has to
    // use that scale.
    slider.SetRange(200, 500);
    view.PowerSlider = engine::Ref<engine::Slider>(&slider);
}

// Adds the pages in stacking order: landing page, blocker, the claim and info buttons, and last
// the entry page, which covers them all until the user enters.
void BuildPages(engine::TemplateBuilder& b, engine::GameObject& root, MiniGamesPanel& view) {
    auto& landing = Page(b, root, "LandpingPage");
    Label(b, landing, "TitleText", "TEN KICKS. NINE CELLS.", Top(-200, 110), FontRole::Title);
    Label(b, landing, "BodyText", "HIT THE GLOWING CELL TO WIN A REWARD.", Top(-330, 90), FontRole::Body);
    Action(b, landing, "PlayButton", "PLAY", Bottom(200, Theme::ButtonWidth), view, [](MiniGamesPanel& v) { v.GameStart(); });
    // StepK shows this page once the status allows play; SetView hides it again while the user
    // waits for a free game.
    landing.SetActive(false);
    view.LandpingPage = engine::Ref<engine::GameObject>(&landing);

    // Holds the countdown and the buy button, so SetView can show or hide the waiting state
    // through one parent.
    auto& blocker = Page(b, root, "Blocker");
    blocker.SetActive(false);
    view.Blocker = engine::Ref<engine::GameObject>(&blocker);
    auto& next = b.Panel(blocker, "Nextfreekicksui", Top(-200, 300));
    view.Nextfreekicksui = engine::Ref<engine::GameObject>(&next);
    view.nextFreeText = engine::Ref<engine::Text>(&Label(b, next, "nextFreeText", "NEXT FREE GAME IN: 00:00", engine::TopBand(110), FontRole::Heading));
    // BuyKickApi compares this exact word; another non-empty string would take the free entry
    // instead of the paid one.
    auto& buy = Action(b, blocker, "BuyKicksButtonUi", "BUY KICKS", Bottom(200, Theme::ButtonWidth), view, [](MiniGamesPanel& v) { v.BuyKickApi("purchase"); });
    view.BuyKicksButtonUi = engine::Ref<engine::GameObject>(&buy.gameObject());
    // This is the button's own label. SetView overwrites "BUY KICKS" with the entry fee from the
    // status.
    view.buyKickText = engine::Ref<engine::Text>(buy.gameObject().GetComponentInChildren<engine::Text>());

    // A child of the root and not of a page, so it can appear whichever page is active. HardReset
    // hides it again.
    auto& claim = Action(b, root, "ClaimButton", "CLAIM", Bottom(Theme::BottomBarHeight + 330, Theme::ButtonWidth), view,
                         [](MiniGamesPanel& v) { v.ClaimGameKickApi(); });
    claim.gameObject().SetActive(false);
    view.ClaimButton = engine::Ref<engine::GameObject>(&claim.gameObject());
    // The HUD ends 270 below the top bar, so 290 leaves a gap of 20 under it.
    auto& info = b.Button(root, "InfoButton", "?", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {20, -Theme::TopBarHeight - 290}, {110, 110}));
    style::SecondaryButton(info);
    info.onClick.Add([self = engine::Ref<MiniGamesPanel>(&view)] { if (self) self->ShowMiniGameInfo(); });

    // The one page left active here: it is what the user sees while the first status is read.
    auto& intro = Page(b, root, "LandpingPageMain");
    // The entry page stands over the landing page and the field: opaque, so their texts don't show through.
    auto* ground = intro.GetComponent<engine::Image>();
    ground->SetColor(engine::Color::White());
    ground->SetGradient(engine::Gradient::Vertical(Theme::Surface, Theme::Background));
    Label(b, intro, "TitleText", "KICK TAC TOE", Top(-200, 120), FontRole::Title);
    Label(b, intro, "BodyText", "A FREE GAME OF TEN KICKS EVERY DAY.", Top(-340, 90), FontRole::Body);
    auto& ball = Label(b, intro, "Ball", icon::Football, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {420, 420}), FontRole::Icon);
    ball.SetFontSize(360);
    ball.SetColor(Theme::Primary);
    // ShowMiniGameTutorial also closes this page, and it opens the tutorial only if that was not
    // finished before on this device.
    Action(b, intro, "EnterButton", "LET'S KICK", Bottom(200, Theme::ButtonWidth), view, [](MiniGamesPanel& v) { v.ShowMiniGameTutorial(); });
    view.LandpingPageMain = engine::Ref<engine::GameObject>(&intro);
}

// The view component has to exist before the three Build calls, because they write their Refs into
// it. The field comes first so that the HUD and the pages lie over it.
engine::GameObject& BuildMiniGamesPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("MiniGamesPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetGradient(engine::Gradient::Vertical(Theme::Surface, Theme::Background));
    auto& view = root.AddComponent<MiniGamesPanel>();
    view.viewName = "MiniGamesPanel";
    BuildField(b, root, view);
    BuildHud(b, root, view);
    BuildPages(b, root, view);
    return root;
}

// Stacks all the steps in one pop-up and shows none; SetStepValues must run after instantiation to
// open the first.
engine::GameObject& BuildTutorial(engine::TemplateBuilder& b) {
    const auto popUp = minigame_parts::OverlayPopUp(b, "MiniGameTutorial", 900, 900);
    auto& tutorial = popUp.root.AddComponent<MiniGameTutorial>();
    // One text per step, read by index: raising STEPS needs another entry here and a new "/5" in
    // the title.
    static const char* TEXTS[] = {"YOU GET TEN KICKS AT THE GRID.", "SWIPE UP FROM THE BALL TO KICK IT.",
                                  "THE POWER BAR PICKS THE ROW: LOW, MIDDLE OR TOP.", "HIT THE GLOWING CELL BEFORE THE TIMER ENDS.",
                                  "EVERY GOAL WINS A REWARD. CLAIM THEM AFTER TEN KICKS!"};
    for (int i = 0; i < MiniGameTutorial::STEPS; ++i) {
        auto& step = b.Panel(popUp.panel, "Step" + std::to_string(i + 1), engine::Stretch());
        Label(b, step, "TitleText", "HOW TO PLAY " + std::to_string(i + 1) + "/5", engine::TopBand(140), FontRole::Title);
        Label(b, step, "BodyText", TEXTS[i], engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-80, -360}), FontRole::Body);
        step.SetActive(false);
        tutorial.steps[static_cast<std::size_t>(i)] = engine::Ref<engine::GameObject>(&step);
        // Only the last step goes on to get a button of its own: for i = 3, 4 < 5 skips it, for i
        // = 4 the test fails and it is built.
        if (i + 1 < MiniGameTutorial::STEPS) continue;
        auto& done = b.Button(step, "DoneButton", "LET'S PLAY", Bottom(50, Theme::ButtonWidth));
        style::PrimaryButton(done);
        done.onClick.Add([self = engine::Ref<MiniGameTutorial>(&tutorial)] { if (self) self->NextButtonAction(); });
    }
    // Shared by the earlier steps and placed where the last step has its DoneButton, so
    // NextButtonAction hides it before that step appears.
    auto& next = b.Button(popUp.panel, "NextButton", "NEXT", Bottom(50, Theme::ButtonWidth));
    style::PrimaryButton(next);
    next.onClick.Add([self = engine::Ref<MiniGameTutorial>(&tutorial)] { if (self) self->NextButtonAction(); });
    tutorial.NextButton = engine::Ref<engine::GameObject>(&next.gameObject());
    return popUp.root;
}

}  // namespace

// Has to run before either path is instantiated, as ShowMiniGameTutorial does with TUTORIAL_PATH.
void RegisterKickTacToeTemplates() {
    engine::Resources::RegisterTemplate(MiniGamesPanel::TEMPLATE_PATH, BuildMiniGamesPanel);
    engine::Resources::RegisterTemplate(MiniGamesPanel::TUTORIAL_PATH, BuildTutorial);
}

}  // namespace game
