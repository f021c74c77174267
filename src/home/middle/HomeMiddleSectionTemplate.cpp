/*
 * Builds the home screen's middle section: two tabs over two pages, Activities, which takes in the
 * given modules panel, and Rewards, with the streak strip and three tiles. Each tile or strip
 * builder creates its objects under the page and stores references to them in the section or in
 * the tile's component, which work through those references later. The Rewards page starts hidden
 * and its tiles start inactive at half scale, so they appear only once something switches them on.
 * Button handlers hold Refs and do nothing once their component is gone.
 */
#include "src/home/middle/HomeMiddleSectionTemplate.h"

#include "src/home/daily/DailyRewardsCountdown.h"
#include "src/home/middle/HomeMiddleSectionText.h"
#include "src/home/middle/HomeMiddleSectionView.h"
#include "src/home/screen/HomeView.h"
#include "src/home/middle/HomeWatchVideoHandler.h"
#include "src/home/daily/RewardData.h"
#include "src/home/streak/StreakRewardCell.h"
#include "src/home/streak/StreakTemplates.h"
#include "src/ui/Icons.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float SECTION_TOP = 700;  // below the header
constexpr float SECTION_HEIGHT = 580;
// The pages get what the bar leaves: 580 - 110 = 470.
constexpr float TAB_BAR_HEIGHT = 110;
constexpr float TILE_WIDTH = 300;
constexpr float TILE_HEIGHT = 300;
// At this scale a size tag of 200 is drawn at 80.
constexpr float TILE_TEXT_SCALE = 0.4f;  // the texts' size tags are written for a tile about 2.5 times as large
constexpr int STREAK_DAYS = 7;
constexpr float STREAK_CELL = 128;

// The text of a reward tile, over its middle.
engine::Text& TileText(engine::TemplateBuilder& b, engine::GameObject& tile, const std::string& name, float y, float height) {
    auto& label = style::TextLabel(b, tile, name, "", FontRole::Heading,
                        engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {TILE_WIDTH - 24, height}));
    // A text taller than its box is drawn in full instead of being cut off.
    label.SetVerticalOverflow(engine::Text::VerticalOverflow::Overflow);
    // Lets taps through to the button that the label lies on, as in the video tile.
    label.SetRaycastTarget(false);
    return label;
}

// A reward tile of the Rewards page, at its hidden starting place; the entrance moves it in.
engine::RectTransform& Tile(engine::TemplateBuilder& b, engine::GameObject& page, const std::string& name, float x) {
    // The centre is 167 above the page's foot, so at full scale the tile spans 17 to 317. The
    // streak strip's lower edge is at 470 - 8 - 128 = 334, which leaves 17 free above the tile as
    // well.
    auto& face = b.Image(page, name, Theme::Surface, engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {x, 167}, {TILE_WIDTH, TILE_HEIGHT}));
    style::Panel(face);
    face.gameObject().transform().SetLocalScale({0.5f, 0.5f, 1});
    face.gameObject().SetActive(false);
    return face.gameObject().transform();
}

// The glow round a tile whose reward waits for its claim.
engine::GameObject& Glow(engine::TemplateBuilder& b, engine::GameObject& tile) {
    // With stretched anchors the size is added to the parent's: 300 + 12 = 312, so the frame
    // stands 6 outside the tile on each side. The fill is transparent and only the stroke shows.
    auto& glow = b.Image(tile, "Glow", engine::Color{0, 0, 0, 0}, engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {12, 12}));
    glow.SetCornerRadius(Theme::RadiusMedium);
    glow.SetStroke({Theme::StrokeWidth * 2, Theme::Primary});
    // The frame spans the whole tile and must not catch its taps.
    glow.SetRaycastTarget(false);
    glow.gameObject().SetActive(false);
    return glow.gameObject();
}

// Hidden from the start; the tile's component shows it when there is something to claim.
engine::Button& ClaimButton(engine::TemplateBuilder& b, engine::GameObject& tile) {
    auto& claim = b.Button(tile, "ClaimButton", "CLAIM", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 14}, {240, 76}));
    style::PrimaryButton(claim);
    claim.gameObject().SetActive(false);
    return claim;
}

void BuildDailyCoinsTile(engine::TemplateBuilder& b, engine::GameObject& page, HomeMiddleSectionView& section) {
    auto& tile = Tile(b, page, "DailyCoins", -200);
    section.dailycoinsTrans = &tile;
    auto& root = tile.gameObject();
    auto& data = root.AddComponent<RewardData>();
    const engine::Ref<RewardData> self(&data);
    data.middleView = &section;
    data.animator = &Glow(b, root);
    // The coin stands on the tile's corner, clear of the caption below it.
    b.Image(root, "CoinArt", engine::Color::White(), engine::Anchored({0, 1}, {0, 1}, {0.5f, 0.5f}, {36, -30}, {56, 56})).SetArt(art::Coin());
    // RewardData scales its later texts by this value. It has to match the scale of the first text
    // below, or the caption would change size with the first status.
    data.textScale = TILE_TEXT_SCALE;
    data.freeCoinsText = &TileText(b, root, "FreeCoinsText", 20, 170);
    data.freeCoinsText->SetText(FitRichTextSizes(DailyRewardsCountdown::WAITING_TEXT, TILE_TEXT_SCALE));
    // Has the same anchor, offset and size as the claim button, because the two take turns in one
    // place: ShowClaimable hides this panel and ShowWaiting hides the button.
    auto& timer = b.Image(root, "TimerPanel", Theme::SurfaceRaised, engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 14}, {240, 76}));
    style::Pill(timer);
    data.timerPanel = &timer.gameObject();
    data.timerText = &style::TextLabel(b, timer.gameObject(), "TimerText", "00:00:00", FontRole::Number, engine::Stretch());
    auto& claim = ClaimButton(b, root);
    claim.onClick.Add([self] { if (self) self->RewardsTapAction(); });
    data.claimObject = &claim;
    auto& badge = b.Image(root, "Multiplier", Theme::Vip, engine::Anchored({1, 1}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {110, 60}));
    style::Pill(badge);
    data.multiplier = &badge.gameObject();
    // SetBadge writes the real multiplier in the same call that shows the badge.
    data.vipMultiplierText = &style::TextLabel(b, badge.gameObject(), "VipMultiplierText", "2x", FontRole::Caption, engine::Stretch());
    badge.gameObject().SetActive(false);
    auto& burst = style::TextLabel(b, root, "Particles", icon::Star, FontRole::Icon, engine::Anchored({0, 1}, {0, 1}, {0.5f, 0.5f}, {30, -30}, {60, 60}));
    burst.SetColor(Theme::Primary);
    // Shown by a tap on the claim and hidden again when the top bar has finished counting the
    // coins.
    data.particleObect = &burst.gameObject();
    burst.gameObject().SetActive(false);
    section.rewardData = &data;
}

void BuildVideoTile(engine::TemplateBuilder& b, engine::GameObject& page, HomeMiddleSectionView& section) {
    auto& tile = Tile(b, page, "WatchVideo", 100);
    section.watchVideoTrans = &tile;
    auto& root = tile.gameObject();
    auto& video = root.AddComponent<HomeWatchVideoHandler>();
    const engine::Ref<HomeWatchVideoHandler> self(&video);
    video.middleSectionView = &section;
    // Stretched over the tile, so that a tap anywhere on its face opens the video.
    auto& open = b.Button(root, "OfferWallButton", "", engine::Stretch());
    // Fully transparent, so the tile's own face shows through while the button still takes the
    // taps.
    open.gameObject().GetComponent<engine::Image>()->SetColor(engine::Color{0, 0, 0, 0});
    open.onClick.Add([self] { if (self) self->ShowVideo(); });
    video.watchVideoImage = &b.Image(open.gameObject(), "WatchVideoImage", engine::Color::White(),
                                     engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {80, 80}));
    video.watchVideoImage->SetArt(art::Coin());
    video.textScale = TILE_TEXT_SCALE;
    video.watchVideoText = &TileText(b, open.gameObject(), "WatchVideoText", -30, 170);
    video.watchVideoText->SetText(FitRichTextSizes(HomeWatchVideoHandler::OFFER_WALL_TEXT, TILE_TEXT_SCALE));
    // A child of the tile and not of the button above, and built after it, so that it lies on top
    // and a tap on it claims instead of opening the video.
    auto& claim = ClaimButton(b, root);
    claim.onClick.Add([self] { if (self) self->ClaimOfferWallCoins(); });
    video.claimObject = &claim;
    section.watchVideo = &video;
}

void BuildStreakStrip(engine::TemplateBuilder& b, engine::GameObject& page, HomeMiddleSectionView& section) {
    // Starts 1500 to the right of the centre, with its left edge at 1500 - 520 = 980; the section
    // keeps the transform to bring it in.
    auto& strip = b.Panel(page, "StreakRewards", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {1500, -8}, {1040, STREAK_CELL}));
    auto& row = strip.AddComponent<engine::HorizontalLayoutGroup>();
    // Seven cells of 128 take 896 of the 1040, which leaves 144 for six gaps: a spacing above 24
    // would run past the strip.
    row.SetSpacing(Theme::SpaceS);
    // The group only places the cells; with control or expansion on, it would override their fixed
    // size.
    row.SetChildControl(false, false);
    row.SetChildForceExpand(false, false);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The order matters: SetStreakRewards gives the day at position i to the cell at position i.
    for (int i = 0; i < STREAK_DAYS; ++i)
        section.dailyStreaksList.emplace_back(
            &BuildStreakCell(b, strip, "Day" + std::to_string(i + 1), engine::Centered(STREAK_CELL, STREAK_CELL)));
    section.streakRewardTrans = &strip.transform();
}

engine::RectTransform& TabButton(engine::TemplateBuilder& b, engine::GameObject& bar, const char* name, const char* text,
                                 float x, std::function<void()> action) {
    auto& button = b.Button(bar, name, "", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, 0}, {500, TAB_BAR_HEIGHT - 20}));
    button.gameObject().GetComponent<engine::Image>()->SetColor(engine::Color{0, 0, 0, 0});
    // The button is created without a caption of its own; this label carries the text and leaves
    // the taps to the button.
    style::TextLabel(b, button.gameObject(), "Label", text, FontRole::Heading, engine::Stretch()).SetRaycastTarget(false);
    button.onClick.Add(std::move(action));
    return button.gameObject().transform();
}

}  // namespace

void BuildHomeMiddleSection(engine::TemplateBuilder& b, engine::GameObject& root, HomeView& view,
                            engine::GameObject& modulesPanel) {
    auto& middle = b.Panel(root, "HomeMiddleSection", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -SECTION_TOP}, {0, SECTION_HEIGHT}));
    auto& section = middle.AddComponent<HomeMiddleSectionView>();
    const engine::Ref<HomeMiddleSectionView> self(&section);
    section.homeView = &view;

    auto& bar = b.Panel(middle, "Tabs", engine::TopBand(TAB_BAR_HEIGHT));
    // Behind the selected tab; mirrored while Activities shows.
    auto& marker = b.Image(bar, "TabMarker", Theme::SurfaceRaised, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {-275, -46}, {500, 92}));
    style::Pill(marker);
    marker.SetRaycastTarget(false);
    // Starts mirrored and at the x of the Activities tab, as that page is the one shown first.
    marker.gameObject().transform().SetLocalScale({-1, 1, 1});
    section.tabSelectedTrans = &marker.gameObject().transform();
    // The tabs are built after the marker, so that their labels are drawn over it.
    section.activityTrans = &TabButton(b, bar, "ActivitiesTab", "ACTIVITIES", -275, [self] { if (self) self->OnActivitiesTab(); });
    section.rewardTrans = &TabButton(b, bar, "RewardsTab", "REWARDS", 275, [self] { if (self) self->OnRewardsTab(); });
    // The underline of the selected tab's label.
    auto& highlight = b.Image(section.activityTrans->gameObject(), "ActiveHighlight", Theme::Primary,
                              engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {300, 8}));
    highlight.SetRaycastTarget(false);
    // Moved before the tab's label among the children, so that the label is drawn over the line.
    highlight.gameObject().SetAsFirstSibling();
    section.activeTrans = &highlight.gameObject().transform();

    // The negative height takes the tab bar off the stretched size, and the pivot at the foot
    // keeps the pages below the bar.
    auto& pages = b.Panel(middle, "Pages", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -TAB_BAR_HEIGHT}));
    auto& activities = b.Panel(pages, "ActivityPanel", engine::Stretch());
    // The panel is moved, not copied, and it must have its new parent before the layout is
    // applied, since stretching is relative to the parent.
    modulesPanel.SetParent(&activities);
    engine::ApplyLayout(modulesPanel.transform(), engine::Stretch());
    // The tab names the page now.
    if (engine::GameObject* title = modulesPanel.FindChild("TitleText")) title->SetActive(false);
    section.activityPanel = &activities;
    auto& rewards = b.Panel(pages, "RewardsPanel", engine::Stretch());
    BuildStreakStrip(b, rewards, section);
    BuildDailyCoinsTile(b, rewards, section);
    BuildVideoTile(b, rewards, section);
    // Only the bare face is made here; the section gets its transform.
    auto& freePack = Tile(b, rewards, "FreePack", 398);
    section.freePackTrans = &freePack;
    rewards.SetActive(false);
    section.rewardsPanel = &rewards;

    view.homeMiddleSectionView = &section;
    // BuildDailyCoinsTile sets rewardData, so this has to come after it. Through this reference
    // HomeView::SetRewardsPanel passes each status on to the tile.
    view.dailyRewardPanel = section.rewardData;
}

}  // namespace game
