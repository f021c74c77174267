/*
 * Builds the mystery-box screens in code: the main panel with its board, the box and the fumble
 * pop-up. A builder makes a tree of game objects, adds the components that run it and stores Refs
 * to the parts in their fields. Array positions matter, since counters, markers and boxes are kept
 * by index. The board makes its four boxes through the box's resource path, so that path has to be
 * registered before a panel is built. Click lambdas hold a Ref and check it, so a tap after the
 * component is gone does nothing.
 */
#include "src/minigames/mysterybox/MysteryBoxTemplates.h"

#include "src/minigames/MiniGameRewardGlyph.h"
#include "src/minigames/mysterybox/BustCardPopUp.h"
#include "src/minigames/mysterybox/MysteryArt.h"
#include "src/minigames/mysterybox/MysteryBallAnimationHandler.h"
#include "src/minigames/mysterybox/MysteryBoxAnimationHandler.h"
#include "src/minigames/mysterybox/MysteryBoxView.h"
#include "src/minigames/mysterybox/MysteryGamePlay.h"
#include "src/minigames/mysterybox/MysteryLobbyTemplates.h"
#include "src/minigames/rewards/RewardTemplates.h"
#include "src/minigames/MiniGameTemplateParts.h"
#include "src/ui/Icons.h"
#include "src/ui/art/Art.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

using minigame_parts::Label;
using minigame_parts::Action;
using minigame_parts::OverlayPopUp;

// The yard markers up the field: a dot a yard, down the middle where the ball runs, and the
// yard numbers of every fifth yard on the sideline.
void BuildYardMarkers(engine::TemplateBuilder& b, engine::GameObject& field, YardMarkers& markers) {
    // The zone stripes under the markers: safe yards in the accent, jackpot yards in gold.
    for (int i = 0; i < 5; ++i) {
        // Zones 0 to 2 are safe, 3 and 4 are jackpot, and the names count straight on: SafeZone1
        // to SafeZone3, then JackpotZone4 and JackpotZone5.
        const bool safe = i < 3;
        engine::Color colour = safe ? Theme::Accent : Theme::Coin;
        colour.a = 0.35f;
        // A stripe spans the field's width and is 30 high, one yard at the markers' scale. It is
        // built at mid-field and hidden, so it has to be placed before it is shown.
        auto& zone = b.Image(field, (safe ? "SafeZone" : "JackpotZone") + std::to_string(i + 1), colour, engine::Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 30}));
        zone.SetRaycastTarget(false);
        zone.gameObject().SetActive(false);
        (safe ? markers.safeZones : markers.jackpotZones).emplace_back(&zone.gameObject());
    }
    auto& sideline = b.Image(field, "Sideline", Theme::Surface, engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {90, 0}));
    for (int yard = 0; yard < YardMarkers::YARDS; ++yard) {
        // Heights are measured from the field's middle, 30 units a yard as in the YardField art:
        // the goal line is at 736, yard 10 at 736 - 300 = 436. They meet the drawn lines when the
        // field is 1600 high, like the art: yard 10 is drawn from 360 to 366 below the top, which
        // is 440 to 434 above the middle.
        const float y = 736 - 30.0f * static_cast<float>(yard);
        const auto index = static_cast<std::size_t>(yard);
        // A yard gets either a number or a dot: labels is filled at 0, 5, 10 and so on, dots at
        // the rest. Code that walks either array has to allow for the entries not filled here.
        if (yard % 5 == 0) {
            markers.labels[index] = engine::Ref<engine::Text>(&Label(b, sideline.gameObject(), "Yard" + std::to_string(yard), yard == 0 ? "G" : std::to_string(yard),
                                                                     engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {90, 44}), FontRole::Caption));
            continue;
        }
        auto& dot = b.Image(field, "Dot" + std::to_string(yard), Theme::Text, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {14, 14}));
        dot.SetArt(art::Dot(), {Theme::Text});
        dot.gameObject().SetActive(false);
        markers.dots[index] = engine::Ref<engine::Image>(&dot);
    }
}

void BuildBoard(engine::TemplateBuilder& b, engine::GameObject& root, MysteryBoxView& view) {
    // The page gives up the height of the top and bottom bars; as it is centred, half of the sum
    // comes off each end.
    auto& page = b.Panel(root, "GamePage", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -Theme::TopBarHeight - Theme::BottomBarHeight}));
    view.gamePage = engine::Ref<engine::GameObject>(&page);
    auto& board = page.AddComponent<MysteryGamePlay>();
    view.board = engine::Ref<MysteryGamePlay>(&board);
    // View and board refer to each other, so both links are set here.
    board.lobby = engine::Ref<MysteryBoxView>(&view);
    auto& field = b.Image(page, "Field", Theme::Success, engine::Anchored({0, 0}, {0.34f, 1}, {0, 0.5f}, {20, 0}, {0, -20}));
    field.SetArt(art::YardField(), {Theme::Success, Theme::Text});
    BuildYardMarkers(b, field.gameObject(), board.dots);
    // The ball in its ring: the ring takes the yard's colour once the ball is there.
    auto& ball = b.Panel(field.gameObject(), "Ball", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -745}, {120, 120}));
    auto& glow = b.Image(ball, "Glow", Theme::TextMuted, engine::Stretch());
    glow.SetArt(art::XpRing(), {Theme::Text});
    // 90 by 60 keeps the 3 to 2 shape of the 120 by 80 drawing.
    auto& leather = b.Image(ball, "Football", Theme::TextMuted, engine::Centered(90, 60));
    leather.SetArt(art::Football(), {Theme::TextMuted, Theme::Text});
    // The handler moves its own transform, so it sits on the ball panel and the ring and football
    // travel with it. The panel's start height of -745 is close to what MoveBall would reach for
    // yard 50's marker height: 736 - 1500 + 20 = -744.
    auto& handler = ball.AddComponent<MysteryBallAnimationHandler>();
    handler.icon1 = engine::Ref<engine::Image>(&glow);
    handler.icon2 = engine::Ref<engine::Image>(&leather);
    board.ball = engine::Ref<MysteryBallAnimationHandler>(&handler);

    auto& top = b.Image(page, "TopPanel", Theme::Surface, engine::Anchored({0.36f, 1}, {1, 1}, {0.5f, 1}, {-20, -20}, {-40, 200}));
    style::Panel(top);
    // NAMES, KINDS, counterGroups and counterTexts share one index: packs 0, VIP 1, coins 2,
    // covers 3. The fumble pop-up has coins at 1 and VIP at 2, so an index for one must not be
    // used in the other.
    static const char* NAMES[] = {"Packs", "VIP", "Coins", "Covers"};
    static const CommonRewardType KINDS[] = {CommonRewardType::Pack, CommonRewardType::VIP, CommonRewardType::Coins, CommonRewardType::Sleeves};
    for (int i = 0; i < 4; ++i) {
        // A group takes a quarter of the panel's width: for i = 2 it runs from 0.5 to 0.75.
        auto& group = b.Panel(top.gameObject(), std::string(NAMES[i]) + "Group", engine::Anchored({0.25f * i, 0}, {0.25f * (i + 1), 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
        board.counterGroups[static_cast<std::size_t>(i)] = engine::Ref<engine::CanvasGroup>(&group.AddComponent<engine::CanvasGroup>());
        Label(b, group, "Icon", MiniGameRewardGlyph(KINDS[i]), engine::TopBand(90), FontRole::Icon);
        board.counterTexts[static_cast<std::size_t>(i)] = engine::Ref<engine::Text>(&Label(b, group, "CountText", "0", engine::BottomBand(90), FontRole::Number));
    }
    // One button lies over all four counters. Its image is made clear and not switched off, so
    // that it can go on catching taps.
    auto& totals = b.Button(top.gameObject(), "RewardButton", "", engine::Stretch());
    totals.gameObject().GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
    totals.onClick.Add([self = engine::Ref<MysteryGamePlay>(&board)] { if (self) self->RewardButtonAction(); });

    board.currectYardText = engine::Ref<engine::Text>(&Label(b, page, "YardText", "50 YARDS", engine::Anchored({0.36f, 1}, {1, 1}, {0.5f, 1}, {-20, -240}, {-40, 100}), FontRole::Title));
    board.currentYardRewardText = engine::Ref<engine::Text>(&Label(b, page, "CaptionText", "PICK A BOX", engine::Anchored({0.36f, 1}, {1, 1}, {0.5f, 1}, {-20, -340}, {-40, 70}), FontRole::Heading));
    board.rewardText = engine::Ref<engine::Text>(&Label(b, page, "RewardText", "", engine::Anchored({0.36f, 0}, {1, 0}, {0.5f, 0}, {-20, 220}, {-40, 80}), FontRole::Heading));
    for (int i = 0; i < 4; ++i) {
        // Two by two: boxes 1 and 2 at the top, 3 and 4 below, odd numbers on the left and even on
        // the right. The anchor at 0.68 is the middle of the area beside the field, (0.36 + 1) /
        // 2.
        const float x = i % 2 == 0 ? -180.0f : 180.0f;
        const float y = i < 2 ? 170.0f : -200.0f;
        auto& slot = b.Panel(page, "Box" + std::to_string(i + 1), engine::Anchored({0.68f, 0.5f}, {0.68f, 0.5f}, {0.5f, 0.5f}, {x, y}, {300, 300}));
        // The slots are named from 1, but boxes is indexed from 0. If the template gives no object
        // or no handler, the Ref is not set.
        engine::GameObject* box = engine::Resources::Instantiate(MysteryBoxAnimationHandler::TEMPLATE_PATH, &slot);
        if (auto* handlerOfBox = box ? box->GetComponent<MysteryBoxAnimationHandler>() : nullptr)
            board.boxes[static_cast<std::size_t>(i)] = engine::Ref<MysteryBoxAnimationHandler>(handlerOfBox);
    }
    // The three lines stand 110 apart, at 420, 310 and 200 above the middle, and start hidden.
    for (int i = 0; i < 3; ++i) {
        auto& text = Label(b, page, "Congratulations" + std::to_string(i + 1), i == 0 ? "TOUCHDOWN!" : i == 1 ? "BIG WIN!" : "CONGRATULATIONS!",
                           engine::Anchored({0.36f, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-20, 420.0f - 110 * i}, {-40, 100}), FontRole::Title);
        text.SetColor(Theme::Primary);
        board.congratulations[static_cast<std::size_t>(i)] = engine::Ref<engine::GameObject>(&text.gameObject());
        text.gameObject().SetActive(false);
    }
    auto& claim = Action(b, page, "ClaimButton", "CLAIM", engine::Anchored({0.68f, 0}, {0.68f, 0}, {0.5f, 0}, {0, 60}, {Theme::ButtonWidth, Theme::ButtonHeight}),
                         board, &MysteryGamePlay::OnClaimAction);
    claim.SetInteractable(false);
    board.claimButton = engine::Ref<engine::Button>(&claim);
    // Hidden once it is wired, so that the landing part of the panel is not covered at first.
    page.SetActive(false);
}

engine::GameObject& BuildMysteryBoxPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("MysteryBoxPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetGradient(engine::Gradient::Vertical(Theme::Surface, Theme::Background));
    auto& view = root.AddComponent<MysteryBoxView>();
    view.viewName = "MysteryBoxPanel";
    // Both calls fill fields of the same view. The board's page is the later child and so lies in
    // front of the landing when it is active.
    BuildLanding(b, root, view);
    BuildBoard(b, root, view);
    return root;
}

engine::GameObject& BuildBox(engine::TemplateBuilder& b) {
    auto& root = b.Panel("MysteryBox", engine::Stretch());
    auto& handler = root.AddComponent<MysteryBoxAnimationHandler>();
    auto& animator = root.AddComponent<engine::Animator>();
    // The controller has the clips of all four box numbers, so one template serves every slot; the
    // number comes with SetMysteryData.
    animator.SetController(MysteryBoxAnimationHandler::Controller());
    handler.boxAnimator = engine::Ref<engine::Animator>(&animator);
    auto& tap = b.Button(root, "BoxButton", "", engine::Stretch());
    tap.gameObject().GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
    tap.onClick.Add([self = engine::Ref<MysteryBoxAnimationHandler>(&handler)] { if (self) self->OnClickedBox(); });
    auto& lid = b.Image(tap.gameObject(), "Lid", Theme::Primary, engine::Stretch());
    lid.SetArt(art::MysteryBox(), {Theme::Secondary, Theme::Primary});
    // The lid covers the whole button, so it has to let taps through to it.
    lid.SetRaycastTarget(false);
    handler.lid = engine::Ref<engine::Image>(&lid);
    // Lid and content take turns: SetMysteryData shows the lid and hides the content, and
    // OnRewardReveal does the reverse.
    auto& content = b.Panel(tap.gameObject(), "Content", engine::Stretch());
    handler.content = engine::Ref<engine::GameObject>(&content);
    auto& ring = b.Image(content, "Ring", Theme::Accent, engine::Centered(280, 280));
    ring.SetArt(art::FumbleBurst(), {Theme::Accent, Theme::Surface});
    handler.ringImage = engine::Ref<engine::Image>(&ring);
    // SetMysteryData sizes the icon anew at each deal, so 160 holds only until then. The glyph is
    // its child and stretches with it.
    auto& icon = b.Image(content, "RewardIcon", Theme::Secondary, engine::Centered(160, 160));
    handler.rewardIcon = engine::Ref<engine::Image>(&icon);
    handler.rewardGlyph = engine::Ref<engine::Text>(&Label(b, icon.gameObject(), "Glyph", "", engine::Stretch(), FontRole::Icon));
    handler.countText = engine::Ref<engine::Text>(&Label(b, content, "CountText", "", engine::BottomBand(70), FontRole::Number));
    content.SetActive(false);
    return root;
}

engine::GameObject& BuildFumblePopUp(engine::TemplateBuilder& b) {
    const auto popUp = OverlayPopUp(b, "BustCardPopUp", 920, 1100);
    auto& root = popUp.root;
    auto& view = root.AddComponent<BustCardPopUp>();
    auto& panel = popUp.panel;
    auto& burst = b.Image(panel, "Fumble", Theme::Danger, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -30}, {220, 220}));
    burst.SetArt(art::FumbleBurst(), {Theme::Danger, Theme::PrimaryDeep});
    Label(b, panel, "TitleText", "FUMBLE!", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -260}, {0, 100}), FontRole::Title);
    view.description = engine::Ref<engine::Text>(&Label(b, panel, "Description", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -370}, {-80, 180}), FontRole::Body));
    // This is the index order of rewardGroups and countTexts, with coins before VIP.
    static const char* NAMES[] = {"Packs", "Coins", "VIP", "Covers"};
    static const CommonRewardType KINDS[] = {CommonRewardType::Pack, CommonRewardType::Coins, CommonRewardType::VIP, CommonRewardType::Sleeves};
    for (int i = 0; i < 4; ++i) {
        auto& group = b.Panel(panel, std::string(NAMES[i]) + "Reward", engine::Anchored({0.25f * i, 0.5f}, {0.25f * (i + 1), 0.5f}, {0.5f, 0.5f}, {0, -80}, {0, 170}));
        view.rewardGroups[static_cast<std::size_t>(i)] = engine::Ref<engine::CanvasGroup>(&group.AddComponent<engine::CanvasGroup>());
        Label(b, group, "Icon", MiniGameRewardGlyph(KINDS[i]), engine::TopBand(90), FontRole::Icon);
        view.countTexts[static_cast<std::size_t>(i)] = engine::Ref<engine::Text>(&Label(b, group, "CountText", "0", engine::BottomBand(80), FontRole::Number));
    }
    // The two buttons are centred at a quarter and three quarters of the panel: at a width of 920
    // that is 230 and 690, so with 380 each they leave 80 between them.
    auto& quit = b.Button(panel, "QuitButton", "QUIT", engine::Anchored({0.25f, 0}, {0.25f, 0}, {0.5f, 0}, {0, 60}, {380, Theme::ButtonHeight}));
    style::SecondaryButton(quit);
    quit.onClick.Add([self = engine::Ref<BustCardPopUp>(&view)] { if (self) self->OnQuitAction(); });
    view.leftButtonObject = engine::Ref<engine::GameObject>(&quit.gameObject());
    auto& pay = b.Button(panel, "PayButton", "", engine::Anchored({0.75f, 0}, {0.75f, 0}, {0.5f, 0}, {0, 60}, {380, Theme::ButtonHeight}));
    style::PrimaryButton(pay);
    pay.onClick.Add([self = engine::Ref<BustCardPopUp>(&view)] { if (self) self->OnCoinPlayAction(); });
    // Looked up before the coin label is added below; afterwards the search could return the
    // coin's glyph in place of the button's own text.
    view.buttonText = engine::Ref<engine::Text>(pay.gameObject().GetComponentInChildren<engine::Text>());
    auto& coin = Label(b, pay.gameObject(), "CoinIcon", icon::Coins, engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {30, 0}, {60, 0}), FontRole::Icon);
    coin.SetColor(Theme::OnPrimary);
    view.coinIconObject = engine::Ref<engine::GameObject>(&coin.gameObject());
    return root;
}

}  // namespace

// Has to run before anything instantiates one of these paths. It also registers the lobby and
// reward templates, so a caller needs just this one call.
void RegisterMysteryBoxTemplates() {
    engine::Resources::RegisterTemplate(MysteryBoxAnimationHandler::TEMPLATE_PATH, BuildBox);
    engine::Resources::RegisterTemplate(MysteryBoxView::TEMPLATE_PATH, BuildMysteryBoxPanel);
    RegisterMysteryLobbyTemplates();
    engine::Resources::RegisterTemplate(MysteryGamePlay::FUMBLE_POPUP_PATH, BuildFumblePopUp);
    RegisterMiniGameRewardTemplates();
}

}  // namespace game
