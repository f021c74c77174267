/*
 * Builds the news screen in code as a template: title, search field, empty-result label, web view
 * holder and a pooled list of article rows. BuildRow makes a single row that serves as the
 * pooler's prefab, and BuildNewsFeedPanel wires it and the other parts into
 * NewsFeedViewController. The root stays inactive until all those references are set. Registration
 * ties the builder to the panel's template path.
 */
#include "src/social/news/NewsFeedCell.h"
#include "src/social/news/NewsFeedPanel.h"
#include "src/social/news/NewsFeedViewController.h"
#include "src/ui/Icons.h"
#include "src/ui/IntKeyedPooler.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/TableView.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Used for both the row's own height and the table's cell size, so the two stay in step.
constexpr float NEWS_FEED_ROW_HEIGHT = 260;
constexpr float THUMB_WIDTH = 320;
// The title band starts 40 below the top bar and is 150 high, so it ends at 190, where the search
// field begins.
constexpr float SEARCH_TOP = Theme::TopBarHeight + 190;
// The search field is 120 high, so 150 leaves a gap of 30 before the list.
constexpr float LIST_TOP = SEARCH_TOP + 150;

// One article: thumbnail on the left, headline and date beside it; the whole row is the button.
engine::GameObject& BuildRow(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& button = b.Button(parent, "NewsFeedCell", "", engine::TopBand(NEWS_FEED_ROW_HEIGHT));
    auto& row = button.gameObject();
    button.GetComponent<engine::Image>()->SetColor(Theme::Surface);
    row.AddComponent<LayoutAnchor>();
    row.AddComponent<Panel>();
    row.AddComponent<TableViewCell>();
    auto& cell = row.AddComponent<NewsFeedCell>();
    // The tap handler holds a Ref and tests it, so a tap does nothing once the cell is gone.
    const engine::Ref<NewsFeedCell> self(&cell);
    button.onClick.Add([self] { if (self) self->OnTapNewsFeed(); });
    auto& views = b.Panel(row, "Views", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceM, -Theme::SpaceS}));
    auto& frame = b.Image(views, "ThumbnailFrame", Theme::SurfaceRaised,
                          engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {THUMB_WIDTH, 0}));
    // The frame and the raw image are taken out of hit testing, so a tap on the picture reaches
    // the row's button.
    frame.SetRaycastTarget(false);
    auto& glyph = b.Text(frame.gameObject(), "Placeholder", icon::News, engine::Stretch());  // until the picture comes
    style::Label(glyph, FontRole::Icon);
    glyph.SetColor(Theme::TextMuted);
    auto& thumbnail = b.Panel(frame.gameObject(), "Thumbnail", engine::Stretch());
    auto& raw = thumbnail.AddComponent<engine::RawImage>();
    raw.SetRaycastTarget(false);
    cell.iconRemoteImageBehaviour = &thumbnail.AddComponent<RemoteImageBehaviour>();
    // The loader needs its target image set here; NewsFeedCell::Load only passes it an address.
    cell.iconRemoteImageBehaviour->_RawImage = &raw;
    // Shifted right by the thumbnail width plus SpaceM and narrowed by the same amount, so the
    // right edge stays on that of Views. It takes the upper 70 percent of the height and the date
    // the lower 30; change both anchors together.
    auto& headline = b.Text(views, "HeadLine", "",
                            engine::Anchored({0, 0.3f}, {1, 1}, {0, 1}, {THUMB_WIDTH + Theme::SpaceM, 0}, {-THUMB_WIDTH - Theme::SpaceM, 0}));
    style::Label(headline, FontRole::Body);
    headline.SetAlignment(engine::TextAnchor::UpperLeft);
    cell.headLine = &headline;
    auto& date = b.Text(views, "Date", "",
                        engine::Anchored({0, 0}, {1, 0.3f}, {0, 0}, {THUMB_WIDTH + Theme::SpaceM, 0}, {-THUMB_WIDTH - Theme::SpaceM, 0}));
    style::Label(date, FontRole::Caption);
    date.SetColor(Theme::TextMuted);
    date.SetAlignment(engine::TextAnchor::LowerLeft);
    cell.date = &date;
    return row;
}

engine::GameObject& BuildNewsFeedPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("NewsFeedPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    // Inactive while the fields below are filled; the matching SetActive(true) comes last, so the
    // components do not go live with unset references.
    root.SetActive(false);
    auto& panel = root.AddComponent<NewsFeedPanel>();
    panel.viewName = "NewsFeedPanel";
    auto& controller = root.AddComponent<NewsFeedViewController>();
    style::Label(b.Text(root, "TitleText", "NEWS", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -Theme::TopBarHeight - 40}, {0, 150})),
                 FontRole::Title);
    auto& search = b.InputField(root, "SearchInputField", "Search news",
                                engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -SEARCH_TOP}, {-2 * Theme::SpaceL, 120}));
    controller.searchInputField = &search;
    auto& templates = b.Object(root, "Templates");
    // This holder is never activated here, so the prefab row inside it stays hidden and serves
    // only as the source for the pooler.
    templates.SetActive(false);
    auto& row = BuildRow(b, templates);
    auto& empty = b.Text(root, "NoNewsFound", "NO NEWS FOUND", engine::BelowTop(LIST_TOP));
    style::Label(empty, FontRole::Body);
    controller.noNewsFound = &empty.gameObject();
    controller.webViewObject = &b.Object(root, "WebView");
    // Fills the space from LIST_TOP down to the bottom bar: the height shrinks by both amounts
    // while the top edge moves down by LIST_TOP.
    auto& scroll = b.ScrollList(root, "List", engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -LIST_TOP}, {0, -LIST_TOP - Theme::BottomBarHeight}));
    controller.scrollRect = &scroll;
    auto& list = scroll.gameObject();
    // Switched off until the pooler has its key and prefab and the table its cell size, then on
    // again before the root is activated.
    list.SetActive(false);
    auto& pooler = list.AddComponent<IntKeyedPooler>();
    pooler.key = "NewsFeedCell";
    pooler.prefab = &row;
    auto& table = list.AddComponent<TableView>();
    // Row height plus a SpaceS gap, cut to a whole number: 260 with a gap of 16 would give 276.
    table.cellWidth = static_cast<int>(NEWS_FEED_ROW_HEIGHT + Theme::SpaceS);
    controller.tableView = &table;
    list.SetActive(true);
    root.SetActive(true);
    return root;
}

}  // namespace

// Hands over the builder function and not a finished panel. The path must equal the one used to
// open the screen, so both should use TEMPLATE_PATH.
void RegisterNewsFeedTemplates() { engine::Resources::RegisterTemplate(NewsFeedPanel::TEMPLATE_PATH, BuildNewsFeedPanel); }

}  // namespace game
