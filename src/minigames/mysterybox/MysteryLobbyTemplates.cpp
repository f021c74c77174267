/*
 * Builds the widget trees of the game's lobby in code: the landing page, two kinds of reward tile
 * and the how-to-play panel. BuildLanding fills a root it is given and hands the view Refs to the
 * widgets it works with. The tiles and the panel are registered by path instead, for Resources to
 * build on request. Layouts are given as anchor minimum, anchor maximum, pivot, offset and size;
 * along a stretched axis the size is added to the parent's, so a negative one leaves a margin.
 * Several layouts depend on the same numbers and must change together.
 */
#include "src/minigames/mysterybox/MysteryLobbyTemplates.h"

#include "src/minigames/MiniGameTemplateParts.h"
#include "src/minigames/mysterybox/JackpotRewardsScrollHandler.h"
#include "src/minigames/mysterybox/MysteryArt.h"
#include "src/minigames/mysterybox/MysteryBoxView.h"
#include "src/minigames/mysterybox/MysteryRewardScroll.h"
#include "src/minigames/mysterybox/RewardItem.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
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

using minigame_parts::Action;
using minigame_parts::Label;

constexpr float HEADER = 230;
constexpr float START_BAND = 330;
constexpr float SECTION_TITLE = 70;
constexpr float CAROUSEL_WIDTH = 1040;
// Must equal the width written out in BuildRewardItem, since the carousel takes this one as its
// cell width.
constexpr float TILE_WIDTH = 300;
constexpr float TILE_HEIGHT = 320;
constexpr float JACKPOT_TILE_WIDTH = 360;
constexpr float JACKPOT_TILE_HEIGHT = 190;


// A carousel's section: its title, then its scroll area, whose content is anchored at the
// centre with its left edge at the viewport's left edge (the carousels count their pages from
// there) and grows with its tiles.
engine::ScrollRect& Carousel(engine::TemplateBuilder& b, engine::GameObject& section, const std::string& name, const std::string& title,
                             float height) {
    Label(b, section, name + "Title", title, engine::TopBand(SECTION_TITLE), FontRole::Heading);
    // Fixed at 1040 wide and 70 shorter than the section. With the pivot at the bottom, the gap
    // falls at the top, where the title sits.
    auto& list = b.ScrollList(section, name, engine::Anchored({0.5f, 0}, {0.5f, 1}, {0.5f, 0}, {0, 0}, {CAROUSEL_WIDTH, -SECTION_TITLE}), false);
    auto& content = *list.content;
    content.SetAnchorMin({0.5f, 0.5f});
    content.SetAnchorMax({0.5f, 0.5f});
    content.SetPivot({0, 0.5f});
    content.SetAnchoredPosition({-CAROUSEL_WIDTH / 2, 0});
    content.SetSizeDelta({0, height});
    // The width starts at 0 and follows the tiles; the height is unconstrained, so the fitter
    // leaves the value set above alone.
    content.gameObject().AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::PreferredSize,
                                                                        engine::ContentSizeFitter::FitMode::Unconstrained);
    return list;
}

void BuildLandingHeader(engine::TemplateBuilder& b, engine::GameObject& page) {
    auto& header = b.Panel(page, "Header", engine::TopBand(HEADER));
    Label(b, header, "TitleText", "MYSTERY BOX", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-360, 110}), FontRole::Title);
    // side serves as both anchor and pivot, 0 for the left edge and 1 for the right, with the
    // offset turned inwards. Each box starts 60 in and is 120 wide, so it ends 180 from its edge,
    // which is just what the title's -360 leaves free on either side.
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
    auto& list = Carousel(b, half, "RewardList", "WIN UP TO", TILE_HEIGHT);
    auto& content = list.content->gameObject();
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(Theme::SpaceM);
    // The row neither resizes nor stretches its tiles, so one step is TILE_WIDTH + SpaceM. The
    // carousel is given the same two numbers below and they must stay equal to the row's.
    row.SetChildControl(false, false);
    row.SetChildForceExpand(false, false);
    row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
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
    // The height holds two rows and the gap between them: 2 * 190 = 380 plus SpaceS.
    auto& list = Carousel(b, half, "JackpotList", "GOAL LINE JACKPOT", 2 * JACKPOT_TILE_HEIGHT + Theme::SpaceS);
    auto& content = list.content->gameObject();
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({JACKPOT_TILE_WIDTH, JACKPOT_TILE_HEIGHT});
    grid.SetSpacing({Theme::SpaceM, Theme::SpaceS});
    // Tiles fill downwards first, two to a column, so 7 tiles take 4 columns and the list grows
    // sideways only.
    grid.SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount, 2);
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
    // The free and the paid button take the same place, so only one may be active at a time; the
    // paid one starts switched off.
    auto& free = Action(b, band, "FreeGameButton", "PLAY FREE", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {Theme::ButtonWidth, Theme::ButtonHeight}),
                        view, &MysteryBoxView::StartGame);
    view.freeGameButton = engine::Ref<engine::Button>(&free);
    auto& pay = Action(b, band, "PayButton", "PLAY", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {Theme::ButtonWidth, Theme::ButtonHeight}),
                       view, &MysteryBoxView::StartPayGame);
    view.payButton = engine::Ref<engine::Button>(&pay);
    // Measured from the button's right edge, the price covers 30 to 190 and the coin 190 to 250.
    // The button's own text starts 30 from the left and is 290 narrower than the button, so it
    // stops at 260. Widening one means moving the others.
    auto& price = Label(b, pay.gameObject(), "CoinsText", "0", engine::Anchored({1, 0}, {1, 1}, {1, 0.5f}, {-30, 0}, {160, 0}), FontRole::Number);
    price.SetColor(Theme::OnPrimary);
    view.coinsText = engine::Ref<engine::Text>(&price);
    Label(b, pay.gameObject(), "CoinIcon", icon::Coins, engine::Anchored({1, 0}, {1, 1}, {1, 0.5f}, {-190, 0}, {60, 0}), FontRole::Icon).SetColor(Theme::OnPrimary);
    // "PLAY" keeps to the part left of the price and its coin.
    if (engine::GameObject* label = pay.gameObject().FindChild("Text"))
        engine::ApplyLayout(label->transform(), engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {30, 0}, {-290, 0}));
    pay.gameObject().SetActive(false);
    // Starts at 180 and is 80 high, with a caption of 50 standing on top, so the whole ends at
    // 310, inside the band's 330.
    auto& timer = b.Panel(band, "TimerPanel", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 180}, {Theme::ButtonWidth, 80}));
    view.timerPanel = engine::Ref<engine::GameObject>(&timer);
    view.timerText = engine::Ref<engine::Text>(&Label(b, timer, "TimerText", "00:00", engine::Stretch(), FontRole::Number));
    Label(b, timer, "TimerCaption", "FREE GAME IN", engine::Anchored({0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 50}), FontRole::Caption);
    timer.SetActive(false);
}

}  // namespace

// The lobby, top to bottom: the header, the two carousels sharing the middle, the start band.
void BuildLanding(engine::TemplateBuilder& b, engine::GameObject& root, MysteryBoxView& view) {
    auto& page = b.Panel(root, "LandingPage", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -Theme::TopBarHeight - Theme::BottomBarHeight}));
    view.landingPage = engine::Ref<engine::GameObject>(&page);
    BuildLandingHeader(b, page);
    // The middle gives up 230 + 330 = 560 of height. Centred, that would be 280 at each end; the
    // shift of (330 - 230) / 2 = 50 upwards turns it into 230 for the header and 330 for the start
    // band.
    auto& rewards = b.Panel(page, "Rewards", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (START_BAND - HEADER) / 2}, {0, -HEADER - START_BAND}));
    BuildRewardCarousel(b, rewards, view);
    BuildJackpotCarousel(b, rewards, view);
    BuildStartBand(b, page, view);
}

namespace {

engine::GameObject& BuildRewardItem(engine::TemplateBuilder& b) {
    // Repeats TILE_WIDTH and TILE_HEIGHT as plain numbers. A change here alone would put the
    // carousel's steps out of line with the tiles.
    auto& tile = b.Panel("RewardItem", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {300, 320}));
    auto& face = tile.AddComponent<engine::Image>();
    face.SetColor(Theme::SurfaceRaised);
    style::Panel(face);
    auto& item = tile.AddComponent<RewardItem>();
    item.titleObject = engine::Ref<engine::GameObject>(&Label(b, tile, "Title", "JACKPOT", engine::TopBand(50), FontRole::Caption).gameObject());
    // Hangs 50 below the top and is 110 high, so in a tile of 320 it ends 160 above the bottom,
    // where the WinUpTo line (124 + 36) begins.
    auto& icon = b.Image(tile, "Icon", Theme::Secondary, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {110, 110}));
    item.icon = engine::Ref<engine::Image>(&icon);
    item.iconGlyph = engine::Ref<engine::Text>(&Label(b, icon.gameObject(), "Glyph", "", engine::Stretch(), FontRole::Icon));
    item.winUpToObject = engine::Ref<engine::GameObject>(&Label(b, tile, "WinUpTo", "WIN UP TO", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 124}, {0, 36}), FontRole::Caption).gameObject());
    item.countText = engine::Ref<engine::Text>(&Label(b, tile, "CountText", "", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 38}, {-20, 50}), FontRole::Number));
    item.kindText = engine::Ref<engine::Text>(&Label(b, tile, "KindText", "", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {-20, 36}), FontRole::Caption));
    item.packNameText = engine::Ref<engine::Text>(&Label(b, tile, "PackNameText", "", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 88}, {-20, 36}), FontRole::Caption));
    // Takes the same place as countText, so text in both at once would overlap. Both start empty.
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
    // Places a text line at a distance below the tile's top. It starts at 150, past the icon that
    // ends at 20 + 110 = 130, and being 166 narrower than the 360 tile it ends at 344, leaving 16
    // on the right.
    const auto line = [](float top, float height) { return engine::Anchored({0, 1}, {1, 1}, {0, 1}, {150, -top}, {-166, height}); };
    item.titleObject = engine::Ref<engine::GameObject>(&Label(b, tile, "Title", "JACKPOT", line(10, 36), FontRole::Caption).gameObject());
    item.winUpToObject = engine::Ref<engine::GameObject>(&Label(b, tile, "WinUpTo", "WIN UP TO", line(46, 36), FontRole::Caption).gameObject());
    item.countText = engine::Ref<engine::Text>(&Label(b, tile, "CountText", "", line(80, 64), FontRole::Heading));
    item.countText->SetResizeTextForBestFit(true);  // "1000 COINS" shrinks onto one line rather than wrap
    // Best fit may go down to half the label's font size and not above it.
    item.countText->SetResizeTextRange(item.countText->fontSize() / 2, item.countText->fontSize());
    item.fumbleText = engine::Ref<engine::Text>(&Label(b, tile, "FumbleText", "", line(80, 64), FontRole::Caption));
    // Shares its line with kindText, as countText does with fumbleText, so only one of each pair
    // should hold text.
    item.packNameText = engine::Ref<engine::Text>(&Label(b, tile, "PackNameText", "", line(146, 36), FontRole::Caption));
    item.kindText = engine::Ref<engine::Text>(&Label(b, tile, "KindText", "", line(146, 36), FontRole::Caption));
    return tile;
}

engine::GameObject& BuildIntro(engine::TemplateBuilder& b) {
    auto& root = b.Panel("MysteryBox_IntroPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& panel = b.Image(root, "Panel", Theme::Surface, engine::Centered(900, 900));
    style::Panel(panel);
    Label(b, panel.gameObject(), "TitleText", "HOW TO PLAY", engine::TopBand(140), FontRole::Title);
    // The body is 900 - 360 = 540 high and raised by 20, so it runs from 200 to 740 above the
    // panel's bottom, clear of the title band, which starts at 760.
    Label(b, panel.gameObject(), "BodyText",
          "PICK ONE OF FOUR BOXES AT EVERY YARD.\nAVOID THE FUMBLE, CLAIM ANY TIME,\nOR DRIVE ALL THE WAY FOR THE JACKPOT!",
          engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-80, -360}), FontRole::Body);
    auto& button = b.Button(panel.gameObject(), "Button", "LET'S PLAY", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(button);
    return root;
}

}  // namespace

// Ties each path to its builder without building anything, so it has to run before one of these
// paths is instantiated. BuildLanding is not registered, as it needs a root and a view passed in.
void RegisterMysteryLobbyTemplates() {
    engine::Resources::RegisterTemplate(MysteryBoxView::TILE_PATH, BuildRewardItem);
    engine::Resources::RegisterTemplate(MysteryBoxView::JACKPOT_TILE_PATH, BuildJackpotItem);
    engine::Resources::RegisterTemplate(MysteryBoxView::INTRO_PATH, BuildIntro);
}

}  // namespace game
