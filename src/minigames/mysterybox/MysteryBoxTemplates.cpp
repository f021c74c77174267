#include "src/minigames/mysterybox/MysteryBoxTemplates.h"

#include "src/minigames/MiniGameRewardGlyph.h"
#include "src/minigames/mysterybox/BustCardPopUp.h"
#include "src/minigames/mysterybox/JackpotRewardsScrollHandler.h"
#include "src/minigames/mysterybox/MysteryArt.h"
#include "src/minigames/mysterybox/MysteryBallAnimationHandler.h"
#include "src/minigames/mysterybox/MysteryBoxAnimationHandler.h"
#include "src/minigames/mysterybox/MysteryBoxView.h"
#include "src/minigames/mysterybox/MysteryGamePlay.h"
#include "src/minigames/mysterybox/MysteryRewardScroll.h"
#include "src/minigames/mysterybox/RewardItem.h"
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
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

using minigame_parts::Label;
using minigame_parts::OverlayPopUp;

constexpr float HEADER = 230;
constexpr float START_BAND = 330;
constexpr float SECTION_TITLE = 70;
constexpr float CAROUSEL_WIDTH = 1040;
constexpr float TILE_WIDTH = 300;
constexpr float TILE_HEIGHT = 320;
constexpr float JACKPOT_TILE_WIDTH = 360;
constexpr float JACKPOT_TILE_HEIGHT = 190;

// A carousel's scroll area; its content is anchored at the centre with its left edge at the
// viewport's left edge, as the carousels count their pages from there.
engine::ScrollRect& Carousel(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, const engine::Layout& at,
                             float height) {
    auto& list = b.ScrollList(parent, name, at, false);
    auto& content = *list.content;
    content.SetAnchorMin({0.5f, 0.5f});
    content.SetAnchorMax({0.5f, 0.5f});
    content.SetPivot({0, 0.5f});
    content.SetAnchoredPosition({-CAROUSEL_WIDTH / 2, 0});
    content.SetSizeDelta({0, height});
    return list;
}

template <typename View>
engine::Button& Action(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, const std::string& label,
                       const engine::Layout& at, View& view, void (View::*action)()) {
    auto& button = b.Button(parent, name, label, at);
    style::PrimaryButton(button);
    button.onClick.Add([self = engine::Ref<View>(&view), action] {
        if (self) (self.get()->*action)();
    });
    return button;
}

void BuildLandingHeader(engine::TemplateBuilder& b, engine::GameObject& page) {
    auto& header = b.Panel(page, "Header", engine::TopBand(HEADER));
    Label(b, header, "TitleText", "MYSTERY BOX", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-360, 110}), FontRole::Title);
    for (int side = 0; side < 2; ++side) {
        auto& box = b.Image(header, side == 0 ? "HeroBox" : "HeroBoxRight", Theme::Primary,
                            engine::Anchored({side * 1.0f, 1}, {side * 1.0f, 1}, {side * 1.0f, 1}, {side == 0 ? 60.0f : -60.0f, -10}, {120, 120}));
        box.SetArt(art::MysteryBox(), {Theme::Secondary, Theme::Primary});
    }
    Label(b, header, "SubtitleText", "DRIVE FROM THE 50 TO THE GOAL LINE. PICK A BOX AT EVERY YARD.",
          engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-80, 90}), FontRole::Body);
}

void BuildRewardCarousel(engine::TemplateBuilder& b, engine::GameObject& rewards, MysteryBoxView& view) {
    auto& half = b.Panel(rewards, "RewardSection", engine::Anchored({0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
    Label(b, half, "RewardsTitle", "WIN UP TO", engine::TopBand(SECTION_TITLE), FontRole::Heading);
    auto& list = Carousel(b, half, "RewardList", engine::Anchored({0.5f, 0}, {0.5f, 1}, {0.5f, 0}, {0, 0}, {CAROUSEL_WIDTH, -SECTION_TITLE}), TILE_HEIGHT);
    auto& content = list.content->gameObject();
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(Theme::SpaceM);
    row.SetChildControl(false, false);
    row.SetChildForceExpand(false, false);
    row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::PreferredSize,
                                                           engine::ContentSizeFitter::FitMode::Unconstrained);
    auto& carousel = list.gameObject().AddComponent<MysteryRewardScroll>();
    carousel.panel = list.content;
    carousel.scroll = engine::Ref<engine::ScrollRect>(&list);
    carousel.cellWidth = TILE_WIDTH;
    carousel.spacing = Theme::SpaceM;
    view.rewardScroll = engine::Ref<MysteryRewardScroll>(&carousel);
    view.rewardListContent = engine::Ref<engine::GameObject>(&content);
}

void BuildJackpotCarousel(engine::TemplateBuilder& b, engine::GameObject& rewards, MysteryBoxView& view) {
    auto& half = b.Panel(rewards, "JackpotSection", engine::Anchored({0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
    Label(b, half, "JackpotTitle", "GOAL LINE JACKPOT", engine::TopBand(SECTION_TITLE), FontRole::Heading);
    auto& list = Carousel(b, half, "JackpotList", engine::Anchored({0.5f, 0}, {0.5f, 1}, {0.5f, 0}, {0, 0}, {CAROUSEL_WIDTH, -SECTION_TITLE}),
                          2 * JACKPOT_TILE_HEIGHT + Theme::SpaceS);
    auto& content = list.content->gameObject();
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({JACKPOT_TILE_WIDTH, JACKPOT_TILE_HEIGHT});
    grid.SetSpacing({Theme::SpaceM, Theme::SpaceS});
    grid.SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount, 2);
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::PreferredSize,
                                                           engine::ContentSizeFitter::FitMode::Unconstrained);
    auto& carousel = list.gameObject().AddComponent<JackpotRewardsScrollHandler>();
    carousel.contentTrans = list.content;
    carousel.jackpotScroll = engine::Ref<engine::ScrollRect>(&list);
    carousel.rewardItemCellWidth = JACKPOT_TILE_WIDTH;
    carousel.spacing = Theme::SpaceM;
    view.jackpotScroll = engine::Ref<JackpotRewardsScrollHandler>(&carousel);
    view.jackpotListContent = engine::Ref<engine::GameObject>(&content);
}

// The start band at the bottom: the countdown above the free or paid start.
void BuildStartBand(engine::TemplateBuilder& b, engine::GameObject& page, MysteryBoxView& view) {
    auto& band = b.Panel(page, "StartBand", engine::BottomBand(START_BAND));
    auto& free = Action(b, band, "FreeGameButton", "PLAY FREE", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {Theme::ButtonWidth, Theme::ButtonHeight}),
                        view, &MysteryBoxView::StartGame);
    view.freeGameButton = engine::Ref<engine::Button>(&free);
    auto& pay = Action(b, band, "PayButton", "PLAY", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {Theme::ButtonWidth, Theme::ButtonHeight}),
                       view, &MysteryBoxView::StartPayGame);
    view.payButton = engine::Ref<engine::Button>(&pay);
    auto& price = Label(b, pay.gameObject(), "CoinsText", "0", engine::Anchored({1, 0}, {1, 1}, {1, 0.5f}, {-30, 0}, {160, 0}), FontRole::Number);
    price.SetColor(Theme::OnPrimary);
    view.coinsText = engine::Ref<engine::Text>(&price);
    Label(b, pay.gameObject(), "CoinIcon", icon::Coins, engine::Anchored({1, 0}, {1, 1}, {1, 0.5f}, {-180, 0}, {60, 0}), FontRole::Icon).SetColor(Theme::OnPrimary);
    pay.gameObject().SetActive(false);
    auto& timer = b.Panel(band, "TimerPanel", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 180}, {Theme::ButtonWidth, 80}));
    view.timerPanel = engine::Ref<engine::GameObject>(&timer);
    view.timerText = engine::Ref<engine::Text>(&Label(b, timer, "TimerText", "00:00", engine::Stretch(), FontRole::Number));
    Label(b, timer, "TimerCaption", "FREE GAME IN", engine::Anchored({0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 50}), FontRole::Caption);
    timer.SetActive(false);
}

// The lobby, top to bottom: the header, the two carousels sharing the middle, the start band.
void BuildLanding(engine::TemplateBuilder& b, engine::GameObject& root, MysteryBoxView& view) {
    auto& page = b.Panel(root, "LandingPage", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -Theme::TopBarHeight - Theme::BottomBarHeight}));
    view.landingPage = engine::Ref<engine::GameObject>(&page);
    BuildLandingHeader(b, page);
    auto& rewards = b.Panel(page, "Rewards", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (START_BAND - HEADER) / 2}, {0, -HEADER - START_BAND}));
    BuildRewardCarousel(b, rewards, view);
    BuildJackpotCarousel(b, rewards, view);
    BuildStartBand(b, page, view);
}

// The yard markers up the field: a dot a yard, down the middle where the ball runs, and the
// yard numbers of every fifth yard on the sideline.
void BuildYardMarkers(engine::TemplateBuilder& b, engine::GameObject& field, YardMarkers& markers) {
    // The zone stripes under the markers: safe yards in the accent, jackpot yards in gold.
    for (int i = 0; i < 5; ++i) {
        const bool safe = i < 3;
        engine::Color colour = safe ? Theme::Accent : Theme::Coin;
        colour.a = 0.35f;
        auto& zone = b.Image(field, (safe ? "SafeZone" : "JackpotZone") + std::to_string(i + 1), colour, engine::Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 30}));
        zone.SetRaycastTarget(false);
        zone.gameObject().SetActive(false);
        (safe ? markers.safeZones : markers.jackpotZones).emplace_back(&zone.gameObject());
    }
    auto& sideline = b.Image(field, "Sideline", Theme::Surface, engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {90, 0}));
    for (int yard = 0; yard < YardMarkers::YARDS; ++yard) {
        const float y = 736 - 30.0f * static_cast<float>(yard);
        const auto index = static_cast<std::size_t>(yard);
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
    auto& page = b.Panel(root, "GamePage", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -Theme::TopBarHeight - Theme::BottomBarHeight}));
    view.gamePage = engine::Ref<engine::GameObject>(&page);
    auto& board = page.AddComponent<MysteryGamePlay>();
    view.board = engine::Ref<MysteryGamePlay>(&board);
    board.lobby = engine::Ref<MysteryBoxView>(&view);
    auto& field = b.Image(page, "Field", Theme::Success, engine::Anchored({0, 0}, {0.34f, 1}, {0, 0.5f}, {20, 0}, {0, -20}));
    field.SetArt(art::YardField(), {Theme::Success, Theme::Text});
    BuildYardMarkers(b, field.gameObject(), board.dots);
    auto& ball = b.Image(field.gameObject(), "Ball", Theme::TextMuted, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -745}, {90, 60}));
    ball.SetArt(art::Football(), {Theme::TextMuted, Theme::Text});
    auto& handler = ball.gameObject().AddComponent<MysteryBallAnimationHandler>();
    handler.icon1 = engine::Ref<engine::Image>(&field);
    handler.icon2 = engine::Ref<engine::Image>(&ball);
    board.ball = engine::Ref<MysteryBallAnimationHandler>(&handler);

    auto& top = b.Image(page, "TopPanel", Theme::Surface, engine::Anchored({0.36f, 1}, {1, 1}, {0.5f, 1}, {-20, -20}, {-40, 200}));
    style::Panel(top);
    static const char* NAMES[] = {"Packs", "VIP", "Coins", "Covers"};
    static const CommonRewardType KINDS[] = {CommonRewardType::Pack, CommonRewardType::VIP, CommonRewardType::Coins, CommonRewardType::Sleeves};
    for (int i = 0; i < 4; ++i) {
        auto& group = b.Panel(top.gameObject(), std::string(NAMES[i]) + "Group", engine::Anchored({0.25f * i, 0}, {0.25f * (i + 1), 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
        board.counterGroups[static_cast<std::size_t>(i)] = engine::Ref<engine::CanvasGroup>(&group.AddComponent<engine::CanvasGroup>());
        Label(b, group, "Icon", MiniGameRewardGlyph(KINDS[i]), engine::TopBand(90), FontRole::Icon);
        board.counterTexts[static_cast<std::size_t>(i)] = engine::Ref<engine::Text>(&Label(b, group, "CountText", "0", engine::BottomBand(90), FontRole::Number));
    }
    auto& totals = b.Button(top.gameObject(), "RewardButton", "", engine::Stretch());
    totals.gameObject().GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
    totals.onClick.Add([self = engine::Ref<MysteryGamePlay>(&board)] { if (self) self->RewardButtonAction(); });

    board.currectYardText = engine::Ref<engine::Text>(&Label(b, page, "YardText", "50 YARDS", engine::Anchored({0.36f, 1}, {1, 1}, {0.5f, 1}, {-20, -240}, {-40, 100}), FontRole::Title));
    board.currentYardRewardText = engine::Ref<engine::Text>(&Label(b, page, "CaptionText", "PICK A BOX", engine::Anchored({0.36f, 1}, {1, 1}, {0.5f, 1}, {-20, -340}, {-40, 70}), FontRole::Heading));
    board.rewardText = engine::Ref<engine::Text>(&Label(b, page, "RewardText", "", engine::Anchored({0.36f, 0}, {1, 0}, {0.5f, 0}, {-20, 220}, {-40, 80}), FontRole::Heading));
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -180.0f : 180.0f;
        const float y = i < 2 ? 170.0f : -200.0f;
        auto& slot = b.Panel(page, "Box" + std::to_string(i + 1), engine::Anchored({0.68f, 0.5f}, {0.68f, 0.5f}, {0.5f, 0.5f}, {x, y}, {300, 300}));
        engine::GameObject* box = engine::Resources::Instantiate(MysteryBoxAnimationHandler::TEMPLATE_PATH, &slot);
        if (auto* handlerOfBox = box ? box->GetComponent<MysteryBoxAnimationHandler>() : nullptr)
            board.boxes[static_cast<std::size_t>(i)] = engine::Ref<MysteryBoxAnimationHandler>(handlerOfBox);
    }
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
    page.SetActive(false);
}

engine::GameObject& BuildMysteryBoxPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("MysteryBoxPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetGradient(engine::Gradient::Vertical(Theme::Surface, Theme::Background));
    auto& view = root.AddComponent<MysteryBoxView>();
    view.viewName = "MysteryBoxPanel";
    BuildLanding(b, root, view);
    BuildBoard(b, root, view);
    return root;
}

engine::GameObject& BuildBox(engine::TemplateBuilder& b) {
    auto& root = b.Panel("MysteryBox", engine::Stretch());
    auto& handler = root.AddComponent<MysteryBoxAnimationHandler>();
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(MysteryBoxAnimationHandler::Controller());
    handler.boxAnimator = engine::Ref<engine::Animator>(&animator);
    auto& tap = b.Button(root, "BoxButton", "", engine::Stretch());
    tap.gameObject().GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
    tap.onClick.Add([self = engine::Ref<MysteryBoxAnimationHandler>(&handler)] { if (self) self->OnClickedBox(); });
    auto& lid = b.Image(tap.gameObject(), "Lid", Theme::Primary, engine::Stretch());
    lid.SetArt(art::MysteryBox(), {Theme::Secondary, Theme::Primary});
    lid.SetRaycastTarget(false);
    handler.lid = engine::Ref<engine::Image>(&lid);
    auto& content = b.Panel(tap.gameObject(), "Content", engine::Stretch());
    handler.content = engine::Ref<engine::GameObject>(&content);
    auto& ring = b.Image(content, "Ring", Theme::Accent, engine::Centered(280, 280));
    ring.SetArt(art::FumbleBurst(), {Theme::Accent, Theme::Surface});
    handler.ringImage = engine::Ref<engine::Image>(&ring);
    auto& icon = b.Image(content, "RewardIcon", Theme::Secondary, engine::Centered(160, 160));
    handler.rewardIcon = engine::Ref<engine::Image>(&icon);
    handler.rewardGlyph = engine::Ref<engine::Text>(&Label(b, icon.gameObject(), "Glyph", "", engine::Stretch(), FontRole::Icon));
    handler.countText = engine::Ref<engine::Text>(&Label(b, content, "CountText", "", engine::BottomBand(70), FontRole::Number));
    content.SetActive(false);
    return root;
}

engine::GameObject& BuildRewardItem(engine::TemplateBuilder& b) {
    auto& tile = b.Panel("RewardItem", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {300, 320}));
    auto& face = tile.AddComponent<engine::Image>();
    face.SetColor(Theme::SurfaceRaised);
    style::Panel(face);
    auto& item = tile.AddComponent<RewardItem>();
    item.titleObject = engine::Ref<engine::GameObject>(&Label(b, tile, "Title", "JACKPOT", engine::TopBand(50), FontRole::Caption).gameObject());
    auto& icon = b.Image(tile, "Icon", Theme::Secondary, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {110, 110}));
    item.icon = engine::Ref<engine::Image>(&icon);
    item.iconGlyph = engine::Ref<engine::Text>(&Label(b, icon.gameObject(), "Glyph", "", engine::Stretch(), FontRole::Icon));
    item.winUpToObject = engine::Ref<engine::GameObject>(&Label(b, tile, "WinUpTo", "WIN UP TO", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 124}, {0, 36}), FontRole::Caption).gameObject());
    item.countText = engine::Ref<engine::Text>(&Label(b, tile, "CountText", "", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 38}, {-20, 50}), FontRole::Number));
    item.kindText = engine::Ref<engine::Text>(&Label(b, tile, "KindText", "", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {-20, 36}), FontRole::Caption));
    item.packNameText = engine::Ref<engine::Text>(&Label(b, tile, "PackNameText", "", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 88}, {-20, 36}), FontRole::Caption));
    item.fumbleText = engine::Ref<engine::Text>(&Label(b, tile, "FumbleText", "", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 38}, {-20, 50}), FontRole::Caption));
    return tile;
}

// A goal-line tile: the picture on the left, the texts beside it.
engine::GameObject& BuildJackpotItem(engine::TemplateBuilder& b) {
    auto& tile = b.Panel("JackpotRewardItem", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {JACKPOT_TILE_WIDTH, JACKPOT_TILE_HEIGHT}));
    auto& face = tile.AddComponent<engine::Image>();
    face.SetColor(Theme::SurfaceRaised);
    style::Panel(face);
    auto& item = tile.AddComponent<RewardItem>();
    auto& icon = b.Image(tile, "Icon", Theme::Secondary, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {110, 110}));
    item.icon = engine::Ref<engine::Image>(&icon);
    item.iconGlyph = engine::Ref<engine::Text>(&Label(b, icon.gameObject(), "Glyph", "", engine::Stretch(), FontRole::Icon));
    const auto line = [](float top, float height) { return engine::Anchored({0, 1}, {1, 1}, {0, 1}, {150, -top}, {-166, height}); };
    item.titleObject = engine::Ref<engine::GameObject>(&Label(b, tile, "Title", "JACKPOT", line(10, 36), FontRole::Caption).gameObject());
    item.winUpToObject = engine::Ref<engine::GameObject>(&Label(b, tile, "WinUpTo", "WIN UP TO", line(46, 36), FontRole::Caption).gameObject());
    item.countText = engine::Ref<engine::Text>(&Label(b, tile, "CountText", "", line(82, 56), FontRole::Heading));
    item.fumbleText = engine::Ref<engine::Text>(&Label(b, tile, "FumbleText", "", line(82, 56), FontRole::Caption));
    item.packNameText = engine::Ref<engine::Text>(&Label(b, tile, "PackNameText", "", line(138, 36), FontRole::Caption));
    item.kindText = engine::Ref<engine::Text>(&Label(b, tile, "KindText", "", line(138, 36), FontRole::Caption));
    return tile;
}

engine::GameObject& BuildIntro(engine::TemplateBuilder& b) {
    auto& root = b.Panel("MysteryBox_IntroPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& panel = b.Image(root, "Panel", Theme::Surface, engine::Centered(900, 900));
    style::Panel(panel);
    Label(b, panel.gameObject(), "TitleText", "HOW TO PLAY", engine::TopBand(140), FontRole::Title);
    Label(b, panel.gameObject(), "BodyText",
          "PICK ONE OF FOUR BOXES AT EVERY YARD.\nAVOID THE FUMBLE, CLAIM ANY TIME,\nOR DRIVE ALL THE WAY FOR THE JACKPOT!",
          engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-80, -360}), FontRole::Body);
    auto& button = b.Button(panel.gameObject(), "Button", "LET'S PLAY", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(button);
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
    static const char* NAMES[] = {"Packs", "Coins", "VIP", "Covers"};
    static const CommonRewardType KINDS[] = {CommonRewardType::Pack, CommonRewardType::Coins, CommonRewardType::VIP, CommonRewardType::Sleeves};
    for (int i = 0; i < 4; ++i) {
        auto& group = b.Panel(panel, std::string(NAMES[i]) + "Reward", engine::Anchored({0.25f * i, 0.5f}, {0.25f * (i + 1), 0.5f}, {0.5f, 0.5f}, {0, -80}, {0, 170}));
        view.rewardGroups[static_cast<std::size_t>(i)] = engine::Ref<engine::CanvasGroup>(&group.AddComponent<engine::CanvasGroup>());
        Label(b, group, "Icon", MiniGameRewardGlyph(KINDS[i]), engine::TopBand(90), FontRole::Icon);
        view.countTexts[static_cast<std::size_t>(i)] = engine::Ref<engine::Text>(&Label(b, group, "CountText", "0", engine::BottomBand(80), FontRole::Number));
    }
    auto& quit = b.Button(panel, "QuitButton", "QUIT", engine::Anchored({0.25f, 0}, {0.25f, 0}, {0.5f, 0}, {0, 60}, {380, Theme::ButtonHeight}));
    style::SecondaryButton(quit);
    quit.onClick.Add([self = engine::Ref<BustCardPopUp>(&view)] { if (self) self->OnQuitAction(); });
    view.leftButtonObject = engine::Ref<engine::GameObject>(&quit.gameObject());
    auto& pay = b.Button(panel, "PayButton", "", engine::Anchored({0.75f, 0}, {0.75f, 0}, {0.5f, 0}, {0, 60}, {380, Theme::ButtonHeight}));
    style::PrimaryButton(pay);
    pay.onClick.Add([self = engine::Ref<BustCardPopUp>(&view)] { if (self) self->OnCoinPlayAction(); });
    view.buttonText = engine::Ref<engine::Text>(pay.gameObject().GetComponentInChildren<engine::Text>());
    auto& coin = Label(b, pay.gameObject(), "CoinIcon", icon::Coins, engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {30, 0}, {60, 0}), FontRole::Icon);
    coin.SetColor(Theme::OnPrimary);
    view.coinIconObject = engine::Ref<engine::GameObject>(&coin.gameObject());
    return root;
}

}  // namespace

void RegisterMysteryBoxTemplates() {
    engine::Resources::RegisterTemplate(MysteryBoxAnimationHandler::TEMPLATE_PATH, BuildBox);
    engine::Resources::RegisterTemplate(MysteryBoxView::TEMPLATE_PATH, BuildMysteryBoxPanel);
    engine::Resources::RegisterTemplate(MysteryBoxView::TILE_PATH, BuildRewardItem);
    engine::Resources::RegisterTemplate(MysteryBoxView::JACKPOT_TILE_PATH, BuildJackpotItem);
    engine::Resources::RegisterTemplate(MysteryBoxView::INTRO_PATH, BuildIntro);
    engine::Resources::RegisterTemplate(MysteryGamePlay::FUMBLE_POPUP_PATH, BuildFumblePopUp);
    RegisterMiniGameRewardTemplates();
}

}  // namespace game
