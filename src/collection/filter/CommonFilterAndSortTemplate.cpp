/*
 * Builds the panel's object tree in code and registers the builder under TEMPLATE_PATH. Helpers
 * make the row lists, rows, tabs and ALL buttons; the main builder places them and stores
 * references to the parts in the CommonFilterAndSort on the root, which the panel's methods later
 * show, hide and recolour. Clicks run the other way: each handler holds a reference to the panel,
 * tests it and calls a public method. Sections, lists and marks that depend on state start hidden.
 */
#include "src/collection/filter/CommonFilterAndSort.h"

#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>
#include <utility>

namespace game {

namespace {

// The same number as OPEN_RISE, and the two must change together. The root hangs from its top
// edge, so a panel resting at y 0 is lifted by exactly its height and then stands on the bottom
// edge of its parent.
constexpr float PANEL_HEIGHT = 1282;
// With the spacing, rows repeat every 116 units: ten rows need 10 * 104 + 9 * 12 = 1148.
constexpr float ROW_HEIGHT = 104;
constexpr float ROW_SPACING = 12;
constexpr float TITLE_BAND_HEIGHT = 110;

using engine::Anchored;
using Ref = engine::Ref<CommonFilterAndSort>;

// A tick glyph at the right of a row, hidden until the row is chosen.
engine::GameObject& Tick(engine::TemplateBuilder& b, engine::GameObject& row, const std::string& name,
                         const char* glyph) {
    // Hung from the right edge: 72 wide and 24 in, the glyph covers 96 to 24 units from that edge.
    // SortCell relies on this when it places its arrows.
    auto& tick = b.Text(row, name, glyph, Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {72, 72}));
    Theme::Apply(tick, FontRole::Icon);
    tick.SetColor(Theme::Primary);
    tick.gameObject().SetActive(false);
    return tick.gameObject();
}

// A list of rows: its content holds the row template as child 0.
engine::GameObject& RowList(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                            const engine::Layout& layout) {
    // Nothing else may be added to the returned content ahead of the template, because the panel
    // turns a row's sibling index into a data index by subtracting one.
    auto& list = b.ScrollList(parent, name, layout);
    engine::GameObject& content = list.content->gameObject();
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(ROW_SPACING);
    // The content grows with its rows; at its built height of 0 the rows would have none.
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::Unconstrained,
                                                             engine::ContentSizeFitter::FitMode::PreferredSize);
    return content;
}

// A pooled row; label stands until the row's item is filled in.
CommonFilterItem& FilterCell(engine::TemplateBuilder& b, engine::GameObject& content, const std::string& name,
                             const std::string& label = "ALL") {
    auto& button = b.Button(content, name, label, Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, ROW_HEIGHT}));
    style::SecondaryButton(button);
    // The column sizes rows by their preferred height, so the button's own height is repeated
    // here.
    button.gameObject().AddComponent<engine::LayoutElement>().SetPreferredSize(-1, ROW_HEIGHT);
    auto& item = button.gameObject().AddComponent<CommonFilterItem>();
    item.button = engine::Ref<engine::Button>(&button);
    // The label is fetched before Tick adds another text to the row, so the search cannot return
    // the tick.
    item.itemText = engine::Ref<engine::Text>(button.gameObject().GetComponentInChildren<engine::Text>(true));
    item.selectObject = engine::Ref<engine::GameObject>(&Tick(b, button.gameObject(), "Tick", icon::Check));
    // CommonFilterItem::SetView puts these on the label: the first when the row is chosen, the
    // second otherwise.
    item.selectColor = Theme::Primary;
    item.unselectColor = Theme::Text;
    return item;
}

CommonFilterSortItem& SortCell(engine::TemplateBuilder& b, engine::GameObject& content) {
    auto& button = b.Button(content, "SortCell", "SORT", Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, ROW_HEIGHT}));
    style::SecondaryButton(button);
    button.gameObject().AddComponent<engine::LayoutElement>().SetPreferredSize(-1, ROW_HEIGHT);
    auto& item = button.gameObject().AddComponent<CommonFilterSortItem>();
    item.button = engine::Ref<engine::Button>(&button);
    item.itemText = engine::Ref<engine::Text>(button.gameObject().GetComponentInChildren<engine::Text>(true));
    item.selectObject = engine::Ref<engine::GameObject>(&Tick(b, button.gameObject(), "Tick", icon::Check));
    item.upSelectObject = engine::Ref<engine::GameObject>(&Tick(b, button.gameObject(), "Up", "\xe2\x96\xb2"));
    item.downSelectObject = engine::Ref<engine::GameObject>(&Tick(b, button.gameObject(), "Down", "\xe2\x96\xbc"));
    // Both arrows share one place, as at most one shows at a time. The tick ends 96 units from the
    // right edge and the arrow starts at 110, which leaves a gap of 14.
    item.upSelectObject->transform().SetAnchoredPosition({-110, 0});
    item.downSelectObject->transform().SetAnchoredPosition({-110, 0});
    return item;
}

// A tab switch of the FILTER section: its label and the image that shows it is chosen.
engine::GameObject& Tab(engine::TemplateBuilder& b, engine::GameObject& tabs, CommonFilterAndSort& panel, int index,
                        const std::string& label, float x) {
    auto& button = b.Button(tabs, label, label, Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {196, 88}));
    style::SecondaryButton(button);
    button.onClick.Add([self = Ref(&panel), index] { if (self) self->SelectFilter(index); });
    // The index ties three things together: the tab image, the list in tabLists and the argument
    // of SelectFilter. It must stay within 0 to 4, the size of both arrays.
    panel.tabImages[static_cast<std::size_t>(index)] = engine::Ref<engine::Image>(button.gameObject().GetComponent<engine::Image>());
    return button.gameObject();
}

engine::GameObject& SelectAllButton(engine::TemplateBuilder& b, engine::GameObject& list, CommonFilterAndSort& panel,
                                    int type, engine::Ref<engine::GameObject>& mark) {
    // The button's bottom edge sits 8 above the list's top edge, so it covers 8 to 88 units above
    // the list, in the strip left free under the tabs.
    auto& all = b.Button(list, "SelectAllButton", "ALL", Anchored({1, 1}, {1, 1}, {1, 0}, {0, 8}, {200, 80}));
    style::SecondaryButton(all);
    all.onClick.Add([self = Ref(&panel), type] { if (self) self->SelectAll(type); });
    // The caller's reference receives the tick, not the button, so hiding it later leaves the ALL
    // button itself in place.
    mark = engine::Ref<engine::GameObject>(&Tick(b, all.gameObject(), "AllMark", icon::Check));
    return all.gameObject();
}

engine::GameObject& BuildCommonFiltersPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("CommonFiltersPanel", Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 0}, {1080, PANEL_HEIGHT}));
    // Added before the other parts, since the helpers write into it and the click handlers need a
    // reference to it.
    auto& panel = root.AddComponent<CommonFilterAndSort>();
    // The same words in the same order as the three status rows built further down; keep them in
    // step.
    panel.tradeTitles = {"ACTIVE", "COMPLETED", "REJECTED"};
    const Ref self(&panel);

    // Anchored to the panel's top edge and growing upward, it covers the 1920 units above the
    // panel and not the panel itself.
    auto& blocker = b.Image(root, "TouchStopper", Theme::Overlay, Anchored({0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 1920}));
    panel.touchStoppingObject = engine::Ref<engine::GameObject>(&blocker.gameObject());
    blocker.gameObject().SetActive(false);
    auto& bg = b.Image(root, "BG", Theme::Surface, engine::Stretch());
    style::Panel(bg);
    panel.m_BG = engine::Ref<engine::GameObject>(&bg.gameObject());
    // The title keeps a band of its own: the backdrop goes with the lists when they close. A tap
    // on the band opens or closes the panel, as its toggle does.
    auto& band = b.Image(root, "TitleBand", Theme::Surface, engine::TopBand(TITLE_BAND_HEIGHT));
    band.SetCornerRadius(Theme::RadiusLarge);
    // A plain image takes no clicks, so the band gets a button component of its own.
    auto& bandTap = band.gameObject().AddComponent<engine::Button>();
    bandTap.onClick.Add([self] { if (self) self->MoveFilter(); });
    auto& title = b.Text(band.gameObject(), "TitleText", "FILTER & SORT", engine::Stretch());
    style::Label(title, FontRole::Heading);
    panel.filterText = engine::Ref<engine::Text>(&title);
    auto& toggle = b.Button(root, "ToggleButton", icon::ExpandLess, Anchored({1, 1}, {1, 1}, {1, 1}, {-24, -12}, {88, 88}));
    style::IconButton(toggle, icon::ExpandLess);
    toggle.onClick.Add([self] { if (self) self->MoveFilter(); });
    // MarkParked rewrites this text on opening and closing; the glyph set above is the closed one.
    panel.toggleGlyph = engine::Ref<engine::Text>(toggle.gameObject().GetComponentInChildren<engine::Text>(true));

    // Covers 120 to 216 below the top: 10 under the title band and 20 above the sections, which
    // start at 236. The -48 narrows it to 1032 units.
    auto& switches = b.Panel(root, "Switches", Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -120}, {-48, 96}));
    // Each switch takes half of the 1032 units less 12, so both are 504 wide with 12 between them.
    auto& filterSwitch = b.Button(switches, "FilterButton", "FILTER", Anchored({0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {-12, 0}));
    style::SecondaryButton(filterSwitch);
    filterSwitch.onClick.Add([self] { if (self) self->FilterButtonAction(); });
    panel.filterButtonImage = engine::Ref<engine::Image>(filterSwitch.gameObject().GetComponent<engine::Image>());
    auto& sortSwitch = b.Button(switches, "SortButton", "SORT", Anchored({0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-12, 0}));
    style::SecondaryButton(sortSwitch);
    sortSwitch.onClick.Add([self] { if (self) self->SortButtonAction(); });
    panel.sortButtonImage = engine::Ref<engine::Image>(sortSwitch.gameObject().GetComponent<engine::Image>());
    // Over the two switches and their shadows.
    const float shadowRoom = 2 * (Theme::ShadowBlur + Theme::ShadowDrop);
    // The extra size is split between opposite sides, hence the factor 2. With a blur of 10 and a
    // drop of 4 it adds 14 to each side, and the shift down makes that 10 above and 18 below.
    auto& filterOnly = b.Image(switches, "FilterOnly", Theme::Surface,
                               Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -Theme::ShadowDrop}, {shadowRoom, shadowRoom}));
    auto& filterOnlyText = b.Text(filterOnly.gameObject(), "Text", "FILTER", engine::Stretch());
    style::Label(filterOnlyText, FontRole::Button);
    filterOnlyText.SetColor(Theme::Text);
    panel.filterOnlyObject = engine::Ref<engine::GameObject>(&filterOnly.gameObject());
    filterOnly.gameObject().SetActive(false);

    // Shared by the filter, sort and trade status sections, so switching does not move the frame.
    // It starts 236 below the top and is 1282 - 420 = 862 high, which leaves 184 at the bottom for
    // the buttons.
    const engine::Layout body = Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -236}, {-48, -420});
    auto& filters = b.Panel(root, "FilterSection", body);
    panel.m_FilterPanel = engine::Ref<engine::GameObject>(&filters);
    auto& tabs = b.Panel(filters, "Tabs", engine::TopBand(96));
    // Tabs are 196 wide and start every 206, a gap of 10. The last ends at 824 + 196 = 1020,
    // inside the 1032 available; a sixth would not fit.
    panel.teamPanel = engine::Ref<engine::GameObject>(&Tab(b, tabs, panel, 0, "TEAMS", 0));
    panel.collectionPanel = engine::Ref<engine::GameObject>(&Tab(b, tabs, panel, 1, "ALBUMS", 206));
    panel.subCollectionPanel = engine::Ref<engine::GameObject>(&Tab(b, tabs, panel, 2, "SETS", 412));
    panel.positionPanel = engine::Ref<engine::GameObject>(&Tab(b, tabs, panel, 3, "POSITIONS", 618));
    panel.lockPanel = engine::Ref<engine::GameObject>(&Tab(b, tabs, panel, 4, "LOCKED", 824));
    // Stretched over the same strip as the five tabs, so it is meant to take their place, not to
    // stand beside them.
    auto& trade = b.Text(tabs, "TradeTab", "TRADE STATUS", engine::Stretch());
    style::Label(trade, FontRole::Heading);
    panel.tradePanel = engine::Ref<engine::GameObject>(&trade.gameObject());

    // Beside the lists' ALL buttons, under the tabs.
    auto& note = b.Text(filters, "SelectionNote", "", Anchored({0, 1}, {1, 1}, {0, 1}, {0, -100}, {-220, 92}));
    // The note spans 100 to 192 below the section's top and stops 220 short of the right side,
    // which clears the 200 wide ALL button.
    style::Label(note, FontRole::Caption);
    note.SetAlignment(engine::TextAnchor::MiddleLeft);
    note.SetColor(Theme::Accent);
    panel.selectionNote = engine::Ref<engine::Text>(&note);
    note.gameObject().SetActive(false);

    // The 200 units above the lists hold the tabs, 96 high, and below them the ALL button and the
    // note.
    const engine::Layout listArea = engine::BelowTop(200);
    // The order must match the tab indices: SETS is tab 2 and shows SubCollectionList.
    const char* listNames[] = {"TeamList", "CollectionList", "SubCollectionList", "PositionList", "LockList"};
    for (std::size_t i = 0; i < panel.tabLists.size(); ++i) {
        auto& list = b.Panel(filters, listNames[i], listArea);
        panel.tabLists[i] = engine::Ref<engine::GameObject>(&list);
        list.SetActive(false);
    }
    auto& teams = RowList(b, *panel.tabLists[0], "Rows", engine::Stretch());
    panel.teamCellItem = engine::Ref<CommonFilterItem>(&FilterCell(b, teams, "TeamCell"));
    SelectAllButton(b, *panel.tabLists[0], panel, TEAM_ITEM, panel.teamSelectAllObject);
    // Albums and their collections share tab 1, split at 35 percent. Each side gives up 12 at the
    // split, so the lists stand 24 apart. This tab has no ALL button.
    auto& albumRows = RowList(b, *panel.tabLists[1], "AlbumRows", Anchored({0, 0}, {0.35f, 1}, {0, 0.5f}, {}, {-12, 0}));
    panel.albumCellItem = engine::Ref<CommonFilterItem>(&FilterCell(b, albumRows, "AlbumCell"));
    auto& collectionRows =
        RowList(b, *panel.tabLists[1], "CollectionRows", Anchored({0.35f, 0}, {1, 1}, {1, 0.5f}, {}, {-12, 0}));
    panel.collectionCellItem = engine::Ref<CommonFilterItem>(&FilterCell(b, collectionRows, "CollectionCell"));
    auto& groups = RowList(b, *panel.tabLists[2], "Rows", engine::Stretch());
    panel.subCollectionCellItem = engine::Ref<CommonFilterItem>(&FilterCell(b, groups, "SubCollectionCell"));
    SelectAllButton(b, *panel.tabLists[2], panel, SUB_COLLECTION_ITEM, panel.subCollectionSelectAllObject);
    auto& positions = RowList(b, *panel.tabLists[3], "Rows", engine::Stretch());
    panel.positionCellItem = engine::Ref<CommonFilterItem>(&FilterCell(b, positions, "PositionCell"));
    SelectAllButton(b, *panel.tabLists[3], panel, POSITION_ITEM, panel.positionSelectAllObject);
    auto& locks = RowList(b, *panel.tabLists[4], "Rows", engine::Stretch());
    panel.lockCellItem = engine::Ref<CommonFilterItem>(&FilterCell(b, locks, "LockCell"));
    SelectAllButton(b, *panel.tabLists[4], panel, LOCK_ITEM, panel.lockCardAllObject);

    auto& sorts = b.Panel(root, "SortSection", body);
    panel.sortSelectionPanel = engine::Ref<engine::GameObject>(&sorts);
    panel.sortCellItem = engine::Ref<CommonFilterSortItem>(&SortCell(b, RowList(b, sorts, "Rows", engine::Stretch())));
    sorts.SetActive(false);

    auto& tradeStatus = b.Panel(root, "TradeStatus", body);
    panel.tradeStatusPanel = engine::Ref<engine::GameObject>(&tradeStatus);
    auto& statusRows = RowList(b, tradeStatus, "Rows", engine::Stretch());
    // These are the real rows, not templates, so there is no child to skip. Their order in
    // mytradeStatusObjects is the index RowTapped passes on.
    for (const auto& [name, label] : {std::pair{"ActiveRow", "ACTIVE"}, std::pair{"CompletedRow", "COMPLETED"},
                                      std::pair{"RejectedRow", "REJECTED"}}) {
        panel.mytradeStatusObjects.emplace_back(&FilterCell(b, statusRows, name, label));
    }
    tradeStatus.SetActive(false);

    // Across the 1080 units the three bottom buttons cover 40 to 340, 370 to 630 and 660 to 1040,
    // with 30 between them. A wider one needs the others moved.
    auto& reset = b.Button(root, "ResetButton", "RESET", Anchored({0, 0}, {0, 0}, {0, 0}, {40, 40}, {300, Theme::ButtonHeight}));
    style::SecondaryButton(reset);
    reset.onClick.Add([self] { if (self) self->ResetFilter(); });
    auto& sub = b.Button(root, "SubCollectionButton", "SETS", Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-40, 40}, {260, Theme::ButtonHeight}));
    style::SecondaryButton(sub);
    // A shortcut to tab 2, the same list the SETS tab opens.
    sub.onClick.Add([self] { if (self) self->SelectFilter(2); });
    panel.subCollectionButton = engine::Ref<engine::Button>(&sub);
    auto& apply = b.Button(root, "ApplyButton", "APPLY", Anchored({1, 0}, {1, 0}, {1, 0}, {-40, 40}, {380, Theme::ButtonHeight}));
    style::PrimaryButton(apply);
    apply.onClick.Add([self] { if (self) self->ApplyFilter(); });
    panel.applyButton = engine::Ref<engine::Button>(&apply);
    return root;
}

}  // namespace

// Must run before a host creates the panel from TEMPLATE_PATH.
void RegisterCommonFiltersPanelTemplate() {
    engine::Resources::RegisterTemplate(CommonFilterAndSort::TEMPLATE_PATH, BuildCommonFiltersPanel);
}

}  // namespace game
