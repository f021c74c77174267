/*
 * Builds two UI templates in code, the inventory panel and the free-pack tile, and registers their
 * builder functions by path. Each builder creates the objects, adds the behaviour and stores
 * references to the parts that the behaviour changes later. Button handlers hold a Ref to the
 * behaviour and test it, so a click after it has gone does nothing. The panel's cell is built
 * first, under an inactive parent, and then handed to the grid as its pattern.
 */
#include "src/store/inventory/InventoryPackTemplates.h"

#include "src/store/inventory/FreePackTimerHandler.h"
#include "src/store/inventory/InventoryPackItem.h"
#include "src/store/inventory/InventoryPackTableView.h"
#include "src/store/inventory/InventoryPackView.h"
#include "src/store/cells/StoreCellTemplates.h"
#include "src/ui/Icons.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The grid gets this full height, while the cell's face is Theme::SpaceS smaller, which leaves the
// gap between rows.
constexpr int CELL_HEIGHT = 640;
// Shared by the frame, the shine and the offsets of the two texts below them, so a change here
// moves them together.
constexpr float INVENTORY_PACK_PICTURE_HEIGHT = 330;

// Builds the pattern cell and fills in the references InventoryPackItem works with. The texts set
// here are only starting values.
engine::GameObject& BuildCell(engine::TemplateBuilder& b, engine::GameObject& parent, InventoryPackTableView& list) {
    auto& face = b.Image(parent, "InventoryPackItem", Theme::Surface,
                         engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {storeui::CELL_WIDTH - Theme::SpaceS, CELL_HEIGHT - Theme::SpaceS}));
    style::Panel(face);
    auto& root = face.gameObject();
    root.AddComponent<LayoutAnchor>();
    root.AddComponent<Panel>();
    auto& cell = root.AddComponent<InventoryPackItem>();
    // Fill in GridInventoryPack sets this again on the cell it is filling.
    cell.tableView = &list;
    // Stretched over the face and SpaceS smaller in both directions, so half of SpaceS is left
    // free on each side.
    auto& views = b.Panel(root, "Views", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceS, -Theme::SpaceS}));
    auto& frame = b.Panel(views, "Frame", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, INVENTORY_PACK_PICTURE_HEIGHT}));
    auto& glyph = style::TextLabel(b, frame, "IconGlyph", icon::Cards, FontRole::Icon, engine::Stretch());
    glyph.SetFontSize(160);
    glyph.SetColor(Theme::Line);
    // The names Frame and Icon form the path "Frame/Icon" that GridInventoryPack::PicturePaths
    // returns; rename either one and that path must follow.
    auto& picture = b.Panel(frame, "Icon", engine::Stretch());
    picture.AddComponent<engine::RawImage>();
    picture.AddComponent<RemoteImageBehaviour>();
    cell.packIcon = &picture;
    auto& shine = b.Image(views, "Shine", Theme::SurfaceRaised, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, INVENTORY_PACK_PICTURE_HEIGHT}));
    shine.SetCornerRadius(Theme::RadiusSmall);
    // The shine covers the whole picture area, so it must not take the touches meant for what lies
    // under it.
    shine.SetRaycastTarget(false);
    cell.shineObject = &shine.gameObject();
    auto& number = b.Image(views, "IndexBadge", Theme::Primary, engine::Anchored({0, 1}, {0, 1}, {0, 1}, {Theme::SpaceS, -Theme::SpaceS}, {72, 72}));
    style::Pill(number);
    cell.indexCountText = &style::TextLabel(b, number.gameObject(), "IndexCountText", "1", FontRole::Caption, engine::Stretch());
    cell.indexCountText->SetColor(Theme::Text);
    cell.packName = &style::TextLabel(b, views, "PackName", "PACK", FontRole::Heading,
                           engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -INVENTORY_PACK_PICTURE_HEIGHT - Theme::SpaceS}, {0, 72}));
    // Starts 330 + 96 = 426 below the top of Views and is 90 high, so it ends at 516. The 96
    // leaves room for the 72 high name above it.
    cell.description = &style::TextLabel(b, views, "Description", "", FontRole::Caption,
                              engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -INVENTORY_PACK_PICTURE_HEIGHT - 96}, {-Theme::SpaceS, 90}));
    cell.description->SetColor(Theme::TextMuted);
    auto& open = b.Button(views, "OpenButton", "OPEN", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceS}, {300, 96}));
    style::PrimaryButton(open);
    cell.openButton = &open;
    return root;
}

engine::GameObject& BuildInventoryPanel(engine::TemplateBuilder& b) {
    // Stretched over the parent, less 96 in width and 760 in height, then moved down by 160. That
    // leaves 48 free on each side, 380 + 160 = 540 at the top and 380 - 160 = 220 at the bottom.
    auto& root = b.Panel("InventoryPanel", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -160}, {-96, -760}));
    auto& view = root.AddComponent<InventoryPackView>();
    auto& panel = b.Panel(root, "InventoryPackPanel", engine::Stretch());
    auto& list = panel.AddComponent<InventoryPackTableView>();
    const engine::Ref<InventoryPackTableView> self(&list);
    view.inventoryPackPanel = &panel;
    auto& templates = b.Object(panel, "Templates");
    // Inactive, so the pattern cell under it is not itself shown as a pack.
    templates.SetActive(false);
    auto& cell = BuildCell(b, templates, list);
    auto& grid = storeui::BuildGrid(b, panel, "Scroll", storeui::Columns(), cell, CELL_HEIGHT);
    auto& adapter = grid.AddComponent<GridInventoryPack>();
    // The link goes both ways: the grid reads items and the paging state through adataObject, and
    // the list refreshes the grid through tableView. Both must be set, or the grid counts no items
    // and the list skips its refreshes.
    adapter.adataObject = &list;
    list.tableView = &adapter;
    auto& empty = b.Image(panel, "NoDataText", Theme::Surface, engine::Centered(860, 560));
    style::Panel(empty);
    style::TextLabel(b, empty.gameObject(), "Icon", icon::Gift, FontRole::Icon, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {160, 160}));
    style::TextLabel(b, empty.gameObject(), "TitleText", "NO PACKS YET", FontRole::Title, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -220}, {-40, 100}));
    auto& buy = b.Button(empty.gameObject(), "BuyNowButton", "BUY PACKS", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {420, 120}));
    style::PrimaryButton(buy);
    buy.onClick.Add([self] { if (self) self->OnBuyNowAction(0); });
    // Hidden until the list knows whether it has packs; SetData, OnPage and RemovePack then switch
    // it.
    empty.gameObject().SetActive(false);
    list.noDataText = &empty.gameObject();
    return root;
}

// Builds the tile with its timer and its claim button; FreePackTimerHandler gets references to
// both and to the glow.
engine::GameObject& BuildFreePackTile(engine::TemplateBuilder& b) {
    auto& root = b.Panel("FreePackTile", engine::Stretch());
    auto& tile = root.AddComponent<FreePackTimerHandler>();
    const engine::Ref<FreePackTimerHandler> self(&tile);
    // The fill is fully transparent, so only the stroke shows. The size is 12 more than the
    // tile's, which puts the edge 6 outside it on each side.
    auto& glow = b.Image(root, "Glow", engine::Color{0, 0, 0, 0}, engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {12, 12}));
    glow.SetCornerRadius(Theme::RadiusMedium);
    glow.SetStroke({Theme::StrokeWidth * 2, Theme::Primary});
    glow.SetRaycastTarget(false);
    glow.gameObject().SetActive(false);
    tile.animator = &glow.gameObject();
    auto& art = style::TextLabel(b, root, "PackIcon", icon::Cards, FontRole::Icon, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -16}, {96, 96}));
    art.SetColor(Theme::Accent);
    style::TextLabel(b, root, "TitleText", "FREE PACK", FontRole::Heading, engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-24, -200}));
    auto& timer = b.Image(root, "TimerPanel", Theme::SurfaceRaised, engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 14}, {240, 76}));
    style::Pill(timer);
    tile.freePackTimer = &style::TextLabel(b, timer.gameObject(), "FreePackTimer", "00:00:00", FontRole::Number, engine::Stretch());
    // Has the same place and size as the timer panel, so the two cover each other. The button
    // starts hidden, and the timer is what shows first.
    auto& claim = b.Button(root, "ClaimButton", "CLAIM", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 14}, {240, 76}));
    style::PrimaryButton(claim);
    claim.onClick.Add([self] { if (self) self->OnFreePackClaimed(); });
    claim.gameObject().SetActive(false);
    tile.claimObject = &claim;
    return root;
}

}  // namespace

void RegisterInventoryPackTemplates() {
    engine::Resources::RegisterTemplate(InventoryPackView::TEMPLATE_PATH, BuildInventoryPanel);
    engine::Resources::RegisterTemplate(FreePackTimerHandler::TEMPLATE_PATH, BuildFreePackTile);
}

}  // namespace game
