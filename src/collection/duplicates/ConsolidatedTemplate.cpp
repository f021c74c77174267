/*
 * Builds the object trees for the duplicate list pop-up and the showcase card, and points the
 * components' fields at the parts. BuildConsolidatedView makes the shade, the panel, an inactive
 * row template and the table that shows copies of it; BuildRow assembles that row from a card
 * face, a back, badges and the pick button. Parts that depend on the card start hidden or with
 * placeholder text, and the cell's Load later shows and fills them. The list object stays inactive
 * until its fields are set, because its view reads them on being enabled.
 */
#include "src/collection/cards/CardAnimations.h"
#include "src/collection/cards/CardFaceTemplate.h"
#include "src/collection/cards/CardFaceView.h"
#include "src/collection/cards/CardViewTemplates.h"
#include "src/collection/duplicates/ConsolidatedCardCell.h"
#include "src/collection/duplicates/ConsolidatedCardsView.h"
#include "src/collection/cards/ShowcaseCard.h"
#include "src/ui/IntKeyedPooler.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/CardArt.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The table's cell width is derived from ROW_W, so a wider row also moves the columns apart.
constexpr float ROW_W = 420;
constexpr float ROW_H = 588;

// The corner serves as both anchors and the pivot, so offsets run from that corner of the parent
// to the same corner of the part. Corner {0, 1} with {10, -60} puts the part's top left 10 right
// of and 60 below the parent's top left.
engine::Layout ConsolidatedCorner(engine::Vector2 corner, engine::Vector2 offset, engine::Vector2 size) {
    return engine::Anchored(corner, corner, corner, offset, size);
}

// Builds a round badge with a glyph or number in it. It is returned inactive, so a badge that
// should show for every card has to be switched on by the caller. Pass label when the text will
// change later, as it is the way to get hold of it.
engine::GameObject& Mark(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, engine::Color fill,
                         const engine::Layout& at, const char* glyph, engine::Text** label = nullptr,
                         FontRole role = FontRole::Icon) {
    auto& badge = b.Image(parent, name, fill, at);
    badge.SetCornerRadius(Theme::RadiusPill);
    badge.SetStroke({3, Theme::Text});
    // Badges let touches through to the row's button, so tapping one still opens the card.
    badge.SetRaycastTarget(false);
    auto& text = b.Text(badge.gameObject(), "Text", glyph, engine::Stretch());
    style::Label(text, role);
    text.SetColor(Theme::ReadableOn(fill));
    text.SetRaycastTarget(false);
    if (label) *label = &text;
    badge.gameObject().SetActive(false);
    return badge.gameObject();
}

engine::GameObject& BuildRow(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& row = b.Panel(parent, "ConsolidatedCardCell", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {ROW_W, ROW_H}));
    row.AddComponent<LayoutAnchor>();
    row.AddComponent<Panel>();
    auto& cell = row.AddComponent<ConsolidatedCardCell>();
    auto& animator = row.AddComponent<engine::Animator>();
    animator.SetController(CardAnimations::Tile());
    cell.animator = &animator;
    auto& tap = row.AddComponent<engine::Button>();
    // The handler holds a Ref and tests it, so a click after the cell is gone does nothing.
    tap.onClick.Add([ref = engine::Ref(&cell)] { if (ref) ref->TapAction(); });
    // The face is smaller than the row: 420 - 40 = 380 wide and 588 - 60 = 528 high.
    const CardFaceParts face = BuildCardFace(b, row, "Views", {ROW_W - 40, ROW_H - 60}, false);
    auto& flipper = row.AddComponent<CardFlipper>();
    flipper.target = &face.root->transform();
    flipper.animator = &animator;
    flipper.onChangeView = nullptr;
    cell.face = face.view;
    // This is the picture and not the face root. The back is a child of that root, so hiding the
    // root as the front would hide the back too.
    cell.frontImage = &face.view->picture->gameObject();
    cell.specialFrame = face.specialFrame;
    cell.unlimitedFrame = face.unlimitedFrame;
    cell.nameText = face.view->nameText;
    cell.positionText = face.view->positionText;
    auto& back = b.Image(*face.root, "Back", engine::Color::White(), engine::Stretch());
    back.SetArt(art::CardBackPattern(), {Theme::SurfaceRaised, Theme::Surface});
    back.SetRaycastTarget(false);
    // Hidden to agree with the cell's isFlipped, which starts false.
    back.gameObject().SetActive(false);
    cell.backImage = &back.gameObject();
    // A faint sheet over the face, which Load shows until the thumbnail arrives.
    auto& shine = b.Image(*face.root, "Shine", WithAlpha(Theme::Text, 0.12f), engine::Stretch());
    shine.SetCornerRadius(Theme::RadiusSmall);
    shine.SetRaycastTarget(false);
    auto& shining = shine.gameObject().AddComponent<engine::Animator>();
    shining.SetController(CardAnimations::SpecialCard());
    cell.shine = &shine.gameObject();
    cell.shineAnimator = &shining;
    engine::Text* rank = nullptr;
    // Switched on here because Load fills in the rank and multiplier but never shows or hides
    // their badges.
    Mark(b, *face.root, "PowerRank", Theme::SurfaceRaised, ConsolidatedCorner({0, 1}, {10, -60}, {84, 56}), "0", &rank, FontRole::Number).SetActive(true);
    cell.powerRankText = rank;
    engine::Text* multiplier = nullptr;
    Mark(b, *face.root, "Multiplier", Theme::Coin, ConsolidatedCorner({1, 0}, {-10, 130}, {84, 56}), "0x", &multiplier, FontRole::Number).SetActive(true);
    cell.multiplierText = multiplier;
    // Sits just above the multiplier badge in the same corner: that one ends at 130 + 56 = 186 and
    // the logo starts at 200.
    auto& logo = b.Image(*face.root, "TeamLogo", engine::Color::White(), ConsolidatedCorner({1, 0}, {-10, 200}, {72, 72}));
    logo.SetPreserveAspect(true);
    logo.SetRaycastTarget(false);
    cell.teamLogo = &logo;
    // The label is kept because Load replaces the padlock with the glyph of the module that holds
    // the lock.
    engine::Text* lockIcon = nullptr;
    cell.lockImage = &Mark(b, *face.root, "LockImage", Theme::Danger, engine::Centered(110, 110), art::glyph::Lock, &lockIcon);
    cell.lockIcon = lockIcon;
    cell.newImage = &Mark(b, *face.root, "NewImage", Theme::Badge, ConsolidatedCorner({1, 1}, {-10, -60}, {72, 72}), art::glyph::New);
    cell.videoIcon = &Mark(b, *face.root, "VideoIcon", Theme::Secondary, engine::Centered(84, 84), art::glyph::Video);
    cell.vaultPanel = &Mark(b, *face.root, "VaultPanel", Theme::Success, ConsolidatedCorner({0, 0}, {10, 130}, {72, 72}), art::glyph::Vault);

    // A child of the row and not of the face, so it stays outside the object that the flipper
    // turns.
    auto& pick = b.Button(row, "TradeButton", "", ConsolidatedCorner({0.5f, 0}, {0, -10}, {112, 112}));
    style::IconButton(pick, art::glyph::Trade);
    pick.onClick.Add([ref = engine::Ref(&cell)] { if (ref) ref->OnTradeButtonAction(); });
    auto& picked = b.Text(pick.gameObject(), "ActiveImage", art::glyph::Check, engine::Stretch());
    style::Label(picked, FontRole::Icon);
    picked.SetColor(Theme::Success);
    picked.SetRaycastTarget(false);
    cell.tradeActiveImage = &picked.gameObject();
    // The button's own label, found by its name, is the unpicked state. Load shows either this or
    // the check mark, according to the lock.
    cell.tradeInactiveImage = pick.gameObject().FindChild("Text");
    pick.gameObject().SetActive(false);
    cell.tradeButton = &pick.gameObject();
    return row;
}

}  // namespace

engine::GameObject& BuildConsolidatedView(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ConsolidatedView", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& panel = b.Image(root, "Panel", Theme::Surface, engine::Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-80, 1000}));
    style::Panel(panel);
    auto& title = b.Text(panel.gameObject(), "TitleText", "DUPLICATE CARDS", engine::TopBand(140));
    style::Label(title, FontRole::Title);

    // The parent is made inactive before the row is built, so the template itself is never
    // displayed or enabled.
    auto& templates = b.Object(root, "Templates");
    templates.SetActive(false);
    auto& row = BuildRow(b, templates);

    // The list is 1000 - 340 = 660 high and moved up by 10, which leaves 160 above it for the 140
    // title band and 180 below it for the OK button.
    auto& scroll = b.ScrollList(panel.gameObject(), ConsolidatedCardsView::LIST_CHILD,
                                engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10}, {-40, -340}), false);
    auto& list = scroll.gameObject();
    // ConsolidatedCardsView hooks its table callbacks in OnEnable and skips them when tableView is
    // null. Adding it to an active object could run OnEnable before the field is set and leave the
    // list empty.
    list.SetActive(false);
    auto& pooler = list.AddComponent<IntKeyedPooler>();
    pooler.key = "ConsolidatedCardCell";
    pooler.prefab = &row;
    auto& table = list.AddComponent<TableView>();
    table.cellWidth = static_cast<int>(ROW_W + Theme::SpaceM);
    auto& view = list.AddComponent<ConsolidatedCardsView>();
    view.tableView = &table;
    view.titleText = &title;
    view.content = &scroll.content->gameObject();
    // OkButton destroys this object, so it must be the root for the shade to go with the panel.
    view.popUp = &root;
    list.SetActive(true);

    auto& ok = b.Button(panel.gameObject(), "OkButton", "OK", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(ok);
    ok.onClick.Add([ref = engine::Ref(&view)] { if (ref) ref->OkButton(); });
    return root;
}

engine::GameObject& BuildShowcaseCardCell(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ShowcaseCard", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 600}));
    root.AddComponent<LayoutAnchor>();
    root.AddComponent<Panel>();
    // ShowcaseCard is a separate component here, so the root also gets a plain TableViewCell.
    root.AddComponent<TableViewCell>();
    auto& card = root.AddComponent<ShowcaseCard>();
    auto& tap = root.AddComponent<engine::Button>();
    tap.onClick.Add([ref = engine::Ref(&card)] { if (ref) ref->TapAction(); });
    const CardFaceParts face = BuildCardFace(b, root, "Views", {380, 532}, false);
    card.face = face.view;
    auto& counter = b.Image(root, "Counter", Theme::SurfaceRaised, engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {200, 56}));
    style::Pill(counter);
    auto& text = b.Text(counter.gameObject(), "CounterText", "", engine::Stretch());
    style::Label(text, FontRole::Number);
    card.counterText = &text;
    card.counterParent = &counter.gameObject();
    // Starts hidden; counterParent gives the card the whole pill to switch on, not just its text.
    counter.gameObject().SetActive(false);
    return root;
}

}  // namespace game
