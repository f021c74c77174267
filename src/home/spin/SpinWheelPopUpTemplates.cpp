// The two reward pop-ups of the spin wheel.
#include "src/home/spin/SpinWheelPanel.h"
#include "src/home/spin/SpinWheelTemplates.h"
#include "src/home/spin/SpinwheelPackAndCardsRewards.h"
#include "src/home/spin/SpinwheelRewardsPopUp.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game::spinwheelui {

namespace {

// Adds the emoji that stands in for a missing picture. It is a stretched child of the image, so it
// follows the image's place and size, and it starts as the same gift that RewardEmoji gives for
// kinds without their own.
engine::Text& Glyph(engine::TemplateBuilder& b, engine::Image& image) {
    auto& glyph = b.Text(image.gameObject(), "Glyph", "\xf0\x9f\x8e\x81", engine::Stretch());
    style::Label(glyph, FontRole::Emoji);
    glyph.SetFontSize(200);
    return glyph;
}

// Builds the tree for a plain reward and hands the pop-up component the parts it fills in later. A
// part that is renamed or moved must still be assigned here, as the component receives it by
// reference and not by name.
engine::GameObject& BuildRewardsPopUp(engine::TemplateBuilder& b) {
    auto& root = b.Panel("SpinwheelRewardsPopUp", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);  // dims and blocks what is under it
    auto& popUp = root.AddComponent<SpinwheelRewardsPopUp>();
    // The button's callback outlives this function, so it holds a Ref and tests it before calling
    // the pop-up.
    const engine::Ref<SpinwheelRewardsPopUp> self(&popUp);
    auto& card = b.Image(root, "Panel", engine::Color::White(), engine::Centered(820, 900));
    style::Panel(card);
    auto& panel = card.gameObject();
    style::Label(b.Text(panel, "TitleText", "YOU WON!", engine::TopBand(150)), FontRole::Title);
    // The picture covers 170 to 490 units below the card's top, which leaves 30 free above the
    // value text at 520.
    auto& picture = b.Image(panel, "RewardImage", engine::Color::White(), engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -170}, {320, 320}));
    picture.SetPreserveAspect(true);
    popUp.rewardImage = &picture;
    popUp.rewardGlyph = &Glyph(b, picture);
    // This wording remains for the kinds to which PopUpText gives no text. The width is the card's
    // 820 less 80, so 740.
    auto& value = b.Text(panel, "RewardValueText", "REWARD ADDED", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -520}, {-80, 120}));
    style::Label(value, FontRole::Heading);
    popUp.rewardValueText = &value;
    auto& collect = b.Button(panel, "CollectButton", "COLLECT", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(collect);
    collect.onClick.Add([self] { if (self) self->ButtonAction(); });
    return root;
}

// Builds the larger pop-up for packs and cards. Both frames and their pictures are made here, and
// the component gets each part so that it can switch between them.
engine::GameObject& BuildPackAndCardsPopUp(engine::TemplateBuilder& b) {
    auto& root = b.Panel("SpinwheelPackAndCardsRewards", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);  // takes the swipe, blocks what is under it
    auto& popUp = root.AddComponent<SpinwheelPackAndCardsRewards>();
    const engine::Ref<SpinwheelPackAndCardsRewards> self(&popUp);
    auto& selected = b.Image(root, "PackSelectedBg", Theme::Background, engine::Stretch());
    // The same background colour again, now at 0.85 opacity, so that what lies under it shows
    // through faintly.
    selected.SetColor({Theme::Background.r, Theme::Background.g, Theme::Background.b, 0.85f});
    // Lets touches pass to the root's image; otherwise this full-screen layer would take the
    // swipe.
    selected.SetRaycastTarget(false);
    popUp.mPackSelectedBg = &selected.gameObject();
    style::Label(b.Text(root, "TitleText", "YOUR REWARD", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -220}, {0, 140})), FontRole::Title);
    auto& packFrame = b.Image(root, "Pack", Theme::SurfaceRaised, engine::Centered(600, 840));
    style::Panel(packFrame);
    auto& pack = packFrame.gameObject();
    // A picture of 520 by 760 in a frame of 600 by 840 leaves a 40 unit border on every side.
    auto& packImage = b.Image(pack, "PackImage", engine::Color::White(), engine::Centered(520, 760));
    packImage.SetPreserveAspect(true);
    popUp.mPack = &pack;
    popUp.mImagePack = &packImage;
    popUp.mPackGlyph = &Glyph(b, packImage);
    // Same size and centre as the pack frame, so the card lies exactly over the pack when both are
    // active.
    auto& cardFrame = b.Image(root, "Card", Theme::SurfaceRaised, engine::Centered(600, 840));
    style::Panel(cardFrame);
    auto& cardPart = cardFrame.gameObject();
    auto& cardImage = b.Image(cardPart, "CardImage", engine::Color::White(), engine::Centered(520, 760));
    cardImage.SetPreserveAspect(true);
    cardImage.SetCornerRadius(Theme::RadiusMedium);
    popUp.mCard = &cardPart;
    popUp.mImageCard = &cardImage;
    popUp.mCardGlyph = &Glyph(b, cardImage);
    auto& hint = b.Text(root, "SwipeToClose", "SWIPE DOWN TO CLOSE", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 320}, {0, 90}));
    style::Label(hint, FontRole::Body);
    popUp.mTextSwipeToClose = &hint.gameObject();
    auto& claim = b.Button(root, "ClaimButton", "CLAIM", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 300}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(claim);
    claim.onClick.Add([self] { if (self) self->OnClaimClicked(); });
    // Starts hidden because it sits almost where the swipe hint does, 300 against 320 units from
    // the bottom, and the two would overlap.
    claim.gameObject().SetActive(false);
    popUp.mClaimButton = &claim.gameObject();
    return root;
}

}  // namespace

// Ties each path to its builder. This has to run before either pop-up is requested by path; the
// panel's default pop-up paths are the same constants.
void RegisterPopUpTemplates() {
    engine::Resources::RegisterTemplate(SpinWheelPanel::REWARDS_POPUP_PATH, BuildRewardsPopUp);
    engine::Resources::RegisterTemplate(SpinWheelPanel::PACK_CARD_POPUP_PATH, BuildPackAndCardsPopUp);
}

}  // namespace game::spinwheelui
