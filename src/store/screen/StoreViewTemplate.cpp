/*
 * Builds the store screen's object tree and registers the builder as a template. BuildStoreView
 * makes the root with its StoreView, then the tab bar, then the content below it, and writes
 * references to the parts into the view's fields as it goes. The three brand carousels share one
 * cell template, kept under an inactive object. A tab turned on reports its index to
 * TabBarAnimationHandler, so the order of the labels, the tab lists and the marker's start
 * position have to agree.
 */
#include "src/core/chrome/TabBarAnimationHandler.h"
#include "src/core/navigation/ScreenId.h"
#include "src/store/brands/BrandItemsSelection.h"
#include "src/store/cells/StoreCellTemplates.h"
#include "src/store/cells/StoreGrids.h"
#include "src/store/brands/StorePanelTemplates.h"
#include "src/store/screen/StoreView.h"
#include "src/store/deals/StoreDealTemplates.h"
#include "src/ui/TabToggle.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <array>
#include <string>

// The store screen: the tab bar below the top bar, and the tabs' lists below it.
namespace game {

namespace {

// The position of a label is the index its tab passes to SelectTab, and also its place in both tab
// lists, so reordering the labels renumbers the tabs.
constexpr std::array<const char*, 5> TAB_LABELS = {"PACKS", "BOXES", "COINS", "VIP", "POWER UPS"};
// Five tabs of 216 make 1080, the width the carousel content also starts with. Another number of
// tabs needs a new centring in Tab and a new start for the marker.
constexpr float TAB_WIDTH = 216;
constexpr float TAB_HEIGHT = 120;
constexpr float CAROUSEL_HEIGHT = 220;
constexpr float MARKER_HEIGHT = 8;
constexpr float BAR_TOP = Theme::TopBarHeight + Theme::SpaceL;  // clear of the top bar and its shadow

// A tab of the bar: the raised face shows while it is on.
engine::Toggle& Tab(engine::TemplateBuilder& b, engine::GameObject& bar, int index) {
    // Measured from the bar's centre, with index 2 in the middle: index 0 gives 216 * (0 - 2) =
    // -432 and index 4 gives 432.
    const float x = TAB_WIDTH * (static_cast<float>(index) - 2);
    auto& toggle = b.Toggle(bar, std::string(TAB_LABELS[static_cast<std::size_t>(index)]) + "Tab",
                            TAB_LABELS[static_cast<std::size_t>(index)], engine::Centered(TAB_WIDTH, TAB_HEIGHT));
    toggle.gameObject().transform().SetAnchoredPosition({x, 0});
    style::TabToggleLook(toggle);
    return toggle;
}

// A brand carousel: the marks of its bands and the controller on its content.
StoreBrandScrollView& BrandList(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                                engine::GameObject& cell) {
    auto& scroll = b.ScrollList(parent, name, engine::TopBand(CAROUSEL_HEIGHT), false);
    scroll.movementType = engine::ScrollRect::MovementType::Elastic;
    auto& list = scroll.gameObject();
    list.GetComponent<engine::Image>();
    scroll.viewport->gameObject().SetName("ViewPort");
    auto& content = scroll.content->gameObject();
    // Held at the left edge over the full height with the pivot on that edge, so a change from the
    // starting width of 1080 extends the content to the right.
    engine::ApplyLayout(content.transform(), engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1080, 0}));
    auto& view = list.AddComponent<StoreBrandScrollView>();
    auto& grid = list.AddComponent<GridStoreBrand>();
    // The grid and the view point at each other, so both components are added before either
    // reference is set.
    grid.adataObject = &view;
    grid.cellPrefab = &cell;
    grid.scroll = &scroll;
    grid.cellWidth = storeui::BRAND_CELL_WIDTH;
    view.grid = &grid;
    auto& carousel = content.AddComponent<BrandItemsSelection>();
    carousel.m_Scroll = &scroll;
    // The four side marks lie at odd multiples of half a cell. With a cell 300 wide they would be
    // at -450, -150, 150 and 450: the edges of the middle cell and the outer edges of its
    // neighbours.
    const float half = storeui::BRAND_CELL_WIDTH / 2.0f;
    // The marks have no size, as only their positions count. They hang on the list and not on its
    // content, so they stay in place while the content scrolls.
    carousel.m_MidPosition = &b.Panel(list, "MidPosition", engine::Centered(0, 0));
    carousel.m_LeftPosition = &b.Panel(list, "LeftPosition", engine::Centered(0, 0));
    carousel.m_LeftPosition->transform().SetAnchoredPosition({-half, 0});
    carousel.m_RightPosition = &b.Panel(list, "RightPosition", engine::Centered(0, 0));
    carousel.m_RightPosition->transform().SetAnchoredPosition({half, 0});
    carousel.m_SecondLeftPosition = &b.Panel(list, "SecondLeftPosition", engine::Centered(0, 0));
    carousel.m_SecondLeftPosition->transform().SetAnchoredPosition({-3 * half, 0});
    carousel.m_SecondRightPosition = &b.Panel(list, "SecondRightPosition", engine::Centered(0, 0));
    carousel.m_SecondRightPosition->transform().SetAnchoredPosition({3 * half, 0});
    view.noDataText = &storeui::Notice(b, list, "NoDataText");
    return view;
}

engine::GameObject& BuildStoreView(engine::TemplateBuilder& b) {
    auto& root = b.Panel("StorePanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetGradient(engine::Gradient::Vertical(Theme::Surface, Theme::Background));
    auto& view = root.AddComponent<StoreView>();
    view.viewName = "StorePanel";

    // Stretched across the root's width, so the 0 in the size adds nothing to it; the offset of
    // -BAR_TOP moves the bar down from the top edge.
    auto& bar = b.Image(root, "TabBar", Theme::Surface, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -BAR_TOP}, {0, TAB_HEIGHT}))
                    .gameObject();
    auto& group = bar.AddComponent<engine::ToggleGroup>();
    auto& tabs = bar.AddComponent<TabBarAnimationHandler>();
    view.tabBarAnimationHandler = &tabs;
    for (int i = 0; i < static_cast<int>(TAB_LABELS.size()); ++i) {
        engine::Toggle& tab = Tab(b, bar, i);
        tab.SetGroup(&group);
        // Only the first tab starts on, and it is set without notice so that no selection runs
        // while the screen is still being built.
        tab.SetIsOnWithoutNotify(i == 0);
        view.allTabs.emplace_back(&tab);
        tabs.tabs.emplace_back(&tab);
        // The listener keeps a Ref instead of the raw pointer and skips the call once the handler
        // is gone.
        const engine::Ref<TabBarAnimationHandler> handler(&tabs);
        tab.onValueChanged.Add([handler, i](bool on) {
            // A change to off is ignored, so the tab being left does not select itself again.
            if (on && handler) handler->SelectTab(i);
        });
    }
    // Starts at -2 * 216 = -432, the same centre that Tab gives index 0, so the marker matches the
    // tab that is on.
    auto& marker = b.Image(bar, "TabSelection", Theme::Primary,
                           engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-2 * TAB_WIDTH, 0}, {TAB_WIDTH, MARKER_HEIGHT}));
    view.tabSelectionTrans = &marker.gameObject();

    // The top inset adds up the bar's offset, its height of 120 and a small gap, so the lists
    // begin below the tabs.
    auto& content = b.Panel(root, "Content", storeui::Inset(BAR_TOP + TAB_HEIGHT + Theme::SpaceS, Theme::BottomBarHeight));
    view.contentPanel = &content;
    auto& templates = b.Object(content, "Templates");
    // Inactive, so the cell templates built under it stay hidden while the grids refer to them as
    // prefabs.
    templates.SetActive(false);
    auto& brandCell = storeui::BuildBrandCell(b, templates);
    view.packsTableView = &BrandList(b, content, "PacksBrandList", brandCell);
    view.boxesTableView = &BrandList(b, content, "BoxesBrandList", brandCell);
    view.vipTableView = &BrandList(b, content, "VIPBrandList", brandCell);
    // The three carousels occupy the same band, so two of them start inactive; the packs stay on
    // to match the first tab.
    view.boxesTableView->gameObject().SetActive(false);
    view.vipTableView->gameObject().SetActive(false);
    // Begins below the carousel's band plus a gap, so the two do not overlap.
    view._packsList = &b.Panel(content, "PacksList", engine::BelowTop(CAROUSEL_HEIGHT + Theme::SpaceS));

    auto& coinsArea = b.Panel(content, "CoinsArea", engine::Stretch());
    auto& coinCell = storeui::BuildCoinsCell(b, templates);
    auto& coinList = storeui::BuildGrid(b, coinsArea, "CoinsList", storeui::Columns(), coinCell, storeui::COIN_CELL_HEIGHT);
    auto& coins = coinList.AddComponent<StoreCoinsScrollView>();
    auto& coinGrid = coinList.AddComponent<GridStoreCoins>();
    coinGrid.adataObject = &coins;
    coins.grid = &coinGrid;
    view.coinsTableView = &coins;
    view.wipText = &storeui::Notice(b, coinsArea, "WipText");

    auto& deals = b.Panel(content, "PowerUps", engine::Stretch());
    auto& dealsTitle = b.Text(deals, "TitleText", "POWER UPS", engine::TopBand(120));
    style::Label(dealsTitle, FontRole::Heading);
    BuildDealsPanel(b, deals);
    // Starts inactive because the panel stretches over the whole content area, where the packs
    // come first.
    deals.SetActive(false);
    view.powerScrollView = &deals;
    return root;
}

}  // namespace

void RegisterStoreViewTemplate() {
    // Hands over the builder itself, so nothing is built here. The key is VIEWS_PATH followed by
    // the same name the view carries in viewName.
    engine::Resources::RegisterTemplate(std::string(VIEWS_PATH) + "StorePanel", BuildStoreView);
}

}  // namespace game
