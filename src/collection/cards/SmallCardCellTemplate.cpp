/*
 * Builds the templates of three card cells: the small collection card, the small position card and
 * the slot card. Each builder makes a root, adds the cell component to it, then creates the child
 * parts and stores their addresses in the component, which later fills and toggles them. Click
 * handlers hold a checked reference to the cell, so a click does nothing once the cell is gone.
 * Decorative images and badges ignore raycasts, which leaves taps to the buttons.
 */
#include "src/collection/cards/CardAnimations.h"
#include "src/collection/cards/CardCell.h"
#include "src/collection/cards/CardFaceTemplate.h"
#include "src/collection/cards/CardFaceView.h"
#include "src/collection/cards/CardMarks.h"
#include "src/collection/cards/CardViewTemplates.h"
#include "src/collection/cards/SmallCardCell.h"
#include "src/collection/cards/SmallCardCellView.h"
#include "src/ui/Icons.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/CardArt.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

// The size of the small card alone; the other two cells set their own. Its face is built 16
// smaller each way, 284 by 404.
constexpr float TILE_W = 300;
constexpr float TILE_H = 420;

// Uses one point as both anchors and the pivot, so a part hangs by the same corner it is fixed to.
// With {1, 1} and an offset of {-8, -52}, its top right corner lies 8 left of and 52 below the
// parent's. {0.5, 0.5} centres it.
engine::Layout Corner(engine::Vector2 corner, engine::Vector2 offset, engine::Vector2 size) {
    return engine::Anchored(corner, corner, corner, offset, size);
}

// A round badge with a text (a glyph or a number) in it.
engine::GameObject& Badge(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, engine::Color fill,
                          const engine::Layout& at, const char* text, FontRole role, engine::Text** label = nullptr) {
    auto& badge = b.Image(parent, name, fill, at);
    badge.SetCornerRadius(Theme::RadiusPill);
    badge.SetStroke({3, Theme::Text});
    badge.SetRaycastTarget(false);
    auto& t = b.Text(badge.gameObject(), "Text", text, engine::Stretch());
    style::Label(t, role);
    // Derived from the fill so that the text stays legible on any badge, and set after the style
    // so that this colour is the one that holds.
    t.SetColor(Theme::ReadableOn(fill));
    t.SetRaycastTarget(false);
    if (label) *label = &t;
    // Badges start hidden and are lit by the cell. A caller that wants one on from the start has
    // to activate it.
    badge.gameObject().SetActive(false);
    return badge.gameObject();
}

}  // namespace

// The root carries the cell, animator, tap button and flipper. The face and its marks hang under
// Views, while the cover and the trade button sit directly on the root, outside the flipper's
// target.
engine::GameObject& BuildSmallCardCell(engine::TemplateBuilder& b) {
    auto& root = b.Panel("SmallCardCell", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {TILE_W, TILE_H}));
    root.AddComponent<LayoutAnchor>();
    root.AddComponent<Panel>();
    auto& cell = root.AddComponent<SmallCardCell>();
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(CardAnimations::Tile());
    // The cell and the flipper below share this animator, so the triggers fired by the cell run on
    // the one the flipper knows.
    cell.animator = &animator;
    auto& tap = root.AddComponent<engine::Button>();
    tap.onClick.Add([ref = engine::Ref(&cell)] { if (ref) ref->TapAction(); });

    const CardFaceParts face = BuildCardFace(b, root, "Views", {TILE_W - 16, TILE_H - 16}, false);
    auto& views = *face.root;
    // It must be on the root, because the cell looks for it on its own object when it wakes.
    auto& flipper = root.AddComponent<CardFlipper>();
    flipper.target = &views.transform();
    flipper.animator = &animator;
    // The cell borrows the face's picture, frames and texts, so it and the face view write to the
    // same objects.
    cell.face = face.view;
    cell.frontImage = face.view->picture;
    cell.specialFrame = face.specialFrame;
    cell.unlimitedFrame = face.unlimitedFrame;
    // This plate is what LoadNew hides in the card hunter scene.
    cell.frameObject = views.FindChild("KindPlate");
    cell.nameText = face.view->nameText;
    cell.positionText = face.view->positionText;

    auto& back = b.Image(views, "Back", engine::Color::White(), engine::Stretch());
    back.SetArt(art::CardBackPattern(), {Theme::SurfaceRaised, Theme::Surface});
    back.SetCornerRadius(Theme::RadiusSmall);
    back.SetRaycastTarget(false);
    // The cell reads this active flag to tell whether it is turned, so a new cell must start with
    // its back off.
    back.gameObject().SetActive(false);
    cell.backImage = &back.gameObject();

    // Unlike the badges, the overlay starts active; binding an owned card turns it off. The upper
    // name is its child, so that name is seen only while the card is dimmed.
    auto& overlay = b.Image(views, "Overlay", WithAlpha(Theme::Overlay, 0.45f), engine::Stretch());
    overlay.SetCornerRadius(Theme::RadiusSmall);
    overlay.SetRaycastTarget(false);
    cell.overlayPanel = &overlay.gameObject();
    // Spans the width less 24, which gives 260 on the 284 wide face, centred at half height.
    auto& upper = b.Text(overlay.gameObject(), "UpperNameText", "", engine::Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-24, 140}));
    style::Label(upper, FontRole::Heading);
    // Set after the Heading style, so the Body size replaces the heading's.
    upper.SetFontSize(Theme::Font(FontRole::Body).size);
    upper.SetRaycastTarget(false);
    cell.upperNameText = &upper;

    engine::Text* count = nullptr;
    cell.countPanel = &Badge(b, views, "CountPanel", Theme::Primary, Corner({1, 1}, {-8, -52}, {64, 64}), "0", FontRole::Number, &count);
    cell.countText = count;
    // Shares its place and size with the count badge, which works because binding never lights
    // both. Its glyph is fixed, so no label is kept.
    cell.newPanel = &Badge(b, views, "NewPanel", Theme::Badge, Corner({1, 1}, {-8, -52}, {64, 64}), art::glyph::New, FontRole::Icon);
    engine::Text* lock = nullptr;
    // The label is kept because the cell swaps the glyph for the kind of lock.
    cell.lockPanel = &Badge(b, views, "LockPanel", Theme::Danger, Corner({0.5f, 0.5f}, {0, 20}, {96, 96}), art::glyph::Lock, FontRole::Icon, &lock);
    cell.lockIcon = lock;
    cell.vaultPanel = &Badge(b, views, "VaultPanel", Theme::Success, Corner({0, 0}, {8, 96}, {64, 64}), art::glyph::Vault, FontRole::Icon);
    cell.videoIcon = &Badge(b, views, "VideoIcon", Theme::Secondary, Corner({0.5f, 0.5f}, {0, 0}, {72, 72}), art::glyph::Video, FontRole::Icon);
    // One panel switches both rating badges. They are activated under it at once, so hiding or
    // showing the panel is enough.
    auto& ratings = b.Panel(views, "Ratings", engine::Stretch());
    cell.ratingBadges = &ratings;
    engine::Text* rank = nullptr;
    Badge(b, ratings, "PowerRank", Theme::SurfaceRaised, Corner({0, 1}, {8, -52}, {72, 48}), "0", FontRole::Number, &rank).SetActive(true);
    cell.powerRankText = rank;
    engine::Text* multiplier = nullptr;
    Badge(b, ratings, "Multiplier", Theme::Coin, Corner({1, 0}, {-8, 96}, {72, 48}), "0x", FontRole::Number, &multiplier).SetActive(true);
    cell.multiplierText = multiplier;
    // The multiplier badge ends 96 + 48 = 144 above the bottom edge, so starting at 150 leaves a
    // gap of 6. Making either one taller means moving the logo.
    auto& logo = b.Image(views, "TeamLogo", engine::Color::White(), Corner({1, 0}, {-8, 150}, {64, 64}));
    logo.SetPreserveAspect(true);
    logo.SetRaycastTarget(false);
    cell.teamLogo = &logo;
    // The fill is clear and only the double-width stroke is seen, so the card stays visible inside
    // the picked mark.
    auto& selected = b.Image(views, "SelectedInTrade", engine::Color::Clear(), engine::Stretch());
    selected.SetStroke({Theme::StrokeWidth * 2, Theme::Success});
    selected.SetCornerRadius(Theme::RadiusSmall);
    selected.SetRaycastTarget(false);
    selected.gameObject().SetActive(false);
    cell.selectedInTrade = &selected.gameObject();
    // Starts at the base cover's size. LoadNew resizes it at each binding in the hunter scene, and
    // the insert size, 325 by 446, is larger than the 300 by 420 tile.
    auto& cover = b.Image(root, "CoverImage", engine::Color::White(), engine::Centered(283, 389));
    cover.SetRaycastTarget(false);
    cover.gameObject().SetActive(false);
    cell.coverImage = &cover;

    // Hung from the middle of the bottom edge and lowered by 40: of its 96 height, 40 lies below
    // the tile and 56 over it.
    auto& trade = b.Button(root, "TradeButton", "", Corner({0.5f, 0}, {0, -40}, {96, 96}));
    style::IconButton(trade, art::glyph::Trade);
    trade.onClick.Add([ref = engine::Ref(&cell)] {
        if (!ref) return;
        // The module is read at click time, so a template user can set it after the build. Any
        // value other than 1 or 2 acts as trade.
        if (ref->moduleType == 1) ref->OnAuctionButtonAction();
        else if (ref->moduleType == 2) ref->OnContestButtonAction();
        else ref->OnTradeButtonAction();
    });
    auto& activeImage = b.Text(trade.gameObject(), "ActiveImage", art::glyph::Check, engine::Stretch());
    style::Label(activeImage, FontRole::Icon);
    activeImage.SetColor(Theme::Success);
    activeImage.SetRaycastTarget(false);
    cell.tradeActiveImage = &activeImage.gameObject();
    // The button's own trade glyph serves as the inactive image. The check mark lies over the same
    // area, and the cell shows one or the other.
    cell.tradeInactiveImage = trade.gameObject().FindChild("Text");
    trade.gameObject().SetActive(false);
    cell.tradeButton = &trade.gameObject();

    // Covers the whole face and has its own handler, so a dummy tile leads to the store pop-up.
    auto& buy = b.Button(views, "BuyPack", "BUY PACK", engine::Stretch());
    // These calls use the results of the lookups directly; they rely on the builder giving a
    // button an Image and a child named "Text".
    buy.gameObject().GetComponent<engine::Image>()->SetGradient(engine::Gradient::Vertical(Theme::Primary, Theme::PrimaryDeep));
    buy.gameObject().GetComponent<engine::Image>()->SetCornerRadius(Theme::RadiusSmall);
    style::Label(*buy.gameObject().FindChild("Text")->GetComponent<engine::Text>(), FontRole::Heading);
    buy.gameObject().FindChild("Text")->GetComponent<engine::Text>()->SetColor(Theme::OnPrimary);
    auto& cart = b.Text(buy.gameObject(), "Icon", art::glyph::Cart, Corner({0.5f, 0.5f}, {0, 90}, {120, 120}));
    style::Label(cart, FontRole::Icon);
    cart.SetColor(Theme::OnPrimary);
    buy.onClick.Add([ref = engine::Ref(&cell)] { if (ref) ref->ShowStorePopUp(); });
    buy.gameObject().SetActive(false);
    cell.buyPackView = &buy.gameObject();
    return root;
}

// The texts start as "-", the same as Load shows for a position without a card.
engine::GameObject& BuildSmallCardCellView(engine::TemplateBuilder& b) {
    auto* root = &b.Panel("SmallCardCellView", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {240, 380}));
    auto& view = root->AddComponent<SmallCardCellView>();
    auto& frameImage = b.Image(*root, "Frame", Theme::Surface, engine::Stretch());
    frameImage.SetCornerRadius(Theme::RadiusSmall);
    auto& frame = frameImage.gameObject();
    // The negative size shrinks the 240 by 380 frame to 224 by 304, and the shift of 30 lifts it:
    // the picture runs from 68 to 372. That leaves 8 at the top and room at the bottom for the
    // name, which is 52 high.
    auto& front = b.Panel(frame, "Front", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 30}, {-16, -76}));
    view.frontImage = &front.AddComponent<engine::RawImage>();
    auto& name = b.Text(frame, "NameText", "-", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-8, 52}));
    style::Label(name, FontRole::Caption);
    name.SetColor(Theme::Text);
    view.nameText = &name;
    auto& multiplier = b.Text(frame, "MultiplierText", "-", Corner({0, 1}, {8, -8}, {90, 48}));
    style::Label(multiplier, FontRole::Number);
    view.multiplierText = &multiplier;
    auto& points = b.Text(frame, "PointsText", "-", Corner({1, 1}, {-8, -8}, {130, 48}));
    style::Label(points, FontRole::Number);
    points.SetColor(Theme::Coin);
    view.pointsText = &points;
    view.captainMark = &Badge(b, frame, "CaptainMark", Theme::Coin, Corner({0.5f, 1}, {0, -60}, {56, 56}), art::glyph::Captain, FontRole::Icon);
    auto& tap = root->AddComponent<engine::Button>();
    tap.onClick.Add([ref = engine::Ref(&view)] { if (ref) ref->TapAction(); });
    return *root;
}

// The root button takes the tap for the whole slot. The add sign and the picture both start active
// in the same slot, and the cell is given both to switch between.
engine::GameObject& BuildCardCell(engine::TemplateBuilder& b) {
    auto* root = &b.Panel("CardCell", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {240, 336}));
    root->AddComponent<LayoutAnchor>();
    root->AddComponent<Panel>();
    auto& cell = root->AddComponent<CardCell>();
    auto& slotImage = b.Image(*root, "Slot", Theme::SurfaceRaised, engine::Stretch());
    slotImage.SetCornerRadius(Theme::RadiusSmall);
    slotImage.SetStroke({Theme::StrokeWidth, Theme::Line});
    auto& slot = slotImage.gameObject();
    auto& add = b.Text(slot, "AddImage", icon::Add, engine::Centered(120, 120));
    style::Label(add, FontRole::Icon);
    add.SetColor(Theme::TextMuted);
    cell.addImage = &add.gameObject();
    auto& image = b.Panel(slot, "CardImage", engine::Stretch());
    cell.cardImage = &image.AddComponent<engine::RawImage>();
    auto& overlay = b.Image(slot, "SelectionOverlay", WithAlpha(Theme::Overlay, 0.45f), engine::Stretch());
    overlay.SetRaycastTarget(false);
    overlay.gameObject().SetActive(false);
    cell.selectionOverlay = &overlay.gameObject();
    cell.lockPanel = &Badge(b, slot, "LockPanel", Theme::Danger, engine::Centered(88, 88), art::glyph::Lock, FontRole::Icon);
    // Kept clear of the centre lock so both can be read at once: across the 240 wide slot the lock
    // covers 76 to 164, and this badge 168 to 232.
    cell.contestLockPanel = &Badge(b, slot, "ContestLockPanel", Theme::Coin, Corner({1, 1}, {-8, -8}, {64, 64}), art::glyph::Contest, FontRole::Icon);
    cell.videoIcon = &Badge(b, slot, "VideoIcon", Theme::Secondary, Corner({0, 0}, {8, 8}, {64, 64}), art::glyph::Video, FontRole::Icon);
    auto& button = root->AddComponent<engine::Button>();
    button.onClick.Add([ref = engine::Ref(&cell)] { if (ref) ref->OnSelectedCell(); });
    cell.cardButton = &button;
    return *root;
}

}  // namespace game
