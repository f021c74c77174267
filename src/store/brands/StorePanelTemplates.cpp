/*
 * Registers a builder for each list panel under its resource path. One function template assembles
 * all three, which differ only in their view, grid and cell types. It ties view and grid to each
 * other, so that a view given new data can update its grid and the grid can reach the view.
 */
#include "src/store/brands/StorePanelTemplates.h"

#include "src/store/cells/StoreCellTemplates.h"
#include "src/store/cells/StoreGrids.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Layout.h"

// The list panels a brand opens below the store's carousel.
namespace game {

namespace {

// A list panel: its hidden cell template, its scroll view and the grid that fills it.
template <typename View, typename Grid>
engine::GameObject& BuildListPanel(engine::TemplateBuilder& b, const char* name,
                                   engine::GameObject& (*buildCell)(engine::TemplateBuilder&, engine::GameObject&)) {
    auto& root = b.Panel(name, engine::Stretch());
    auto& templates = b.Object(root, "Templates");
    // The cell built under this object serves as the pattern handed to the grid, so its parent is
    // kept inactive.
    templates.SetActive(false);
    auto& cell = buildCell(b, templates);
    auto& view = root.AddComponent<View>();
    auto& list = storeui::BuildGrid(b, root, "Scroll", storeui::Columns(), cell, storeui::PACK_CELL_HEIGHT);
    auto& grid = list.AddComponent<Grid>();
    // Both directions are needed: a view whose grid is null skips the update in SetData and would
    // show no cells.
    grid.adataObject = &view;
    view.grid = &grid;
    // Compiled only for views that declare m_Scroll; the box and VIP views have no such member, so
    // nothing is set for them.
    if constexpr (requires { view.m_Scroll; }) view.m_Scroll = &list;
    list.SetActive(true);
    // Without this link the view's empty-list message would be skipped silently.
    view.wipText = &storeui::Notice(b, root, "WipText");
    return root;
}

engine::GameObject& BuildPacksPanel(engine::TemplateBuilder& b) {
    return BuildListPanel<StorePackScrollView, GridStorePack>(b, "PacksScrollPanel", storeui::BuildPackCell);
}

engine::GameObject& BuildBoxesPanel(engine::TemplateBuilder& b) {
    return BuildListPanel<StoreBoxScrollView, GridStoreBox>(b, "BoxesScrollPanel", storeui::BuildBoxCell);
}

engine::GameObject& BuildVIPPanel(engine::TemplateBuilder& b) {
    return BuildListPanel<StoreVIPScrollView, GridStoreVip>(b, "VIPScrollPanel", storeui::BuildVIPCell);
}

}  // namespace

// The paths have to match the panel constants in BrandItem letter for letter, and registration has
// to come before a brand first opens its panel.
void RegisterStorePanelTemplates() {
    engine::Resources::RegisterTemplate("Prefabs/Store/PacksScrollPanel", BuildPacksPanel);
    engine::Resources::RegisterTemplate("Prefabs/Store/BoxesScrollPanel", BuildBoxesPanel);
    engine::Resources::RegisterTemplate("Prefabs/Store/VIPScrollPanel", BuildVIPPanel);
}

}  // namespace game
