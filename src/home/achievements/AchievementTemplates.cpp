/*
 * Builds the widget trees of the achievement row, badges and pop-ups in code and registers each
 * under the path it is instantiated by. A builder makes the root, adds the script component where
 * there is one, stores the widgets in that script's fields and wires the buttons to its methods.
 * Positions and sizes are fixed numbers that depend on each other, so a change to one part means
 * checking its neighbours.
 */
#include "src/home/achievements/AchievementTemplates.h"

#include "src/home/achievements/AchievementCell.h"
#include "src/home/achievements/AchievementController.h"
#include "src/home/achievements/AllAchievementTierPopup.h"
#include "src/home/achievements/BadgeCellView.h"
#include "src/home/achievements/BadgeScrollView.h"
#include "src/home/achievements/SingleTierPopup.h"
#include "src/core/share/SocialShare.h"
#include "src/ui/GrowingColumn.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float BADGE_SIDE = 170;

// A badge picture with its glyph over it.
engine::Image& BadgePicture(engine::TemplateBuilder& b, engine::GameObject& parent, const engine::Layout& at,
                            engine::Text*& glyph) {
    auto& picture = b.Image(parent, "BadgeImage", engine::Color::White(), at);
    picture.SetArt(art::Badge(), {Theme::CoinDeep});
    // The glyph is a child stretched over the picture, so it follows whatever size the caller
    // picks. It goes back through the reference parameter because callers store both the picture
    // and the glyph.
    glyph = &b.Text(picture.gameObject(), "Glyph", icon::Trophy, engine::Stretch());
    style::Label(*glyph, FontRole::Icon);
    glyph->SetColor(Theme::TextDark);
    return picture;
}

// A row of children laid out left to right, growing with them.
void Row(engine::GameObject& content, float spacing) {
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    row.SetChildControl(false, false);
    row.SetChildForceExpand(false, false);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The fitter widens the content to its children, which gives a badge strip something to
    // scroll; the height stays as laid out.
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::PreferredSize,
                                                           engine::ContentSizeFitter::FitMode::Unconstrained);
}

engine::GameObject& BuildAchievementCell(engine::TemplateBuilder& b) {
    // The heights have to add up: 24 plus 90 for the heading and 20 plus 230 for the strip take
    // 364 of the 380, leaving a gap of 16 between them.
    auto& root = b.Panel("AchievementCell", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 380}));
    style::Panel(root.AddComponent<engine::Image>());
    auto& cell = root.AddComponent<AchievementCell>();
    // The click handler holds this Ref and tests it first, so a click after the component is gone
    // does nothing. The other builders with buttons do the same.
    const engine::Ref<AchievementCell> self(&cell);
    cell.thumbnail = &b.Image(root, "Thumbnail", Theme::Secondary, engine::Anchored({0, 1}, {0, 1}, {0, 1}, {30, -24}, {90, 90}));
    cell.thumbnail->SetArt(art::Dot(), {Theme::Secondary});
    cell.thumbnailGlyph = &b.Text(cell.thumbnail->gameObject(), "Glyph", "", engine::Stretch());
    style::Label(*cell.thumbnailGlyph, FontRole::Icon);
    cell.title = &b.Text(root, "Title", "ACHIEVEMENT", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {140, -24}, {-300, 90}));
    style::Label(*cell.title, FontRole::Heading);
    cell.title->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto& all = b.Button(root, "ViewAllButton", "VIEW ALL", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-24, -24}, {220, 90}));
    style::SecondaryButton(all);
    all.onClick.Add([self] { if (self) self->OpenViewAllAchievementView(); });
    auto& strip = b.ScrollList(root, "BadgeStrip", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 230}), false);
    // The strip scrolls sideways inside a row that itself sits in a vertical list, so the
    // component on its viewport is told which scroll is the horizontal one.
    auto& forwarder = strip.viewport->gameObject().AddComponent<BadgeScrollView>();
    forwarder.horizontalScroll = &strip;
    auto& content = strip.content->gameObject();
    Row(content, Theme::SpaceM);
    // SetBadgesView puts the badges under this object and ClaimAction looks only at its direct
    // children, so badges must not be nested deeper.
    cell.content = &content;
    return root;
}

engine::GameObject& BuildBadgeCell(engine::TemplateBuilder& b) {
    // The cell is 200 square, 30 more than the badge, so the glow reaches 15 beyond it on each
    // side and the cell still fits the row's strip of 230.
    auto& root = b.Panel("BadgeCell", engine::Centered(BADGE_SIDE + 30, BADGE_SIDE + 30));
    auto& view = root.AddComponent<BadgeCellView>();
    const engine::Ref<BadgeCellView> self(&view);
    auto& glow = b.Image(root, "Glow", Theme::Primary, engine::Stretch());
    glow.SetArt(art::Dot(), {Theme::Primary});
    view.glow = &glow.gameObject();
    auto& button = b.Button(root, "BadgeButton", "", engine::Centered(BADGE_SIDE, BADGE_SIDE));
    // The button's own image is made transparent but stays as the tap area; the visible badge is a
    // child of it.
    button.gameObject().GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
    button.onClick.Add([self] { if (self) self->BadgeOnClickController(); });
    // BadgePicture writes into a raw Text pointer, which the Ref field cannot stand in for, so a
    // local carries the glyph over.
    engine::Text* glyph = nullptr;
    view.BadgeImage = &BadgePicture(b, button.gameObject(), engine::Stretch(), glyph);
    view.BadgeGlyph = glyph;
    auto& tick = b.Text(root, "TickMark", icon::Check, engine::Anchored({1, 0}, {1, 0}, {1, 0}, {0, 0}, {64, 64}));
    style::Label(tick, FontRole::Icon);
    tick.SetColor(Theme::Success);
    // The tick and the lock lie over the button, so neither may catch taps; otherwise they would
    // keep them from the badge.
    tick.SetRaycastTarget(false);
    view.TickMarkUi = &tick.gameObject();
    auto& lock = b.Image(root, "LockedMark", Theme::Overlay, engine::Centered(BADGE_SIDE, BADGE_SIDE));
    lock.SetArt(art::Dot(), {Theme::Overlay});
    lock.SetRaycastTarget(false);
    auto& lockGlyph = b.Text(lock.gameObject(), "Glyph", icon::Lock, engine::Stretch());
    style::Label(lockGlyph, FontRole::Icon);
    // The glyph has a raycast setting of its own, so turning off the lock image alone would not be
    // enough.
    lockGlyph.SetRaycastTarget(false);
    view.LockedMarkUi = &lock.gameObject();
    return root;
}

// A group of buttons in the pop-up's bottom band.
engine::GameObject& ButtonGroup(engine::TemplateBuilder& b, engine::GameObject& panel, const char* name) {
    // Every group takes the same band, from 40 to 160 above the panel's bottom. They can share it
    // because TierButtonsFor turns on just one at a time.
    auto& group = b.Panel(panel, name, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 120}));
    Row(group, Theme::SpaceM);
    return group;
}

engine::GameObject& BuildSingleTierPopup(engine::TemplateBuilder& b) {
    auto& root = b.Panel("SingleTierRewardPopup", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);  // dims and blocks what is under it
    auto& view = root.AddComponent<SingleTierPopup>();
    view.share = &root.AddComponent<SocialShare>();
    const engine::Ref<SingleTierPopup> self(&view);
    // Measured from the top of the 1400-high card, the badge ends at 330, the heading at 440, the
    // info at 570, the slider at 640, the count at 720, the rewards title at 810 and the reward
    // strip at 1020. The claim button covers 190 to 310 from the bottom, which leaves 70 below the
    // rewards and 30 above the button groups.
    auto& card = b.Image(root, "Panel", Theme::Surface, engine::Centered(920, 1400));
    style::Panel(card);
    auto& panel = card.gameObject();
    engine::Text* glyph = nullptr;
    view.RewardImage = &BadgePicture(b, panel, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {280, 280}), glyph);
    view.RewardGlyph = glyph;
    view.RewardHeading = &b.Text(panel, "RewardHeading", "BADGE", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -350}, {-80, 90}));
    style::Label(*view.RewardHeading, FontRole::Title);
    view.RewardInfo = &b.Text(panel, "RewardInfo", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -450}, {-100, 120}));
    style::Label(*view.RewardInfo, FontRole::Body);
    view.ActivitySliderUi = &b.Slider(panel, "ActivitySlider", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -600}, {-200, 40}));
    // The slider only displays progress; without this the user could drag it.
    view.ActivitySliderUi->SetInteractable(false);
    style::ProgressSlider(*view.ActivitySliderUi);
    view.ActivityCountUi = &b.Text(panel, "ActivityCount", "0/0", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -650}, {0, 70}));
    style::Label(*view.ActivityCountUi, FontRole::Number);
    style::Label(b.Text(panel, "RewardsTitle", "REWARDS", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -740}, {0, 70})), FontRole::Heading);
    auto& rewards = b.Panel(panel, "RewardContent", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -820}, {-80, 200}));
    Row(rewards, Theme::SpaceL);
    view.rewardContent = &rewards;
    auto& claim = b.Button(panel, "ClaimButton", "CLAIM", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 190}, {460, 120}));
    style::PrimaryButton(claim);
    claim.onClick.Add([self] { if (self) self->ClaimApi(); });
    // The button is kept in a field because its text, visibility and interactivity depend on the
    // tier, as TierButtonsFor sets out.
    view.ClaimButton = &claim;

    auto& close = ButtonGroup(b, panel, "CloseGroup");
    auto& closeButton = b.Button(close, "CloseButton", "CLOSE", engine::Centered(360, 110));
    style::SecondaryButton(closeButton);
    closeButton.onClick.Add([self] { if (self) self->ClosePopup(); });
    view.buttomGroupClose = &close;
    auto& shareGroup = ButtonGroup(b, panel, "ShareGroup");
    auto& shareClose = b.Button(shareGroup, "CloseButton", "CLOSE", engine::Centered(360, 110));
    style::SecondaryButton(shareClose);
    shareClose.onClick.Add([self] { if (self) self->ClosePopup(); });
    auto& shareButton = b.Button(shareGroup, "ShareButton", "SHARE", engine::Centered(360, 110));
    style::SecondaryButton(shareButton);
    shareButton.onClick.Add([self] { if (self) self->Shareinfo(); });
    view.buttonGroupShare = &shareGroup;
    // The buttons of 300 and 440 take 740 of the 840 that the band has on a 920-wide card, so the
    // spacing between them has to stay within 100.
    auto& switchGroup = ButtonGroup(b, panel, "SwitchGroup");
    auto& later = b.Button(switchGroup, "LaterButton", "LATER", engine::Centered(300, 110));
    style::SecondaryButton(later);
    later.onClick.Add([self] { if (self) self->ClosePopup(); });
    auto& profile = b.Button(switchGroup, "ProfileButton", "GO TO PROFILE", engine::Centered(440, 110));
    style::PrimaryButton(profile);
    profile.onClick.Add([self] { if (self) self->SwitchToProfile(); });
    view.buttonGroupSwitch = &switchGroup;
    return root;
}

engine::GameObject& BuildRewardUiType(engine::TemplateBuilder& b) {
    // No script is attached here, unlike in the other builders, so no field holds the picture,
    // count or glyph.
    auto& root = b.Panel("RewardUiType", engine::Centered(150, 150));
    auto& picture = root.AddComponent<engine::Image>();
    picture.SetColor(Theme::SurfaceRaised);
    picture.SetArt(art::Dot(), {Theme::Secondary});
    // The pill is centred on the bottom edge, so 28 of its 56 lie inside the square. The glyph
    // takes the part from 40 upwards, which keeps 12 between them.
    auto& frame = b.Image(root, "Frame", Theme::Primary, engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {130, 56}));
    style::Pill(frame);
    auto& count = b.Text(frame.gameObject(), "CountText", "0", engine::Stretch());
    style::Label(count, FontRole::Caption);
    auto& glyph = b.Text(root, "Glyph", "", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {0, -40}));
    style::Label(glyph, FontRole::Icon);
    return root;
}

engine::GameObject& BuildAllTiersPopup(engine::TemplateBuilder& b) {
    auto& root = b.Panel("AllAchievemntPopup", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& view = root.AddComponent<AllAchievementTierPopup>();
    const engine::Ref<AllAchievementTierPopup> self(&view);
    auto& card = b.Image(root, "Panel", Theme::Surface, engine::Centered(960, 1500));
    style::Panel(card);
    auto& panel = card.gameObject();
    style::Label(b.Text(panel, "TitleText", "ALL TIERS", engine::TopBand(120)), FontRole::Heading);
    // The list is 320 shorter than the card and sits 20 above its centre. That leaves 140 at the
    // top, where the title takes 120, and 180 at the bottom, where the close button reaches 150.
    auto& list = b.ScrollList(panel, "TierList", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-60, -320}));
    auto& content = style::GrowingColumn(list.content->gameObject(), Theme::SpaceS);
    view.Parent = &content;
    auto& close = b.Button(panel, "CloseButton", "CLOSE", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {400, 110}));
    style::PrimaryButton(close);
    close.onClick.Add([self] { if (self) self->ClosePopup(); });
    return root;
}

engine::GameObject& BuildTierLine(engine::TemplateBuilder& b) {
    // The badge spans 20 to 200 from the left and the texts start at 220. Downwards, the name
    // takes 20 to 90, the description 90 to 150 and the slider 160 to 190 of the 220.
    auto& root = b.Panel("AllAchievenemntsLayers", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 220}));
    root.AddComponent<engine::Image>().SetColor(Theme::SurfaceRaised);
    auto& line = root.AddComponent<AllAchievementCellview>();
    const engine::Ref<AllAchievementCellview> self(&line);
    auto& button = b.Button(root, "BadgeButton", "", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {180, 180}));
    button.gameObject().GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
    button.onClick.Add([self] { if (self) self->BadgeOnClickController(); });
    engine::Text* glyph = nullptr;
    line.BadgeImage = &BadgePicture(b, button.gameObject(), engine::Stretch(), glyph);
    line.BadgeGlyph = glyph;
    line.BadgeName = &b.Text(root, "BadgeName", "", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {220, -20}, {-240, 70}));
    style::Label(*line.BadgeName, FontRole::Heading);
    line.BadgeName->SetAlignment(engine::TextAnchor::MiddleLeft);
    line.BadgetDescription = &b.Text(root, "BadgetDescription", "", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {220, -90}, {-240, 60}));
    style::Label(*line.BadgetDescription, FontRole::Caption);
    line.BadgetDescription->SetAlignment(engine::TextAnchor::MiddleLeft);
    line.ProgressionSlider = &b.Slider(root, "ProgressionSlider", engine::Anchored({0, 0}, {1, 0}, {0, 0}, {220, 30}, {-260, 30}));
    line.ProgressionSlider->SetInteractable(false);
    style::ProgressSlider(*line.ProgressionSlider);
    return root;
}

}  // namespace

void RegisterAchievementTemplates() {
    // The path constants are what links these builders to the Instantiate calls, so registration
    // has to come before the first row or pop-up is made. A row finds its badge template through
    // BADGE_PATH, the default of its badgeObject field.
    engine::Resources::RegisterTemplate(AchievementController::ROW_PATH, BuildAchievementCell);
    engine::Resources::RegisterTemplate(AchievementCell::BADGE_PATH, BuildBadgeCell);
    engine::Resources::RegisterTemplate(AchievementController::SINGLE_TIER_POPUP_PATH, BuildSingleTierPopup);
    engine::Resources::RegisterTemplate(AchievementController::REWARD_PATH, BuildRewardUiType);
    engine::Resources::RegisterTemplate(AchievementController::ALL_TIERS_POPUP_PATH, BuildAllTiersPopup);
    engine::Resources::RegisterTemplate(AchievementController::TIER_LINE_PATH, BuildTierLine);
}

}  // namespace game
