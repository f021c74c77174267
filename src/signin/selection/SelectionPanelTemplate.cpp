/*
 * Builds the favourite-team picker in code and registers it as a template. The root holds a
 * heading, an inactive branch with one model row, and a scrolling list whose pool copies that row.
 * The list carries the pool, the table and the feed that fills the cells, and they are wired
 * together while the list is inactive. The references the panel and row classes use at run time
 * are set here.
 */
#include "src/signin/selection/SelectionPanel.h"

#include "src/signin/selection/SelectionPanelItem.h"
#include "src/signin/selection/SelectionPanelTableView.h"
#include "src/ui/IntKeyedPooler.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"
#include "src/ui/TableView.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Sizes both the row and the table's cell, so the two stay equal.
constexpr int ROW_HEIGHT = 180;
constexpr float LOGO_SIDE = 140;
constexpr float MARK_SIDE = 80;
constexpr float INSET = 40;

// The chosen team's mark: a tick in {{1}} on a disc of {{0}}.
constexpr const char* CHECK_DISC = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 80 80">
<circle cx="40" cy="40" r="38" fill="{{0}}"/>
<path d="M22 41l12 12 24-26" fill="none" stroke="{{1}}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/></svg>)svg";

engine::VectorArtPtr CheckDisc() {
    // Built on the first call and shared by later ones.
    static const auto art = engine::MakeArt("check-disc", CHECK_DISC, {MARK_SIDE, MARK_SIDE});
    return art;
}

// The team's name between its logo and the mark, in the heading face.
void RowLabel(engine::Text& label) {
    style::Label(label, FontRole::Heading);
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    // Left is 2 * 40 + 140 = 220 and right is 2 * 40 + 80 = 160, so the label gives up 380 of
    // width and its centre moves (220 - 160) / 2 = 30 to the right, clear of logo and mark.
    const float left = 2 * INSET + LOGO_SIDE;
    const float right = 2 * INSET + MARK_SIDE;
    label.gameObject().transform().SetSizeDelta({-(left + right), 0});
    label.gameObject().transform().SetAnchoredPosition({(left - right) / 2, 0});
}

// One team row: its button is the row, its label the team's name.
engine::GameObject& BuildRow(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& button = b.Button(parent, "SelectedItem", "TEAM", engine::TopBand(ROW_HEIGHT));  // the team name replaces it
    auto& row = button.gameObject();
    auto& face = *row.GetComponent<engine::Image>();
    face.SetColor(Theme::Surface);
    face.SetStroke({Theme::StrokeWidth / 2, Theme::Line});
    row.AddComponent<LayoutAnchor>();
    row.AddComponent<Panel>();
    auto& item = row.AddComponent<SelectedItem>();
    // The button's own label serves as the team name, found by its child name "Text".
    item.teamNameText = row.FindChild("Text")->GetComponent<engine::Text>();
    RowLabel(*item.teamNameText);
    item.teamLogo = &b.Image(row, "TeamLogo", engine::Color::White(), engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {INSET, 0}, {LOGO_SIDE, LOGO_SIDE}));
    item.teamLogo->SetPreserveAspect(true);
    auto& mark = b.Image(row, "CheckMark", engine::Color::White(), engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-INSET, 0}, {MARK_SIDE, MARK_SIDE}));
    mark.SetArt(CheckDisc(), {Theme::Primary, Theme::OnPrimary});
    item.checkMark = &mark.gameObject();
    item.lineObject = &b.Image(row, "Line", Theme::Primary, engine::BottomBand(Theme::SpaceXS)).gameObject();
    // Both marks start hidden, so a fresh copy of the row looks unchosen until SetData decides.
    item.checkMark->SetActive(false);
    item.lineObject->SetActive(false);
    return row;
}

engine::GameObject& BuildSelectionPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("SelectionPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetGradient(engine::Gradient::Vertical(Theme::Surface, Theme::Background));
    auto& panel = root.AddComponent<SelectionPanel>();
    panel.headingText = &b.Text(root, "HeadingText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -200}, {0, 160}));
    style::Label(*panel.headingText, FontRole::Title);

    auto& templates = b.Object(root, "Templates");
    // Keeps the model row out of sight; it is there only to be copied by the pool.
    templates.SetActive(false);
    auto& row = BuildRow(b, templates);

    // The heading starts 200 below the top and is 160 high, so the list begins at 360, right under
    // it.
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
    // Must be set before the list is activated: the feed's OnEnable returns early without a table
    // and would install no callbacks.
    feed.tableView = &table;
    panel.tableView = &feed;
    panel.content = &scroll.content->gameObject();
    list.SetActive(true);
    return root;
}

}  // namespace

void RegisterSelectionPanelTemplate() { engine::Resources::RegisterTemplate("Prefabs/Login/SelectionPanel", BuildSelectionPanel); }

}  // namespace game
