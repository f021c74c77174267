// The card lists' templates: the sub-collection card panel with its three tabs and its list
// mode, the starred lists, and the year label of the all-cards list.
#include "src/collection/album/AlbumTemplates.h"
#include "src/collection/lists/AllCardsYearsScroll.h"
#include "src/collection/lists/BookmarkView.h"
#include "src/collection/lists/CardViewPanel.h"
#include "src/collection/lists/GridExample.h"
#include "src/collection/lists/ListDragWatch.h"
#include "src/collection/cards/SmallCardCell.h"
#include "src/collection/lists/SmallCardView.h"
#include "src/collection/lists/SmallHaveCardView.h"
#include "src/collection/lists/StarredCardsTableView.h"
#include "src/collection/lists/StarredPanel.h"
#include "src/ui/IntKeyedPooler.h"
#include "src/ui/TabToggle.h"
#include "src/ui/TableView.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>
#include <vector>

namespace game {

namespace {

constexpr int CELL_W = 310;
// Three tiles of 310 take 930, which fits the 940 wide viewport of the tab views.
constexpr int CELL_H = 430;
constexpr float CARD_LIST_TAB_W = 320;
constexpr float TABS_TOP = 190;
constexpr float LISTS_TOP = 440;  // below the tab bar and the names

// A strip across the full width of its parent, hung from the top edge. top counts downwards, so a
// negative value lifts the strip above the parent, as the names in CardTab need.
engine::Layout CardListBand(float top, float height) { return engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {0, height}); }

// A virtualised grid of card tiles, three a row, under parent; only the rows in view hold tiles.
template <typename Grid>
Grid& CardGrid(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& poolKey) {
    auto& templates = b.Object(parent, "Templates");
    // The holder stays inactive, so the tile in it is never seen and serves only as the prefab the
    // pooler copies from.
    templates.SetActive(false);
    engine::GameObject* tile = engine::Resources::Instantiate(SmallCardCell::TEMPLATE_PATH, &templates);
    auto& scroll = b.ScrollList(parent, "Grid", engine::Stretch());
    auto& list = scroll.gameObject();
    // The list is switched off while its parts are added and filled. Otherwise the pooler, the
    // table and the grid could start before the key, prefab, column count and scroll rect are set.
    list.SetActive(false);
    auto& pooler = list.AddComponent<IntKeyedPooler>();
    pooler.key = poolKey;
    pooler.prefab = tile;
    auto& table = list.AddComponent<TableView>();
    table.fixedCol = 3;
    table.cellWidth = CELL_W;
    table.cellHeight = CELL_H;
    auto& grid = list.AddComponent<Grid>();
    grid.scrollRect = &scroll;
    // CardTabView::Awake looks for this component on the grid's own object. Without it a pull down
    // would no longer show the search field.
    list.AddComponent<ListDragWatch>();
    list.SetActive(true);
    return grid;
}

engine::InputField& SearchField(engine::TemplateBuilder& b, engine::GameObject& parent, const engine::Layout& at) {
    auto& field = b.InputField(parent, "SearchInputField", "SEARCH CARDS", at);
    StyleSearchField(field);
    // Starts hidden, in step with the viewport, which the builders place at its no-search layout.
    field.gameObject().SetActive(false);
    return field;
}

engine::Text& NoData(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& label = style::PassiveTextLabel(b, parent, "NoDataObject", "NO CARDS AVAILABLE", FontRole::Heading, engine::Centered(900, 200));
    label.SetColor(Theme::TextMuted);
    // Hidden until a view finds that it has no rows; the views switch the object, not the text.
    label.gameObject().SetActive(false);
    return label;
}

engine::RectTransform& Viewport(engine::TemplateBuilder& b, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size) {
    // Anchors and pivot all sit in the middle, so the position and size given here mean the same
    // as those CardTabView::UpdateSearchStatus sets later.
    auto& viewport = b.Panel(parent, "Viewport", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size));
    return viewport.transform();
}

// One tab of the card panel: the names above it, the search field, the grid of the tab's rows.
// The view places its viewport at its two layouts, measured from the middle of the tab's area.
template <typename View>
View& CardTab(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, int table) {
    // The tab starts 440 - 190 = 250 below the top of the tab panel. The names hang above it: a
    // top of -120 puts the collection name at 130, just under the 120 high tab bar, and -55 puts
    // the second name at 195.
    auto& root = b.Panel(parent, name, engine::BelowTop(LISTS_TOP - TABS_TOP));
    // Must come before AddComponent. The view's Awake reads tableView and searchInputField, which
    // are filled only further down, so it must not run until the tab is first shown.
    root.SetActive(false);
    auto& view = root.AddComponent<View>();
    view.m_CollectionName = &style::PassiveTextLabel(b, root, "CollectionName", "COLLECTION", FontRole::Heading, CardListBand(-120, 70));
    view.m_SubCollectionName = &style::PassiveTextLabel(b, root, "SubCollectionName", "", FontRole::Caption, CardListBand(-55, 50));
    view.m_SubCollectionName->SetColor(Theme::TextMuted);
    view.searchInputField = &SearchField(b, root, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {900, 88}));
    // The layout values come from the view itself, so the template and UpdateSearchStatus cannot
    // drift apart.
    view.viewport = &Viewport(b, root, view.onNoSearchViewportPosition, view.onNoSearchViewportSize);
    view.tableView = &CardGrid<GridExample>(b, view.viewport->gameObject(), std::string("CardTile") + name);
    // Tells the grid which rows it stands for, in the numbering of CardPanelPaging::Table.
    view.tableView->table = table;
    view.noDataText = &NoData(b, root);
    view.noDataObject = &view.noDataText->gameObject();
    view.content = &view.tableView->gameObject();
    return view;
}

// Builds the three tabs and the marker beneath them. The toggles share one group, and each passes
// its index to SelectTab when it is switched on.
void CardTabBar(engine::TemplateBuilder& b, engine::GameObject& parent, CardViewPanel& panel) {
    auto& bar = b.Image(parent, "TabBar", Theme::Surface, CardListBand(0, 120));
    auto& group = bar.gameObject().AddComponent<engine::ToggleGroup>();
    auto& marker = b.Image(bar.gameObject(), "TabSelection", Theme::Primary,
                           engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {CARD_LIST_TAB_W - 40, 10}));
    marker.SetCornerRadius(Theme::RadiusPill);
    // The marker is only drawn; it must not catch taps meant for the toggle behind it.
    marker.SetRaycastTarget(false);
    panel.tabSelectionTrans = &marker.transform();
    // The order has to follow CardPanelPaging::Table, because i serves as the tab index everywhere
    // below: ALL 0, HAVE 1, NEED 2.
    const char* names[] = {"ALL", "HAVE", "NEED"};
    for (int i = 0; i < 3; ++i) {
        auto& toggle = style::TabToggle(b, bar.gameObject(), std::string("Tab") + names[i],
                                        engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {CARD_LIST_TAB_W * static_cast<float>(i - 1), 6}, {CARD_LIST_TAB_W, 108}), group);
        auto& tab = toggle.gameObject();
        style::PassiveTextLabel(b, tab, "Label", names[i], FontRole::Heading, engine::Stretch());
        // A change of tab also reports the toggle that goes off, so only the one going on selects.
        // The reference is tested because the toggle may outlive the panel.
        toggle.onValueChanged.Add([ref = engine::Ref(&panel), i](bool on) { if (ref && on) ref->SelectTab(i); });
        panel.allTabs[i] = &toggle;
    }
}

// The all-cards list: the year bar, the search field and the grid.
BookmarkView& AllCardsList(engine::TemplateBuilder& b, engine::GameObject& parent) {
    // Starts at 190 + 130 = 320, the same height as the starred panel, which leaves the space
    // above it uncovered.
    auto& area = b.Panel(parent, "AllCardTableView", engine::BelowTop(TABS_TOP + 130));
    area.AddComponent<engine::Image>().SetColor(Theme::Background);
    // Everything below is built under an inactive parent, so BookmarkView and the year scroll do
    // not start before their references are set.
    area.SetActive(false);
    auto& yearBar = b.Image(area, "YearBar", Theme::Background, CardListBand(0, 110));
    // The bar has its own switch, apart from the list: the view receives it as yearScrollObject
    // further down.
    yearBar.gameObject().SetActive(false);
    auto& scroll = b.ScrollList(yearBar.gameObject(), "AllCardsYearsScroll", engine::Stretch(), false);
    auto& row = scroll.content->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // The row places the labels but leaves their size alone, so each keeps the width set in
    // BuildAllCardsYearCell.
    row.SetChildControl(false, false);
    // The empty 340 at both ends lets the first and the last label scroll in from the edge of the
    // bar.
    row.SetPadding({340, 340, 0, 0});
    // The content grows in width with the number of labels, which is what gives the scroll its
    // range. Its height is left to the layout.
    scroll.content->gameObject().AddComponent<engine::ContentSizeFitter>().SetFit(
        engine::ContentSizeFitter::FitMode::PreferredSize, engine::ContentSizeFitter::FitMode::Unconstrained);
    auto& years = scroll.gameObject().AddComponent<AllCardsYearsScroll>();
    years.scrollRect = &scroll;
    years.contentRect = scroll.content.get();
    LayOutYearBar(b, scroll, yearBar.gameObject(), years.bands);

    // Leaves out the top 110, exactly the height of the year bar.
    auto& list = b.Panel(area, "Panel", engine::BelowTop(110));
    auto& view = list.AddComponent<BookmarkView>();
    view.m_AlbumYearScroll = &years;
    view.yearScrollObject = &yearBar.gameObject();
    view.searchInputField = &SearchField(b, list, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {900, 88}));
    view.viewport = &Viewport(b, list, view.onNoSearchViewportPosition, view.onNoSearchViewportSize);
    // The same grid builder as the tabs use, but with the table type made for this view, so its
    // paging and rows are separate from CardPanelPaging's tabs.
    view.tableView = &CardGrid<CollectionBookMarkTable>(b, view.viewport->gameObject(), "CardTileAllCards");
    view.noDataText = &NoData(b, list);
    view.noDataObject = &view.noDataText->gameObject();
    view.content = &view.tableView->gameObject();
    return view;
}

// Puts the two modes side by side under one root: the tab panel with its three tabs, and the
// all-cards list. Both start inactive, and CardViewPanel holds a reference to each so that it can
// show the one it needs.
engine::GameObject& BuildCardsViewPanel(engine::TemplateBuilder& b) {
    // No backdrop of its own: in list mode the album's tab bar above the list stays in reach.
    auto& root = b.Panel("CardsViewPanel", engine::Stretch());
    auto& panel = root.AddComponent<CardViewPanel>();
    panel.viewName = "CardsViewPanel";
    auto& tabs = b.Panel(root, "TabPanel", engine::BelowTop(TABS_TOP));
    tabs.AddComponent<engine::Image>().SetColor(Theme::Background);
    tabs.SetActive(false);
    panel.tabPanel = &tabs;
    CardTabBar(b, tabs, panel);
    panel.allCardsTableViewPanel = &CardTab<SmallCardView>(b, tabs, "AllCards", CardPanelPaging::ALL);
    // HAVE alone has a view type of its own; ALL and NEED share SmallCardView and differ in the
    // table number.
    panel.haveCardsTableViewPanel = &CardTab<SmallHaveCardView>(b, tabs, "HaveCards", CardPanelPaging::HAVE);
    panel.needCardTableViewPanel = &CardTab<SmallCardView>(b, tabs, "NeedCards", CardPanelPaging::NEED);
    auto& list = AllCardsList(b, root);
    // The parent is the whole area with the year bar in it, not just the "Panel" that carries the
    // view. Switching only the latter would leave the bar and the background behind.
    panel.bookmarkPanel = list.gameObject().parent();
    return root;
}

// Like CardTab, but without names above the grid and with a message of its own for the empty list.
// The root is switched off before the view is added, for the same reason as there.
StarredCardsTableView& StarredTab(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, int type,
                                  const char* empty) {
    auto& root = b.Panel(parent, name, engine::BelowTop(130));
    root.SetActive(false);
    auto& view = root.AddComponent<StarredCardsTableView>();
    // One view class serves both lists; this value tells them apart.
    view.starredType = type;
    view.searchInputField = &SearchField(b, root, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {900, 88}));
    view.viewport = &Viewport(b, root, view.onNoSearchViewportPosition, view.onNoSearchViewportSize);
    view.tableView = &CardGrid<StarredTable>(b, view.viewport->gameObject(), std::string("CardTile") + name);
    engine::Text& text = NoData(b, root);
    // Replaces the general text that NoData puts in.
    text.SetText(empty);
    view.noDataObject = &text.gameObject();
    view.content = &view.tableView->gameObject();
    return view;
}

engine::GameObject& BuildStarredPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("StarredPanel", engine::BelowTop(TABS_TOP + 130));
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    auto& panel = root.AddComponent<StarredPanel>();
    auto& bar = b.Image(root, "TabBar", Theme::Surface, CardListBand(0, 110));
    auto& group = bar.gameObject().AddComponent<engine::ToggleGroup>();
    auto& marker = b.Image(bar.gameObject(), "TabSelection", Theme::Primary,
                           engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-StarredPanel::TAB_X, 0}, {300, 10}));
    marker.SetCornerRadius(Theme::RadiusPill);
    marker.SetRaycastTarget(false);
    panel.tabSelectionTrans = &marker.transform();
    const char* names[] = {"WISH LIST", "KEPT SAFE"};
    // Index 0 is the wish list on the left and 1 the kept cards on the right. Names, positions and
    // allTabs depend on that order, so a change has to be made in all of them.
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -StarredPanel::TAB_X : StarredPanel::TAB_X;
        auto& toggle = style::TabToggle(b, bar.gameObject(), std::string("Tab") + std::to_string(i),
                                        engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 6}, {340, 98}), group);
        auto& tab = toggle.gameObject();
        style::PassiveTextLabel(b, tab, "Label", names[i], FontRole::Heading, engine::Stretch());
        toggle.onValueChanged.Add([ref = engine::Ref(&panel), i](bool on) { if (ref && on) ref->SelectTab(i); });
        panel.allTabs[i] = &toggle;
    }
    panel.wishlistCardsTableViewPanel =
        &StarredTab(b, root, "WishlistCards", StarredCardsTableView::WISH_LIST, "NO CARDS ON YOUR WISH LIST YET");
    panel.keepsafeCardsTableViewPanel =
        &StarredTab(b, root, "KeepsafeCards", StarredCardsTableView::KEEP_SAFE, "NO CARDS KEPT SAFE YET");
    return root;
}

engine::GameObject& BuildAllCardsYearCell(engine::TemplateBuilder& b) {
    // The cell is CELL_STEP wide and the row sets no spacing, so neighbouring labels stand one
    // step apart.
    auto& cell = b.Panel("AllCardsYearCell", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {AllCardsYearsScroll::CELL_STEP, 100}));
    auto& year = cell.AddComponent<AllCardsYearCell>();
    year.label = &YearCellFace(b, year);
    return cell;
}

}  // namespace

// Hands over builder functions by path. This has to run before one of these paths is instantiated.
// CardGrid instantiates the SmallCardCell template while it builds, so that one must be available
// by then too.
void RegisterCardListTemplates() {
    engine::Resources::RegisterTemplate(CardViewPanel::TEMPLATE_PATH, BuildCardsViewPanel);
    engine::Resources::RegisterTemplate(StarredPanel::TEMPLATE_PATH, BuildStarredPanel);
    engine::Resources::RegisterTemplate(AllCardsYearsScroll::TEMPLATE_PATH, BuildAllCardsYearCell);
}

}  // namespace game
