/*
 * Registers a builder for the team picker: a heading, a scrolling list and one row that serves as
 * the list's prefab. The row is made first, under an inactive holder, because the pooler needs it.
 * The pooler, table and feed are then joined on the list object while that is switched off, and
 * the screen component receives the feed and the list's content.
 */
#include "src/signin/SelectionPanel.h"

#include "src/signin/SelectionPanelItem.h"
#include "src/signin/SelectionPanelTableView.h"
#include "src/ui/IntKeyedPooler.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"
#include "src/ui/TableView.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr int ROW_HEIGHT = 180;
constexpr engine::Color MARK_COLOUR = engine::Color::FromBytes(255, 219, 43);

// One team row: its button is the row, its label the team's name.
engine::GameObject& BuildRow(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& button = b.Button(parent, "SelectedItem", "", engine::TopBand(ROW_HEIGHT));
    auto& row = button.gameObject();
    row.GetComponent<engine::Image>()->SetColor(engine::Color::White());
    row.AddComponent<LayoutAnchor>();
    row.AddComponent<Panel>();
    auto& item = row.AddComponent<SelectedItem>();
    // Depends on the button builder giving its object a child called Text; renaming that child
    // there breaks this lookup.
    item.teamNameText = row.FindChild("Text")->GetComponent<engine::Text>();
    // Hung from the middle of the left edge: 140 high in a row of 180 leaves 20 above and below.
    item.teamLogo = &b.Image(row, "TeamLogo", engine::Color::White(), engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {140, 140}));
    item.checkMark = &b.Image(row, "CheckMark", MARK_COLOUR, engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {80, 80})).gameObject();
    item.lineObject = &b.Image(row, "Line", MARK_COLOUR, engine::BottomBand(8)).gameObject();
    item.checkMark->SetActive(false);
    item.lineObject->SetActive(false);
    return row;
}

engine::GameObject& BuildSelectionPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("SelectionPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(engine::Color::FromBytes(236, 238, 242));
    auto& panel = root.AddComponent<SelectionPanel>();
    panel.headingText = &b.Text(root, "HeadingText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -200}, {0, 160}));

    auto& templates = b.Object(root, "Templates");
    // Only the holder is switched off, which hides the prefab row without touching the row's own
    // active flag.
    templates.SetActive(false);
    auto& row = BuildRow(b, templates);

    // The heading starts 200 below the top and is 160 high, so the list begins where it ends, at
    // 360.
    auto& scroll = b.ScrollList(root, "TeamList", engine::BelowTop(360));
    auto& list = scroll.gameObject();
    // Its parts are set before the table wakes: it takes the pool as it does.
    list.SetActive(false);
    auto& pooler = list.AddComponent<IntKeyedPooler>();
    pooler.key = "SelectedItem";
    pooler.prefab = &row;
    auto& table = list.AddComponent<TableView>();
    table.cellWidth = ROW_HEIGHT;
    auto& feed = list.AddComponent<SelectionPanelTableView>();
    feed.tableView = &table;
    panel.tableView = &feed;
    panel.content = &scroll.content->gameObject();
    list.SetActive(true);
    return root;
}

}  // namespace

// The path must equal LaunchScreen::SELECTION_PANEL_PATH, by which the landing view instantiates
// the picker.
void RegisterSelectionPanelTemplate() { engine::Resources::RegisterTemplate("Prefabs/Login/SelectionPanel", BuildSelectionPanel); }

}  // namespace game
