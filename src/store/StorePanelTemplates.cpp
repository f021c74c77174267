/*
 * Builds the store's pack, box and VIP list panels in code and registers each builder under a
 * resource path. The three share one shape: a stretched root that carries the scroll view
 * component, a hidden holder for the cell, a grid built from that cell, and a notice text. The
 * grid component and the view are linked to each other before the root is returned.
 */
#include "src/store/StorePanelTemplates.h"

#include "src/store/StoreCellTemplates.h"
#include "src/store/StoreGrids.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Layout.h"

// The list panels a brand opens below the store's carousel.
namespace game {

namespace {

engine::GameObject& BuildPacksPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("PacksScrollPanel", engine::Stretch());
    auto& templates = b.Object(root, "Templates");
    // The cell under this object is a pattern for the grid, and the inactive parent keeps it from
    // showing in the panel itself.
    templates.SetActive(false);
    auto& cell = storeui::BuildPackCell(b, templates);
    auto& view = root.AddComponent<StorePackScrollView>();
    auto& list = storeui::BuildGrid(b, root, "Scroll", storeui::Columns(), cell, storeui::PACK_CELL_HEIGHT);
    auto& grid = list.AddComponent<GridStorePack>();
    grid.adataObject = &view;
    view.grid = &grid;
    view.m_Scroll = &list;
    // Switched on after both links are set, so whatever runs on activation finds them in place.
    list.SetActive(true);
    view.wipText = &storeui::Notice(b, root, "WipText");
    return root;
}

engine::GameObject& BuildBoxesPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("BoxesScrollPanel", engine::Stretch());
    auto& templates = b.Object(root, "Templates");
    templates.SetActive(false);
    auto& cell = storeui::BuildBoxCell(b, templates);
    auto& view = root.AddComponent<StoreBoxScrollView>();
    // Box rows take the pack cell's height, as the VIP rows do, so a change to that constant
    // resizes all three lists.
    auto& list = storeui::BuildGrid(b, root, "Scroll", storeui::Columns(), cell, storeui::PACK_CELL_HEIGHT);
    auto& grid = list.AddComponent<GridStoreBox>();
    grid.adataObject = &view;
    view.grid = &grid;
    list.SetActive(true);
    view.wipText = &storeui::Notice(b, root, "WipText");
    return root;
}

engine::GameObject& BuildVIPPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("VIPScrollPanel", engine::Stretch());
    auto& templates = b.Object(root, "Templates");
    templates.SetActive(false);
    auto& cell = storeui::BuildVIPCell(b, templates);
    auto& view = root.AddComponent<StoreVIPScrollView>();
    auto& list = storeui::BuildGrid(b, root, "Scroll", storeui::Columns(), cell, storeui::PACK_CELL_HEIGHT);
    auto& grid = list.AddComponent<GridStoreVip>();
    grid.adataObject = &view;
    view.grid = &grid;
    list.SetActive(true);
    view.wipText = &storeui::Notice(b, root, "WipText");
    return root;
}

}  // namespace

void RegisterStorePanelTemplates() {
    // These paths are lookup keys: whoever instantiates a panel must use the same string.
    engine::Resources::RegisterTemplate("Prefabs/Store/PacksScrollPanel", BuildPacksPanel);
    engine::Resources::RegisterTemplate("Prefabs/Store/BoxesScrollPanel", BuildBoxesPanel);
    engine::Resources::RegisterTemplate("Prefabs/Store/VIPScrollPanel", BuildVIPPanel);
}

}  // namespace game
