/*
 * Builds the object trees that serve as the store's cells, and the inactive scroll lists that show
 * them. Pack, box and VIP cells start in ItemCell, which lays out the card, pictures, texts and
 * price, and PurchaseParts then adds the buying controls; coin and brand cells are put together on
 * their own. The builders store the views they make in the fields of the cell component, which is
 * how the cell reaches them later. Child names such as "Views" and "Icon" must stay as they are,
 * because the grids and these builders find children by name. Creation order matters as well:
 * later siblings draw over earlier ones.
 */
#include "src/store/cells/StoreCellTemplates.h"

#include "src/store/brands/BrandItem.h"
#include "src/store/coins/StoreCoinsItem.h"
#include "src/store/boxes/StoreBoxItem.h"
#include "src/store/cells/StoreItemCells.h"
#include "src/store/packs/StorePackItem.h"
#include "src/store/vip/StoreVIPItem.h"
#include "src/store/cells/VIPCellParts.h"
#include "src/ui/Icons.h"
#include "src/ui/IntKeyedPooler.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/TableView.h"
#include "src/ui/TextLabel.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game::storeui {

namespace {

// Shared by the picture, its shine and the offsets of the name and description, so a change moves
// all of them together. The price, stepper and buy button are placed from the bottom edge and stay
// put, so a taller picture eats into the space between.
constexpr float PICTURE_HEIGHT = 340;
constexpr float COIN_ART_SIDE = 56;
constexpr int GLYPH_SIZE = 160;
constexpr float VIP_BADGE_HEIGHT = 300;

// A remote picture: the raw image the cache fills, over the item's glyph that shows until it does.
engine::GameObject& Picture(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                            const engine::Layout& layout, const char* glyph) {
    // The glyph goes in first so that the picture lies over it. Its suffixed name keeps a search
    // for "Icon" landing on the picture and not on the glyph.
    auto& back = b.Text(parent, std::string(name) + "Glyph", glyph, layout);
    style::Label(back, FontRole::Icon);
    back.SetFontSize(GLYPH_SIZE);
    back.SetColor(Theme::Line);
    auto& picture = b.Panel(parent, name, layout);
    picture.AddComponent<engine::RawImage>();
    picture.AddComponent<RemoteImageBehaviour>();
    return picture;
}

// The card every cell stands on, with its "Views" child, highlight frame and loading shine.
engine::GameObject& Card(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, int height) {
    // The card is SpaceS narrower and lower than its grid slot and pinned to the slot's top left
    // corner, which leaves a gap of SpaceS between neighbouring cells.
    auto& face = b.Image(parent, name, Theme::Surface,
                         engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {CELL_WIDTH - Theme::SpaceS, height - Theme::SpaceS}));
    style::Panel(face);
    face.SetCornerRadius(Theme::RadiusMedium);
    auto& root = face.gameObject();
    // Being SpaceS smaller than the card and centred, "Views" keeps a margin of half SpaceS on
    // each side. Children of the root, such as the highlight, reach the card's edge instead.
    b.Panel(root, "Views", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceS, -Theme::SpaceS}));
    return root;
}

// A frame drawn by its stroke alone: the fill is transparent and the object starts inactive until
// the cell switches it on. It stretches over the whole card, so it gives up raycasts to let
// touches reach the buttons beneath.
engine::GameObject& Highlight(engine::TemplateBuilder& b, engine::GameObject& root) {
    auto& frame = b.Image(root, "Highlight", engine::Color{0, 0, 0, 0}, engine::Stretch());
    frame.SetCornerRadius(Theme::RadiusMedium);
    frame.SetStroke({Theme::StrokeWidth * 2, Theme::Primary});
    frame.SetRaycastTarget(false);
    frame.gameObject().SetActive(false);
    return frame.gameObject();
}

// Covers exactly the strip the picture takes, so it has to be built after the picture to lie over
// it. It starts active; StoreGrid switches it on at each fill and off when the cell's last picture
// has finished loading.
engine::GameObject& Shine(engine::TemplateBuilder& b, engine::GameObject& views) {
    auto& shine = b.Image(views, "Shine", Theme::SurfaceRaised, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, PICTURE_HEIGHT}));
    shine.SetCornerRadius(Theme::RadiusSmall);
    shine.SetRaycastTarget(false);
    return shine.gameObject();
}

// The price pill with a coin before the number.
engine::Text& CoinPrice(engine::TemplateBuilder& b, engine::GameObject& views) {
    // The text area leaves out the coin's width on the left: shifted right by 28 and made 56
    // narrower, it runs from 56 to 214 in the 214 wide pill, so the number centres in what remains
    // beside the coin.
    auto& pill = b.Image(views, "PricePill", Theme::SurfaceRaised,
                         engine::Anchored({0, 0}, {0, 0}, {0, 0}, {0, Theme::SpaceS}, {214, 88}));
    style::Pill(pill);
    b.Image(pill.gameObject(), "CoinArt", engine::Color::White(),
            engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceS, 0}, {COIN_ART_SIDE, COIN_ART_SIDE}))
        .SetArt(art::Coin());
    return style::TextLabel(b, pill.gameObject(), "PriceText", "0", FontRole::Number,
                 engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {COIN_ART_SIDE / 2, 0}, {-COIN_ART_SIDE, 0}));
}

// The common body of the pack, box and VIP cells. Cell needs the fields shineObject, nameText,
// descriptionText, priceText and highlight. With mainPicture, a second "Icon" is nested in a
// "FlipPanel" inside the first, which gives the paths "Icon" for the frame and
// "Icon/FlipPanel/Icon" for the main picture that the pack and VIP grids look up.
template <typename Cell>
engine::GameObject& ItemCell(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                             bool mainPicture, const char* glyph) {
    // The height is fixed here for all three kinds of cell, so a grid showing them needs
    // PACK_CELL_HEIGHT as its cellHeight.
    auto& root = Card(b, parent, name, PACK_CELL_HEIGHT);
    root.AddComponent<LayoutAnchor>();
    root.AddComponent<Panel>();
    auto& cell = root.AddComponent<Cell>();
    auto& views = *root.FindChild("Views");
    // When a main picture follows, the frame gets an empty glyph, so that the placeholder shows
    // once, inside the nested picture.
    auto& frame = Picture(b, views, "Icon", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, PICTURE_HEIGHT}),
                          mainPicture ? "" : glyph);
    if (mainPicture) {
        auto& flip = b.Panel(frame, "FlipPanel", engine::Stretch());
        Picture(b, flip, "Icon", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceL, -Theme::SpaceL}), glyph);
    }
    cell.shineObject = &Shine(b, views);
    cell.nameText = &style::TextLabel(b, views, "NameText", "ITEM", FontRole::Heading,
                           engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -PICTURE_HEIGHT - Theme::SpaceXS}, {0, 64}));
    // Starts 416 below the top (340 + 76) and ends at 512; the name above it takes 64 from just
    // under the picture.
    cell.descriptionText = &style::TextLabel(b, views, "DescriptionText", "", FontRole::Caption,
                                  engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -PICTURE_HEIGHT - 76}, {0, 96}));
    cell.priceText = &CoinPrice(b, views);
    cell.highlight = &Highlight(b, root);
    return root;
}

}  // namespace

// Exactly as wide as the two columns of BuildGrid: 2 x 500 = 1000, whatever the parent's width.
engine::Layout Columns() { return engine::Anchored({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {2.0f * CELL_WIDTH, 0}); }

// Moves the centre by half the difference of the margins and shrinks the height by their sum. With
// top 100 and bottom 40 the centre drops by 30 and the height loses 140, which leaves 100 free
// above and 40 below.
engine::Layout Inset(float top, float bottom) {
    return engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (bottom - top) / 2}, {0, -(top + bottom)});
}

// Starts inactive with a blank text; whoever shows it sets the words and activates its object.
engine::Text& Notice(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name) {
    auto& text = style::TextLabel(b, parent, name, " ", FontRole::Heading, engine::Centered(900, 240));
    text.gameObject().SetActive(false);
    return text;
}

namespace {

// The stepper, the buy button, the notice, the sold-out cover and the countdown badge of a cell
// that sells for coins.
template <typename Cell>
void PurchaseParts(engine::TemplateBuilder& b, engine::GameObject& root, Cell& cell, const std::string& buyLabel) {
    auto& views = *root.FindChild("Views");
    // The stepper's width is the sum of its parts: 88 for minus, 74 for the quantity and 88 for
    // plus make 250. Change one and the others have to follow.
    auto& stepper = b.Panel(views, "Stepper", engine::Anchored({1, 0}, {1, 0}, {1, 0}, {0, Theme::SpaceS}, {250, 88}));
    cell.minus = &b.Button(stepper, "MinusButton", "-", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {88, 88}));
    style::SecondaryButton(*cell.minus);
    cell.quatityText = &style::TextLabel(b, stepper, "QuantityText", "1", FontRole::Number, engine::Centered(74, 88));
    cell.plus = &b.Button(stepper, "PlusButton", "", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {88, 88}));
    style::IconButton(*cell.plus, icon::Add);
    // The bottom rows are stacked by hand: the buy panel spans 116 to 204 above the bottom edge,
    // and the notice starts at 212, 8 above it.
    auto& buyPanel = b.Panel(views, "BuyButtonPanel", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 116}, {0, 88}));
    cell.buyButtonPanel = &buyPanel;
    cell.buyButton = &b.Button(buyPanel, "BuyButton", buyLabel, engine::Stretch());
    style::PrimaryButton(*cell.buyButton);
    auto& notice = b.Image(views, "Popup", Theme::SurfaceRaised, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 212}, {0, 104}));
    notice.SetCornerRadius(Theme::RadiusSmall);
    notice.gameObject().SetActive(false);
    cell.popup = &notice.gameObject();
    cell.popupText = &style::TextLabel(b, notice.gameObject(), "PopupText", " ", FontRole::Caption, engine::Stretch());
    // The cover hangs on the root and not on "Views", so it spans the full card and lies over all
    // that was built before it.
    auto& soldOut = b.Image(root, "SoldOutPanel", Theme::Overlay, engine::Stretch());
    soldOut.gameObject().SetActive(false);
    cell.soldOutPanel = &soldOut.gameObject();
    style::TextLabel(b, soldOut.gameObject(), "SoldOutText", "SOLD OUT", FontRole::Title, engine::Stretch());
    // Added after the sold-out cover, so the countdown stays visible on top of it. The cell
    // receives just the text here, while the panel around it starts hidden and has to be activated
    // for the text to show.
    auto& timer = b.Image(root, "TimerPanel", Theme::Badge, engine::Anchored({1, 1}, {1, 1}, {1, 1}, {0, 0}, {300, 64}));
    timer.SetCornerRadius(Theme::RadiusSmall);
    timer.gameObject().SetActive(false);
    cell.timerText = &style::TextLabel(b, timer.gameObject(), "TimerText", " ", FontRole::Caption, engine::Stretch());
    cell.timerText->SetColor(Theme::Text);
}

}  // namespace

engine::GameObject& BuildPackCell(engine::TemplateBuilder& b, engine::GameObject& parent) {
    // The true asks for the nested main picture, which GridStorePack expects as its second path.
    auto& root = ItemCell<StorePackItem>(b, parent, "StorePackItem", true, icon::Cards);
    PurchaseParts(b, root, *root.GetComponent<StorePackItem>(), "BUY PACK");
    PackFlipParts(b, root, *root.GetComponent<StorePackItem>());
    return root;
}

engine::GameObject& BuildBoxCell(engine::TemplateBuilder& b, engine::GameObject& parent) {
    // A box has a single picture, so GridStoreBox keeps the default path "Icon", and that picture
    // is also the one that ends the shine.
    auto& root = ItemCell<StoreBoxItem>(b, parent, "StoreBoxItem", false, icon::Gift);
    PurchaseParts(b, root, *root.GetComponent<StoreBoxItem>(), "BUY BOX");
    return root;
}

engine::GameObject& BuildVIPCell(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& root = ItemCell<StoreVIPItem>(b, parent, "StoreVIPItem", true, icon::Star);
    auto& cell = *root.GetComponent<StoreVIPItem>();
    PurchaseParts(b, root, cell, "BUY");
    VIPParts(b, root, cell);
    return root;
}

// Laid out apart from ItemCell, as a coin cell has a smaller centred picture, no description and
// no stepper. It keeps the names "Views" and "Icon" that StoreGrid relies on.
engine::GameObject& BuildCoinsCell(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& root = Card(b, parent, "StoreCoinsItem", COIN_CELL_HEIGHT);
    root.AddComponent<LayoutAnchor>();
    root.AddComponent<Panel>();
    auto& views = *root.FindChild("Views");
    Picture(b, views, "Icon", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -Theme::SpaceS}, {220, 220}), icon::Coins);
    auto& shine = b.Image(views, "Shine", Theme::SurfaceRaised, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -Theme::SpaceS}, {220, 220}));
    shine.SetCornerRadius(Theme::RadiusPill);
    shine.SetRaycastTarget(false);
    auto& cell = root.AddComponent<StoreCoinsItem>();
    cell.shineObject = &shine.gameObject();
    // The rows below the picture follow on from each other: the name takes 250 to 314, the coin
    // value 314 to 386, and the VIP badge 396 to 696.
    cell.packName = &style::TextLabel(b, views, "PackName", "BUNDLE", FontRole::Heading,
                           engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -250}, {0, 64}));
    cell.coinsValue = &style::TextLabel(b, views, "CoinsValue", "0", FontRole::Number,
                             engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -314}, {0, 72}));
    cell.coinsValue->SetColor(Theme::Coin);
    auto& badge = b.Image(views, "VipBadge", Theme::SurfaceRaised,
                          engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -396}, {-Theme::SpaceS, VIP_BADGE_HEIGHT}));
    badge.SetCornerRadius(Theme::RadiusSmall);
    cell.vipBonusImage = &badge.gameObject();
    // The badge's text carries its own large sizes for the hours and the multiplier.
    cell.vipText = &style::TextLabel(b, badge.gameObject(), "VipText", " ", FontRole::Caption,
                          engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceM, -Theme::SpaceS}));
    cell.vipText->SetResizeTextForBestFit(false);
    cell.vipText->SetColor(Theme::Text);
    // The multiplier pill is centred on a point at the badge's top edge, so half of its height of
    // 64 stands out above the badge.
    auto& multiplier = b.Image(badge.gameObject(), "Multiplier", Theme::Primary, engine::Anchored({1, 1}, {1, 1}, {0.5f, 0.5f}, {-Theme::SpaceM, 0}, {96, 64}));
    style::Pill(multiplier);
    // Set again after Pill so that this colour holds whatever the styling applied.
    multiplier.SetColor(Theme::Primary);
    cell.vipMultiplierText = &style::TextLabel(b, multiplier.gameObject(), "MultiplierText", "1x", FontRole::Button, engine::Stretch());
    cell.vipMultiplierText->SetColor(Theme::OnPrimary);
    // This tag and the one-time tag share the card's top left corner and both start hidden. The
    // one-time tag is wider and added later, so it covers this one if both are active.
    auto& offer = b.Image(root, "OfferPanel", Theme::Badge, engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {220, 64}));
    offer.SetCornerRadius(Theme::RadiusSmall);
    cell.offerPanel = &offer.gameObject();
    cell.offerTag = &style::TextLabel(b, offer.gameObject(), "OfferTag", "0% MORE", FontRole::Caption, engine::Stretch());
    cell.offerTag->SetColor(Theme::Text);
    auto& once = b.Image(root, "OneTimeOfferPanel", Theme::Secondary, engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {260, 64}));
    once.SetCornerRadius(Theme::RadiusSmall);
    style::TextLabel(b, once.gameObject(), "OneTimeText", "ONE TIME OFFER", FontRole::Caption, engine::Stretch()).SetColor(Theme::Text);
    cell.oneTimeofferPanel = &once.gameObject();
    offer.gameObject().SetActive(false);
    once.gameObject().SetActive(false);
    auto& buy = b.Button(views, "BuyButton", "$0", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceS}, {360, Theme::ButtonHeight - 24}));
    style::PrimaryButton(buy);
    // The price is the buy button's own label. This relies on the button having a child called
    // "Text" with a Text component, as the result is used without a check.
    cell.priceText = buy.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    cell.highlight = &Highlight(b, root);
    return root;
}

// The pivot is the cell's centre and the anchor the left edge of the row, so
// GridStoreBrand::Refresh can place a cell by the x of its centre.
engine::GameObject& BuildBrandCell(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& button = b.Button(parent, "BrandItem", "BRAND",
                            engine::Anchored({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {BRAND_CELL_WIDTH, 200}));
    auto& root = button.gameObject();
    root.GetComponent<engine::Image>()->SetColor(engine::Color{0, 0, 0, 0});
    root.AddComponent<engine::CanvasGroup>();
    auto& cell = root.AddComponent<BrandItem>();
    auto* name = root.FindChild("Text")->GetComponent<engine::Text>();
    style::Label(*name, FontRole::Title);
    // Twice the font size at half the scale shows the name at the normal title size, and leaves
    // room to scale it up to 1 before the glyphs have to be stretched.
    name->SetFontSize(Theme::Font(FontRole::Title).size * 2);
    name->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    name->gameObject().transform().SetLocalScale({0.5f, 0.5f, 1});
    name->gameObject().transform().SetSizeDelta({BRAND_CELL_WIDTH, 0});
    cell.brandName = name;
    return root;
}

engine::GameObject& BuildGrid(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                              const engine::Layout& layout, engine::GameObject& prefab, int cellHeight) {
    auto& scroll = b.ScrollList(parent, name, layout);
    auto& list = scroll.gameObject();
    // Deactivated before the components go on, so that the list is not enabled before the caller
    // has added the panel and grid.
    list.SetActive(false);
    auto& pooler = list.AddComponent<IntKeyedPooler>();
    // The pool's key is the prefab's name, such as "StorePackItem", so prefabs sharing a pool key
    // would need different names.
    pooler.key = prefab.name();
    pooler.prefab = &prefab;
    auto& table = list.AddComponent<TableView>();
    table.fixedCol = 2;
    table.cellWidth = CELL_WIDTH;
    table.cellHeight = cellHeight;
    return list;
}

}  // namespace game::storeui
