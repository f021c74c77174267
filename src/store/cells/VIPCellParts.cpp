/*
 * Builds into a cell template the parts that pack and VIP cells share: the picture's flip, the
 * info button, the card count and the badges. Each of the two public functions first calls
 * BuildFlip, hands the resulting parts to the cell's fields and to the flip helper, then calls
 * CountAndBadges. The template must already hold "Views/Icon/FlipPanel", because the new parts are
 * hung on objects found by that path.
 */
#include "src/store/cells/VIPCellParts.h"

#include "src/store/cells/FlipAnimationHelper.h"
#include "src/store/packs/StorePackItem.h"
#include "src/store/vip/StoreVIPItem.h"
#include "src/ui/Icons.h"
#include "src/ui/TextLabel.h"
#include "src/ui/ThemeStyles.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game::storeui {

namespace {

// The badge starts inactive, so it stays unseen until something turns it on. A caller that needs
// the caption later passes label and finds it stored there; one with a fixed caption passes null.
engine::GameObject& Badge(engine::TemplateBuilder& b, engine::GameObject& root, const char* name, engine::Color colour,
                          float width, const char* text, engine::Ref<engine::Text>* label) {
    auto& badge = b.Image(root, name, colour, engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {width, 64}));
    badge.SetCornerRadius(Theme::RadiusSmall);
    auto& caption = style::TextLabel(b, badge.gameObject(), "Text", text, FontRole::Caption, engine::Stretch());
    caption.SetColor(Theme::Text);
    if (label) *label = &caption;
    badge.gameObject().SetActive(false);
    return badge.gameObject();
}

// The picture's flip: the animator and its relay on "Views/Icon/FlipPanel", the back face with
// the long description, and the info button.
struct FlipFaces {
    engine::Animator* animator = nullptr;
    FlipAnimationHelper* helper = nullptr;
    engine::GameObject* front = nullptr;
    engine::GameObject* back = nullptr;
    engine::Text* longDescription = nullptr;
    engine::Button* info = nullptr;
};

// Adds the animator and its relay to the existing panel, takes the panel's own "Icon" as the front
// and builds a back face that starts hidden, so the cell begins with its front showing. The struct
// only carries pointers to parts that live in the template.
FlipFaces BuildFlip(engine::TemplateBuilder& b, engine::GameObject& root) {
    FlipFaces faces;
    engine::GameObject& picture = *root.FindChild("Views/Icon");
    engine::GameObject& flip = *picture.FindChild("FlipPanel");
    faces.animator = &flip.AddComponent<engine::Animator>();
    faces.animator->SetController(FlipAnimationHelper::Clips());
    faces.helper = &flip.AddComponent<FlipAnimationHelper>();
    faces.helper->animator = faces.animator;
    faces.front = flip.FindChild("Icon");
    auto& back = b.Image(flip, "BackFace", Theme::SurfaceRaised, engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceL, -Theme::SpaceL}));
    back.SetCornerRadius(Theme::RadiusSmall);
    faces.longDescription = &style::TextLabel(b, back.gameObject(), "LongDescriptionText", " ", FontRole::Body,
                                   engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceL, -Theme::SpaceL}));
    back.gameObject().SetActive(false);
    faces.back = &back.gameObject();
    // The button hangs on "Views" beside the picture, not in the flip panel, so it is no part of
    // the turning faces. Its vertical offset follows the picture's height: a picture 400 high and
    // a SpaceS of 16 would give -400 + 16 = -384.
    faces.info = &b.Button(*root.FindChild("Views"), "InfoButton", "", engine::Anchored({1, 1}, {1, 1}, {1, 0}, {-Theme::SpaceS, -picture.transform().sizeDelta().y + Theme::SpaceS}, {96, 96}));
    style::IconButton(*faces.info, icon::Info);
    return faces;
}

// The card count on the picture and the offer and one-time badges of a pack or VIP cell.
template <typename Cell>
void CountAndBadges(engine::TemplateBuilder& b, engine::GameObject& root, Cell& cell) {
    // Works for both cell classes because they share the field names cardCountText, offerPanel,
    // offerTag and oneTimeofferPanel; renaming one of these in either class breaks the build here.
    engine::GameObject& picture = *root.FindChild("Views/Icon");
    auto& count = b.Image(*root.FindChild("Views"), "CountPill", Theme::Overlay, engine::Anchored({0, 1}, {0, 1}, {0, 0}, {Theme::SpaceS, -picture.transform().sizeDelta().y + Theme::SpaceS}, {220, 96}));
    count.SetCornerRadius(Theme::RadiusSmall);
    // The number takes the left 40% of the pill and the two captions share the rest, one above the
    // other: 88 and 132 of the 220 width.
    cell.cardCountText = &style::TextLabel(b, count.gameObject(), "CardCountText", "0", FontRole::Number,
                                engine::Anchored({0, 0}, {0.4f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
    style::TextLabel(b, count.gameObject(), "CardText", "CARDS", FontRole::Caption, engine::Anchored({0.4f, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
    style::TextLabel(b, count.gameObject(), "PerPackText", "PER PACK", FontRole::Caption, engine::Anchored({0.4f, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}))
        .SetColor(Theme::TextMuted);
    cell.offerPanel = &Badge(b, root, "OfferPanel", Theme::Badge, 220, "0% OFF", &cell.offerTag);
    cell.oneTimeofferPanel = &Badge(b, root, "OneTimeOfferPanel", Theme::Secondary, 260, "ONE TIME OFFER", nullptr);
}

}  // namespace

void PackFlipParts(engine::TemplateBuilder& b, engine::GameObject& root, StorePackItem& cell) {
    const FlipFaces faces = BuildFlip(b, root);
    // The pack cell goes into the helper's pack field; VIPParts fills vipItem instead.
    faces.helper->pack = &cell;
    cell.flipAnimator = faces.animator;
    cell.flipObject = faces.front;
    cell.flipBackObject = faces.back;
    cell.longDescriptionText = faces.longDescription;
    cell.infoButton = faces.info;
    CountAndBadges(b, root, cell);
}

void VIPParts(engine::TemplateBuilder& b, engine::GameObject& root, StoreVIPItem& cell) {
    const FlipFaces faces = BuildFlip(b, root);
    faces.helper->vipItem = &cell;
    cell.flipAnimator = faces.animator;
    cell.flipObject = faces.front;
    cell.flipBackObject = faces.back;
    cell.longDescriptionText = faces.longDescription;
    cell.infoButton = faces.info;
    cell.infoObject = &faces.info->gameObject();
    CountAndBadges(b, root, cell);
    // These lookups must follow CountAndBadges, which creates the pill and its captions but stores
    // only the count's text in the cell. The paths repeat the names given there, so a rename has
    // to be made in both places.
    cell.cardText = root.FindChild("Views/CountPill/CardText")->GetComponent<engine::Text>();
    cell.perpackText = root.FindChild("Views/CountPill/PerPackText")->GetComponent<engine::Text>();
}

}  // namespace game::storeui
