// The tiles of the collections tab and the sub-collection list screen.
#include "src/collection/album/AlbumTemplates.h"
#include "src/collection/cards/CardFaceTemplate.h"
#include "src/collection/groups/CollectionCell.h"
#include "src/collection/groups/CollectionGroupCell.h"
#include "src/collection/groups/CollectionView.h"
#include "src/ui/Icons.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"
#include "src/ui/art/CardArt.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr const char* TIMER_GLYPH = "\xee\xa2\xb5";  // schedule

// Both anchors are the same point, so the size is absolute and "at" moves the box's centre from
// that point. For example, an anchor of {0.5, 0.14} in a tile 600 high puts the centre 84 above
// the bottom edge.
engine::Layout Box(engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    return engine::Anchored(anchor, anchor, {0.5f, 0.5f}, at, size);
}

// The tile's card: a raised panel with the group's emblem, named until its art arrives.
engine::GameObject& TileFace(engine::TemplateBuilder& b, engine::GameObject& root, engine::Vector2 size) {
    auto& face = b.Image(root, "Views", Theme::Surface, engine::Stretch());
    style::Panel(face);
    face.SetGradient(engine::Gradient::Vertical(Theme::SurfaceRaised, Theme::Surface));
    face.SetStroke({Theme::StrokeWidth, Theme::Line});
    // The emblem scales with the tile's width: 420 * 0.6 = 252 on a group tile, 300 * 0.6 = 180 on
    // a collection tile.
    auto& icon = b.Image(face.gameObject(), "MaskImage", engine::Color::White(), Box({0.5f, 0.62f}, {0, 0}, {size.x * 0.6f, size.x * 0.6f}));
    icon.SetArt(art::Shield(), {Theme::Secondary, Theme::Primary});
    // Decoration does not catch touches, so a tap on it still reaches the tile's button. The other
    // passive images of both tiles do the same.
    icon.SetRaycastTarget(false);
    return face.gameObject();
}

// Builds a group tile and hands its parts to the CollectionGroupCell on the root. The parts that
// show a state (lock, reward, claim, tick, timer) start switched off, so a fresh tile shows only
// its face, name and empty bar until the cell turns them on.
engine::GameObject& BuildGroupCell(engine::TemplateBuilder& b) {
    const engine::Vector2 size{420, 600};
    auto& root = b.Panel("CollectionGroupCell", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, size));
    root.AddComponent<engine::CanvasGroup>();
    auto& cell = root.AddComponent<CollectionGroupCell>();
    auto& tap = root.AddComponent<engine::Button>();
    // The handlers hold a Ref to the cell and test it, so a click that comes after the cell is
    // gone does nothing.
    tap.onClick.Add([ref = engine::Ref(&cell)] { if (ref) ref->TapAction(); });
    auto& face = TileFace(b, root, size);
    // The button sits on the root, which is given no image here, so it is pointed at the face's
    // image.
    tap.targetGraphic = face.GetComponent<engine::Image>();
    cell.collectionNameText = &style::PassiveTextLabel(b, face, "NameText", "", FontRole::Heading, Box({0.5f, 0.3f}, {0, 0}, {380, 70}));
    auto& shine = b.Image(face, "Shine", WithAlpha(Theme::Text, 0.08f), engine::Stretch());
    shine.SetCornerRadius(Theme::RadiusMedium);
    shine.SetRaycastTarget(false);
    cell.shineObject = &shine.gameObject();
    auto& bar = b.Image(face, "LoadingBar", Theme::Background, Box({0.5f, 0.14f}, {0, 0}, {340, 28}));
    bar.SetCornerRadius(Theme::RadiusPill);
    bar.SetRaycastTarget(false);
    auto& fill = b.Image(bar.gameObject(), "Fill", Theme::Primary, engine::Stretch());
    style::ProgressFill(fill);
    // As a filled image, the bar shows progress through its fill amount alone and its rectangle
    // never changes. It starts at 0 to agree with the "0%" text below.
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill.SetCornerRadius(Theme::RadiusPill);
    fill.SetFillAmount(0);
    fill.SetRaycastTarget(false);
    cell.loadingImage = &fill;
    cell.totalPercentageText = &style::PassiveTextLabel(b, face, "PercentText", "0%", FontRole::Number, Box({0.5f, 0.06f}, {0, 0}, {340, 48}));
    auto& lock = b.Image(face, "LockPanel", Theme::Overlay, engine::Stretch());
    lock.SetCornerRadius(Theme::RadiusMedium);
    // The overlay covers the whole face. With touches off, a locked tile still gets its TapAction.
    lock.SetRaycastTarget(false);
    style::PassiveTextLabel(b, lock.gameObject(), "LockIcon", icon::Lock, FontRole::Icon, Box({0.5f, 0.6f}, {0, 0}, {160, 160}));
    style::PassiveTextLabel(b, lock.gameObject(), "LockText", "LOCKED", FontRole::Button, Box({0.5f, 0.42f}, {0, 0}, {300, 60}));
    lock.gameObject().SetActive(false);
    cell.m_LockPanel = &lock.gameObject();
    // Centred 60 in from the top right corner and 96 wide, so it lies 12 to 108 from both edges.
    // It calls the same handler as the claim button, so the handler must tell the states apart by
    // itself.
    auto& reward = b.Button(face, "RewardButton", icon::Gift, Box({1, 1}, {-60, -60}, {96, 96}));
    style::IconButton(reward, icon::Gift, Theme::PrimaryDeep);
    reward.onClick.Add([ref = engine::Ref(&cell)] { if (ref) ref->OnCollectionRewardClicked(); });
    reward.gameObject().SetActive(false);
    cell.mRewardButton = &reward.gameObject();
    // The cell gets the image and both colours, so it can tint the button as active or disabled
    // without knowing the theme.
    cell.mRewardButtonImage = reward.gameObject().GetComponent<engine::Image>();
    cell.mRewardButtonActive = Theme::PrimaryDeep;
    cell.mRewardButtonDisabled = Theme::Line;
    // Spans 80 to 340 of the tile's 420 width, which overlaps the reward button starting at 312.
    // The layout suits showing one of the two at a time.
    auto& claim = b.Button(face, "ClaimButton", "CLAIM NOW", Box({0.5f, 1}, {0, -56}, {260, 80}));
    style::PrimaryButton(claim);
    claim.onClick.Add([ref = engine::Ref(&cell)] { if (ref) ref->OnCollectionRewardClicked(); });
    claim.gameObject().SetActive(false);
    cell.mClaimButton = &claim.gameObject();
    auto& tick = b.Image(face, "ClaimedTick", Theme::Success, Box({0, 1}, {60, -60}, {80, 80}));
    tick.SetCornerRadius(Theme::RadiusPill);
    tick.SetRaycastTarget(false);
    style::PassiveTextLabel(b, tick.gameObject(), "Text", icon::Check, FontRole::Icon, engine::Stretch());
    tick.gameObject().SetActive(false);
    cell.mClaimedTick = &tick.gameObject();
    // Sits under the tick rather than in its place: the tick ends 100 below the top edge and this
    // starts at 150 - 36 = 114, so both can show together.
    auto& timer = b.Image(face, "TimerIcon", Theme::Secondary, Box({0, 1}, {60, -150}, {72, 72}));
    timer.SetCornerRadius(Theme::RadiusPill);
    timer.SetRaycastTarget(false);
    style::PassiveTextLabel(b, timer.gameObject(), "Text", TIMER_GLYPH, FontRole::Icon, engine::Stretch());
    timer.gameObject().SetActive(false);
    cell.mTimerIcon = &timer.gameObject();
    return root;
}

// The smaller tile for a whole collection, built on the same face but with no progress, lock or
// reward parts.
engine::GameObject& BuildCollectionCell(engine::TemplateBuilder& b) {
    const engine::Vector2 size{300, 340};
    auto& root = b.Panel("CollectionCell", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, size));
    root.AddComponent<engine::CanvasGroup>();
    auto& cell = root.AddComponent<CollectionCell>();
    auto& tap = root.AddComponent<engine::Button>();
    tap.onClick.Add([ref = engine::Ref(&cell)] { if (ref) ref->TapAction(); });
    auto& face = TileFace(b, root, size);
    tap.targetGraphic = face.GetComponent<engine::Image>();
    auto& icon = b.Image(face, "IconImage", engine::Color::White(), Box({0.5f, 0.6f}, {0, 0}, {150, 150}));
    icon.SetRaycastTarget(false);
    // Hidden at first, so a fresh tile shows the shield from TileFace.
    icon.gameObject().SetActive(false);
    cell.iconImage = &icon;
    cell.collectionNameText = &style::PassiveTextLabel(b, face, "NameText", "", FontRole::Heading, Box({0.5f, 0.16f}, {0, 0}, {280, 60}));
    return root;
}

}  // namespace

// CollectionView creates its tiles by these two paths, so this must run before its first list is
// filled.
void RegisterCollectionTemplates() {
    engine::Resources::RegisterTemplate(CollectionGroupCell::TEMPLATE_PATH, BuildGroupCell);
    engine::Resources::RegisterTemplate(CollectionView::COLLECTION_CELL_PATH, BuildCollectionCell);
}

}  // namespace game
