// The reward pop-up and its row.
#include "src/collection/album/AlbumTemplates.h"
#include "src/collection/rewards/CollectionRewardItem.h"
#include "src/collection/rewards/CollectionsRewardPopup.h"
#include "src/ui/Icons.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

namespace {

// Both anchor corners are the same point here, so size is the element's real size and offset is
// measured from that point.
engine::Layout At(engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 offset, engine::Vector2 size) {
    return engine::Anchored(anchor, anchor, pivot, offset, size);
}

// Builds one reward row and wires its parts into the CollectionRewardItem that later fills them.
// Captions start empty, and the tick and the timer start hidden, so a new row shows neither until
// its item turns them on.
engine::GameObject& BuildRewardRow(engine::TemplateBuilder& b) {
    // The row is anchored to both top corners with no extra width, so it spans its parent and has
    // a fixed height of 250.
    auto& row = b.Panel("CollectionRewardItem", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 250}));
    auto& card = row.AddComponent<engine::Image>();
    card.SetColor(Theme::SurfaceRaised);
    style::Panel(card);
    auto& item = row.AddComponent<CollectionRewardItem>();
    auto& frame = b.Image(row, "ClaimFrame", engine::Color::Clear(), engine::Stretch());
    frame.SetCornerRadius(Theme::RadiusLarge);
    frame.SetStroke({Theme::StrokeWidth * 1.5f, Theme::Primary});
    // The frame stretches over the whole row; as a raycast target it could take the taps meant for
    // the buttons.
    frame.SetRaycastTarget(false);
    item.mClaimFrame = &frame.gameObject();
    auto& iconButton = b.Button(row, "RewardIconButton", "", At({0, 0.5f}, {0, 0.5f}, {24, 0}, {170, 170}));
    // The button's own Image is its visible face, so it is restyled in place of adding another one
    // on top.
    auto& iconFace = *iconButton.gameObject().GetComponent<engine::Image>();
    iconFace.SetColor(Theme::Surface);
    iconFace.SetCornerRadius(Theme::RadiusMedium);
    item.mRewardIconButton = &iconButton;
    auto& icon = b.Image(iconButton.gameObject(), "RewardIcon", engine::Color::White(), engine::Centered(130, 130));
    icon.SetArt(art::Coin(), {Theme::Coin, Theme::CoinDeep});
    icon.SetPreserveAspect(true);
    // The icon and the tick lie over the button, so they let taps through to it.
    icon.SetRaycastTarget(false);
    item.mRewardIcon = &icon;
    // Anchored to the button's top right corner by its own centre, so the badge straddles that
    // corner, pulled 10 units inwards both ways.
    auto& tick = b.Image(iconButton.gameObject(), "TickMark", Theme::Success, At({1, 1}, {0.5f, 0.5f}, {-10, -10}, {64, 64}));
    tick.SetCornerRadius(Theme::RadiusPill);
    tick.SetRaycastTarget(false);
    auto& tickGlyph = b.Text(tick.gameObject(), "Text", icon::Check, engine::Stretch());
    style::Label(tickGlyph, FontRole::Icon);
    tick.gameObject().SetActive(false);
    item.mTickMark = &tick.gameObject();
    // The text column starts at 214, which is the icon's left edge 24 plus its width 170 and a gap
    // of 20. Going down, the three lines cover 24 to 88, 96 to 152 and 156 to 212 of the row's
    // 250.
    item.mRewardTitle = &style::PassiveTextLabel(b, row, "RewardTitle", "", FontRole::Heading, At({0, 1}, {0, 1}, {214, -24}, {460, 64}));
    item.mRewardTitle->SetAlignment(engine::TextAnchor::MiddleLeft);
    item.mRewardDescription = &style::PassiveTextLabel(b, row, "RewardDescription", "", FontRole::Body, At({0, 1}, {0, 1}, {214, -96}, {460, 56}));
    item.mRewardDescription->SetAlignment(engine::TextAnchor::MiddleLeft);
    item.mRewardDescription2 = &style::PassiveTextLabel(b, row, "RewardDescription2", "", FontRole::Caption, At({0, 1}, {0, 1}, {214, -156}, {460, 56}));
    item.mRewardDescription2->SetAlignment(engine::TextAnchor::MiddleLeft);
    item.mRewardDescription2->SetColor(Theme::TextMuted);
    // Claim button and timer share the right edge without touching: around the row's middle the
    // button reaches from -88 to 8 and the timer from 12 to 108.
    auto& claim = b.Button(row, "ClaimButton", "CLAIM", At({1, 0.5f}, {1, 0.5f}, {-24, -40}, {240, 96}));
    style::PrimaryButton(claim);
    // The handler holds a Ref and checks it, so a tap that comes after the item is gone does
    // nothing.
    claim.onClick.Add([ref = engine::Ref(&item)] { if (ref) ref->OnClaimButtonClicked(); });
    item.mClaimButton = &claim;
    // Relies on the builder giving the button a child named "Text" with a Text component; the
    // lookup is not checked for null.
    item.mClaimButtonText = claim.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    auto& timer = b.Image(row, "Timer", Theme::Primary, At({1, 0.5f}, {1, 0.5f}, {-24, 60}, {240, 96}));
    timer.SetCornerRadius(Theme::RadiusSmall);
    timer.SetRaycastTarget(false);
    auto& timerText = b.Text(timer.gameObject(), "TimerText", "", engine::Stretch());
    style::Label(timerText, FontRole::Caption);
    timerText.SetColor(Theme::OnPrimary);
    timer.gameObject().SetActive(false);
    item.mTimer = &timer.gameObject();
    item.mRewardTimer = &timerText;
    return row;
}

}  // namespace

// Builds the pop-up under parent and returns it hidden and without rows. The component sits on the
// full-screen shade, so switching that one object shows or hides the panel and everything in it.
CollectionsRewardPopup& BuildRewardPopup(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& shade = b.Image(parent, "CollectionsRewardPopup", Theme::Overlay, engine::Stretch());
    auto& popup = shade.gameObject().AddComponent<CollectionsRewardPopup>();
    auto& panel = b.Image(shade.gameObject(), "Panel", Theme::Surface, engine::Centered(960, 1200));
    style::Panel(panel);
    panel.SetStroke({Theme::StrokeWidth, Theme::Line});
    auto& title = b.Text(panel.gameObject(), "TitleText", "COMPLETION REWARDS", engine::TopBand(140));
    style::Label(title, FontRole::Title);
    // The negative size insets the list from the 960 x 1200 panel, leaving 896 x 860. That keeps
    // 170 free above for the title band of 140, and 170 below for the button.
    auto& list = b.ScrollList(panel.gameObject(), "List", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-64, -340}));
    auto& column = list.content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(Theme::SpaceS);
    // The column sets the width of its rows but not their height, so each keeps the 250 it was
    // built with.
    column.SetChildControl(true, false);
    // The content grows with its rows, which gives the list something to scroll; its width is left
    // to the anchors.
    list.content->gameObject().AddComponent<engine::ContentSizeFitter>().SetFit(
        engine::ContentSizeFitter::FitMode::Unconstrained, engine::ContentSizeFitter::FitMode::PreferredSize);
    // Rows are instantiated under the content object, where the layout group stacks them, and not
    // under the list itself.
    popup.mRewardsScroll = list.content.get();
    auto& okay = b.Button(panel.gameObject(), "OkayButton", "OKAY", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::SecondaryButton(okay);
    okay.onClick.Add([ref = engine::Ref(&popup)] { if (ref) ref->OnOkayButtonClicked(); });
    popup.mButtonText = okay.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    shade.gameObject().SetActive(false);
    return popup;
}

// Has to run before a pop-up is filled, since SetRewardsData instantiates its rows by this same
// path.
void RegisterCollectionRewardTemplates() {
    engine::Resources::RegisterTemplate(CollectionsRewardPopup::ROW_PATH, BuildRewardRow);
}

}  // namespace game
