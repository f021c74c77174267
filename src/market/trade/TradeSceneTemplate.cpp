/*
 * Builds the trade screen, with a bar of three tabs over three content panels, and registers it
 * with the other trade templates. Two of the panels hold a searchable list made by TradeList,
 * whose rows come from one hidden prototype. The tab handlers pass a tab's position as its index,
 * so labels, toggles and panels must stay in the same order. The root and the lists are kept
 * inactive while their components are being set up.
 */
#include "src/market/chat/TradeChatTemplates.h"
#include "src/market/compose/ComposeTemplates.h"
#include "src/market/create/CreateTradeTemplates.h"
#include "src/market/trade/AllTradesView.h"
#include "src/market/trade/TradeComposerHandOver.h"
#include "src/market/match/MatchTemplates.h"
#include "src/market/trade/TradeTemplates.h"
#include "src/market/trade/TradeViewController.h"
#include "src/ui/IntKeyedPooler.h"
#include "src/ui/TableView.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <array>

namespace game {

namespace {

constexpr std::array<const char*, 3> TRADE_SCENE_TAB_LABELS = {"CREATE", "ALL TRADES", "MY ACTIVITY"};
constexpr std::array<const char*, 3> STATUS_LABELS = {"ACTIVE", "COMPLETED", "REJECTED"};
constexpr float TRADE_SCENE_TAB_HEIGHT = 120;
constexpr float TAB_TOP = Theme::TopBarHeight + Theme::SpaceL;
// Content begins below the top bar and the tab bar, with a gap after each.
constexpr float CONTENT_TOP = TAB_TOP + TRADE_SCENE_TAB_HEIGHT + Theme::SpaceM;
constexpr float TRADE_SCENE_ROW_HEIGHT = 760;

// A tab of a bar of count: the raised face shows while it is on.
engine::Toggle& Tab(engine::TemplateBuilder& b, engine::GameObject& bar, const std::string& label, int index, int count,
                    engine::ToggleGroup& group) {
    // Divides the 1032 wide bar evenly and places the tabs around its centre. With three tabs the
    // width is 344 and the centres are at -344, 0 and 344; with two it would be 516, at -258 and
    // 258.
    const float width = 1032.0f / static_cast<float>(count);
    auto& toggle = b.Toggle(bar, label + "Tab", label, engine::Centered(width - Theme::SpaceXS, TRADE_SCENE_TAB_HEIGHT));
    toggle.gameObject().transform().SetAnchoredPosition({width * (static_cast<float>(index) - (count - 1) / 2.0f), 0});
    StyleTab(toggle);
    toggle.SetGroup(&group);
    return toggle;
}

engine::GameObject& TabBar(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, float top) {
    auto& bar = b.Panel(parent, name, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {0, TRADE_SCENE_TAB_HEIGHT}));
    bar.AddComponent<engine::ToggleGroup>();
    return bar;
}

// A searchable list of trade rows below top, filling the content down to the bottom bar.
AllTradesView& TradeList(engine::TemplateBuilder& b, engine::GameObject& parent, ETradeCellType mode, float top) {
    auto& holder = b.Panel(parent, "AllTradesView", engine::Stretch());
    auto& view = holder.AddComponent<AllTradesView>();
    view.tradeFilterType = mode;
    auto& search = b.InputField(holder, "SearchInputField", "Search by player",
                                engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * Theme::SpaceL, 110}));
    search.GetComponent<engine::Image>()->SetColor(Theme::SurfaceRaised);
    view.searchInputField = &search;
    auto& templates = b.Object(holder, "Templates");
    // The prototype row must never show itself; it lives under this inactive object and serves
    // only as the pooler's prefab.
    templates.SetActive(false);
    auto& row = BuildTradeRow(b, templates);
    const float listTop = top + 110 + Theme::SpaceM;
    auto& empty = b.Text(holder, "NoTrades", "NO TRADES FOUND", engine::BelowTop(listTop));
    style::Label(empty, FontRole::Body);
    view.noTradesObject = &empty.gameObject();
    // Stretched over the holder with its top edge listTop down. Taking listTop and the bottom
    // bar's height off the size makes it end just above the bottom bar.
    auto& scroll = b.ScrollList(holder, "List", engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -listTop},
                                                                 {0, -listTop - Theme::BottomBarHeight}));
    auto& list = scroll.gameObject();
    // Off until the pooler has its key and prefab and the table its cell size, so that neither
    // becomes active half configured.
    list.SetActive(false);
    auto& pooler = list.AddComponent<IntKeyedPooler>();
    pooler.key = "TradeMatchTradeCell";
    pooler.prefab = &row;
    auto& table = list.AddComponent<TableView>();
    // The list runs vertically, so cellWidth receives the row's height, 760.
    table.cellWidth = static_cast<int>(TRADE_SCENE_ROW_HEIGHT);
    view.tableView = &table;
    list.SetActive(true);
    return view;
}

engine::GameObject& BuildAllTradesTab(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& tab = b.Panel(parent, "AllTradesPanel", engine::BelowTop(CONTENT_TOP));
    auto& panel = tab.AddComponent<AllTradesPanel>();
    // Top is 0 because the panel itself already starts below the tab bar.
    panel.allTrades = &TradeList(b, tab, ETradeCellType::All, 0);
    return tab;
}

engine::GameObject& BuildMyActivityTab(engine::TemplateBuilder& b, engine::GameObject& parent, TradeViewController& screen) {
    auto& tab = b.Panel(parent, "TradeMyActivityTabs", engine::BelowTop(CONTENT_TOP));
    auto& tabs = tab.AddComponent<TradeMyActivityTabs>();
    screen.myActivityTabs = &tabs;
    auto& bar = TabBar(b, tab, "StatusTabs", 0);
    for (std::size_t i = 0; i < STATUS_LABELS.size(); ++i) {
        // The 3 is the number of tabs that share the bar, so it has to change with STATUS_LABELS.
        auto& toggle = Tab(b, bar, STATUS_LABELS[i], static_cast<int>(i), 3, *bar.GetComponent<engine::ToggleGroup>());
        tabs.allTabs.emplace_back(&toggle);
        toggle.onValueChanged.Add([self = engine::Ref(&tabs), i](bool on) {
            // Switching tabs also reports the old one going off; only the one coming on selects a
            // status.
            if (self && on) self->SelectTab(static_cast<int>(i));
        });
    }
    // The list starts below the status bar, which takes the first 120 of this panel.
    tabs.list = &TradeList(b, tab, ETradeCellType::Alerts, TRADE_SCENE_TAB_HEIGHT + Theme::SpaceM);
    return tab;
}

engine::GameObject& BuildTradeViewPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TradeViewPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    root.SetActive(false);
    auto& screen = root.AddComponent<TradeViewController>();
    screen.viewName = "TradeViewPanel";
    auto& bar = TabBar(b, root, "TabBar", TAB_TOP);
    auto& contents = b.Panel(root, "Tabs", engine::Stretch());
    // Same order as TRADE_SCENE_TAB_LABELS: create, all trades, my activity. The screen is passed
    // to the last builder so that it can store the activity tabs there.
    screen.tabViews = {&BuildCreateTradeTab(b, contents, CONTENT_TOP), &BuildAllTradesTab(b, contents), &BuildMyActivityTab(b, contents, screen)};
    // Hidden before the toggles are connected, so that showing a panel is left to the tab
    // selection.
    for (auto& view : screen.tabViews) view->SetActive(false);
    for (std::size_t i = 0; i < TRADE_SCENE_TAB_LABELS.size(); ++i) {
        auto& toggle = Tab(b, bar, TRADE_SCENE_TAB_LABELS[i], static_cast<int>(i), 3, *bar.GetComponent<engine::ToggleGroup>());
        screen.tabs.emplace_back(&toggle);
        toggle.onValueChanged.Add([self = engine::Ref(&screen), i](bool on) {
            // Unlike the status tabs, this passes on both changes, so MoveSelection hears of the
            // tab that goes off as well as the one that comes on.
            if (self) self->MoveSelection(static_cast<int>(i), on);
        });
    }
    root.SetActive(true);
    return root;
}

}  // namespace

// Hands over the build function, not a finished panel, so nothing of the trade screen is built
// here. The further calls register the templates of the screens reached from it.
void RegisterTradeTemplates() {
    engine::Resources::RegisterTemplate(TradeViewController::TEMPLATE_PATH, BuildTradeViewPanel);
    RegisterTradeDetailsTemplates();
    RegisterComposeTemplates();
    RegisterMatchTemplates();
    RegisterTradeChatTemplates();
    RegisterFriendSelectionTemplates();
}

}  // namespace game
