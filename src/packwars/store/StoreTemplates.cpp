/*
 * Builds the object trees of the battle-pack store: the tabbed screen, the store row with its two
 * faces and the inventory row. Both rows start from Row, which makes the common parts and returns
 * the face; the cell builder then adds its component to the face's parent, hands it the parts it
 * has to update and returns that parent. Button callbacks hold a Ref to the component and test it
 * before the call. The builders run through the template paths registered at the end.
 */
#include "src/packwars/store/StoreTemplates.h"

#include "src/packwars/PackwarsUi.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/store/InventoryPackItemPW.h"
#include "src/packwars/store/PackwarStoreView.h"
#include "src/packwars/store/StorePackItemPW.h"
#include "src/ui/Icons.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>

namespace game {

namespace {

using pwui::Label;

using engine::Anchored;

constexpr float CELL_HEIGHT = 300;


// A pack's picture over its card sign, which shows until the picture comes.
engine::Ref<RemoteImageBehaviour> Picture(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                                          const engine::Layout& at) {
    auto& frame = b.Image(parent, name, Theme::Secondary, at);
    frame.SetCornerRadius(Theme::RadiusSmall);
    // The frame and the raw image both refuse raycasts, so a picture takes no taps itself.
    frame.SetRaycastTarget(false);
    Label(b, frame.gameObject(), "Glyph", icon::Cards, FontRole::Icon, engine::Stretch());
    // This panel comes after the glyph so that the loaded picture covers it; both stretch over the
    // same frame.
    auto& shown = b.Panel(frame.gameObject(), "Icon", engine::Stretch());
    auto& raw = shown.AddComponent<engine::RawImage>();
    raw.SetRaycastTarget(false);
    auto& remote = shown.AddComponent<RemoteImageBehaviour>();
    remote._RawImage = &raw;
    return engine::Ref<RemoteImageBehaviour>(&remote);
}

// A pack row: its picture, name and description, and the action on the right.
engine::GameObject& Row(engine::TemplateBuilder& b, const std::string& name, engine::Ref<engine::Text>& title,
                        engine::Ref<engine::Text>& description, engine::Ref<RemoteImageBehaviour>& picture) {
    // The root carries the size and the face is its child, so a store cell can hide the face while
    // the root keeps its place in the list. The three reference parameters are outputs, because
    // the component that will own them does not exist yet.
    auto& root = b.Panel(name, Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, CELL_HEIGHT}));
    root.AddComponent<engine::LayoutElement>().SetPreferredSize(-1, CELL_HEIGHT);
    auto& face = b.Image(root, "Frame", Theme::Surface, engine::Stretch());
    style::Panel(face);
    picture = Picture(b, face.gameObject(), "Icon", Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {200, 240}));
    // The text starts at 260, clear of the picture that ends at 30 + 200 = 230. The width of -600
    // ends it 340 short of the right edge, where the action takes 30 to 330.
    title = &Label(b, face.gameObject(), "NameText", "", FontRole::Heading, Anchored({0, 1}, {1, 1}, {0, 1}, {260, -30}, {-600, 80}));
    title->SetAlignment(engine::TextAnchor::MiddleLeft);
    // At a cell height of 300 this band is 300 - 160 = 140 high and centred 30 below the middle,
    // so it runs from 190 down to 50 above the bottom edge. The name's band ends at 190, so a
    // change to one needs a change to the other.
    description = &Label(b, face.gameObject(), "DescriptionText", "", FontRole::Body, Anchored({0, 0}, {1, 1}, {0, 0.5f}, {260, -30}, {-600, -160}));
    description->SetAlignment(engine::TextAnchor::MiddleLeft);
    return face.gameObject();
}

// The flip control of a face, left of the buy action.
void FlipButton(engine::TemplateBuilder& b, engine::GameObject& face, const char* glyph, const engine::Ref<StorePackItemPW>& cell) {
    // The right edge sits 350 from the face's right side, which leaves 20 beside a buy button that
    // reaches 330.
    auto& flip = b.Button(face, "FlipButton", glyph, Anchored({1, 0}, {1, 0}, {1, 0}, {-350, 15}, {80, 80}));
    style::SecondaryButton(flip);
    // The pill corners and the icon font are set after the general button style, so they hold
    // whatever that style sets.
    flip.gameObject().GetComponent<engine::Image>()->SetCornerRadius(Theme::RadiusPill);
    style::Label(*flip.gameObject().GetComponentInChildren<engine::Text>(), FontRole::Icon);
    flip.onClick.Add([cell] { if (cell) cell->FlipButtonAction(); });
}

// The back of a store cell: the pack's banner and its long description.
void BackFace(engine::TemplateBuilder& b, engine::GameObject& root, StorePackItemPW& cell) {
    // The back hangs from the root beside the front face, not inside it, so either can be shown
    // while the other is hidden.
    auto& back = b.Image(root, "FlipPanel", Theme::SurfaceRaised, engine::Stretch());
    style::Panel(back);
    cell.bannerPicture = Picture(b, back.gameObject(), "Banner", Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {360, 240}));
    // The banner ends at 30 + 360 = 390, so the text starts 30 further on, at 420.
    cell.longDescriptionText = &Label(b, back.gameObject(), "LongDescriptionText", "", FontRole::Body,
                                      Anchored({0, 0}, {1, 1}, {0, 0.5f}, {420, 0}, {-540, -40}));
    cell.longDescriptionText->SetAlignment(engine::TextAnchor::MiddleLeft);
    FlipButton(b, back.gameObject(), icon::Close, engine::Ref<StorePackItemPW>(&cell));
    cell.backFace = &back.gameObject();
    // The back starts inactive, so a new cell shows its front.
    back.gameObject().SetActive(false);
}

// Makes a coloured sign with a fixed caption. Just the object is returned, since the cell keeps it
// to show or hide the sign and holds no Ref to its text.
engine::GameObject& Panel(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, engine::Color color,
                          const std::string& text, const engine::Layout& at) {
    auto& panel = b.Image(parent, name, color, at);
    panel.SetCornerRadius(Theme::RadiusSmall);
    Label(b, panel.gameObject(), "Text", text, FontRole::Caption, engine::Stretch());
    return panel.gameObject();
}

engine::GameObject& BuildStoreCell(engine::TemplateBuilder& b) {
    engine::Ref<engine::Text> name, description;
    engine::Ref<RemoteImageBehaviour> picture;
    auto& face = Row(b, "StorePackItemPW", name, description, picture);
    // The component sits on the root rather than on the face, so hiding the face in a flip does
    // not deactivate the component's own object.
    auto& cell = face.parent()->AddComponent<StorePackItemPW>();
    const engine::Ref<StorePackItemPW> self(&cell);
    cell.nameText = name;
    cell.descriptionText = description;
    cell.picture = picture;
    cell.frontFace = &face;
    cell.cardCountText = &Label(b, face, "CardCountText", "", FontRole::Caption, Anchored({0, 0}, {1, 0}, {0, 0}, {260, 20}, {-600, 50}));
    cell.cardCountText->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto& buy = b.Button(face, "BuyButton", "BUY NOW", Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, -40}, {300, 110}));
    style::PrimaryButton(buy);
    buy.onClick.Add([self] { if (self) self->BuyButtonAction(); });
    // The button's own label serves as timeText, so a text written there replaces BUY NOW.
    cell.timeText = buy.gameObject().GetComponentInChildren<engine::Text>(true);
    auto& coins = b.Panel(face, "CoinPanel", Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 70}, {300, 70}));
    auto& coinGlyph = Label(b, coins, "Glyph", icon::Coins, FontRole::Icon, Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {70, 0}));
    coinGlyph.SetColor(Theme::Coin);
    cell.coinPriceText = &Label(b, coins, "CoinPriceText", "", FontRole::Number, Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {35, 0}, {-70, 0}));
    cell.coinPanel = &coins;
    // Takes the same rectangle as the coin panel. The two are alternatives, and showing both would
    // lay one over the other.
    cell.freePackPanel = &Panel(b, face, "FreePackPanel", Theme::Success, "FREE BATTLE PACK", Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 70}, {300, 70}));
    cell.freePackTimerPanel = &Panel(b, face, "FreePackTimerPanel", Theme::SurfaceRaised, "NEXT FREE PACK IN", Anchored({1, 1}, {1, 1}, {1, 1}, {-30, -10}, {300, 50}));
    cell.offerPanel = &Panel(b, face, "OfferPanel", Theme::Badge, "ON OFFER", Anchored({0, 1}, {0, 1}, {0, 1}, {30, -10}, {200, 50}));
    // Shares its corner with the ON OFFER sign, so at most one of the two should be visible.
    cell.oneTimeOfferPanel = &Panel(b, face, "OneTimeOfferPanel", Theme::Badge, "ONE TIME OFFER", Anchored({0, 1}, {0, 1}, {0, 1}, {30, -10}, {200, 50}));
    // Covers exactly the buy button's rectangle; if the button moves or grows, this sign has to
    // follow.
    cell.soldOutPanel = &Panel(b, face, "SoldOutPanel", Theme::Danger, "SOLD OUT", Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, -40}, {300, 110}));
    FlipButton(b, face, icon::Info, self);
    BackFace(b, *face.parent(), cell);
    return *face.parent();
}

engine::GameObject& BuildInventoryCell(engine::TemplateBuilder& b) {
    engine::Ref<engine::Text> name, description;
    engine::Ref<RemoteImageBehaviour> picture;
    auto& face = Row(b, "InventoryPackItemPW", name, description, picture);
    // As in the store cell, the component goes on the root that is returned, so whoever
    // instantiates the template finds it there.
    auto& cell = face.parent()->AddComponent<InventoryPackItemPW>();
    const engine::Ref<InventoryPackItemPW> self(&cell);
    cell.nameText = name;
    cell.descriptionText = description;
    cell.picture = picture;
    // Lies over the foot of the picture: the label spans 20 to 60 above the bottom edge, while the
    // picture starts at 30.
    cell.positionText = &Label(b, face, "PositionText", "", FontRole::Caption, Anchored({0, 0}, {0, 0}, {0, 0}, {30, 20}, {200, 40}));
    auto& play = b.Button(face, "PlayButton", "PLAY", Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {300, 110}));
    style::PrimaryButton(play);
    play.onClick.Add([self] { if (self) self->TapAction(); });
    return *face.parent();
}

engine::GameObject& List(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name) {
    // The list is 20 shorter than its grid and its centre is 10 lower, so the whole 20 is left
    // free at the top and none at the bottom. The sides keep 30 each.
    return pwui::RowList(b, parent, name, Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -10}, {-60, -20}), Theme::SpaceM);
}

engine::GameObject& BuildStoreView(engine::TemplateBuilder& b) {
    // The height gives up both bars and the centre moves up by 10. The gap is therefore half the
    // bars' sum less 10 above, and half plus 10 below, which fits the bars exactly when the bottom
    // one is 20 higher than the top one.
    auto& root = b.Panel("PackWarStoreViewPanel", Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10}, {0, -Theme::TopBarHeight - Theme::BottomBarHeight}));
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    auto& view = root.AddComponent<PackwarStoreView>();
    const engine::Ref<PackwarStoreView> self(&view);
    auto& tabs = b.Panel(root, "Tabs", engine::TopBand(150));
    auto& storeTab = b.Button(tabs, "StoreTab", "BATTLE PACKS", Anchored({0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {-30, -20}));
    style::SecondaryButton(storeTab);
    storeTab.onClick.Add([self] { if (self) self->SelectTab(0); });
    auto& ownTab = b.Button(tabs, "InventoryTab", "MY PACKS", Anchored({0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-30, -20}));
    style::SecondaryButton(ownTab);
    ownTab.onClick.Add([self] { if (self) self->SelectTab(1); });
    // A child of the tab button, centred near its top right corner, so it moves with the tab.
    auto& badge = b.Image(ownTab.gameObject(), "Badge", Theme::Badge, Anchored({1, 1}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {Theme::BadgeSide + 20, Theme::BadgeSide + 20}));
    badge.SetCornerRadius(Theme::RadiusPill);
    view.badgeText = &Label(b, badge.gameObject(), "BadgeText", "", FontRole::Caption, engine::Stretch());
    view.badge = &badge.gameObject();
    // Both grids start at 160, below the tab band of 150, and take the same area, as one tab shows
    // at a time.
    auto& storeGrid = b.Panel(root, "StoreGrid", engine::BelowTop(160));
    auto& store = storeGrid.AddComponent<PackWarStore>();
    store.content = &List(b, storeGrid, "List");
    auto& inventoryGrid = b.Panel(root, "InventoryGrid", engine::BelowTop(160));
    auto& inventory = inventoryGrid.AddComponent<PackWarInventory>();
    // The inventory gets a way back to the view; it must be set along with the content.
    inventory.owner = &view;
    inventory.content = &List(b, inventoryGrid, "List");
    inventory.emptyState = &Label(b, inventoryGrid, "EmptyState", "NO BATTLE PACKS YET. GET ONE IN BATTLE PACKS.", FontRole::Body,
                                  Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-120, 200})).gameObject();
    // Hidden at first, so the message does not appear before the inventory decides that it is
    // empty.
    inventory.emptyState->SetActive(false);
    // The order must match the indexes the tab buttons pass to SelectTab: 0 for the store, 1 for
    // the inventory.
    view.tabViews = {&storeGrid, &inventoryGrid};
    return root;
}

}  // namespace

// Only binds each path to its builder. It has to run before the first request for one of these
// paths.
void RegisterBattlePackStoreTemplates() {
    engine::Resources::RegisterTemplate(PackwarsViewController::STORE_PATH, BuildStoreView);
    engine::Resources::RegisterTemplate(PackwarStoreView::STORE_CELL_PATH, BuildStoreCell);
    engine::Resources::RegisterTemplate(PackwarStoreView::INVENTORY_CELL_PATH, BuildInventoryCell);
}

}  // namespace game
