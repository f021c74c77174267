/*
 * Builds the friend picker's object tree in code and registers the builder under the screen's
 * template path. The panel holds a title, two notes that share one place, a hidden row that serves
 * as the pooler's prefab, and the scrolling list. References between the screen, the list
 * component and the row's views are filled in during the build, while the root is inactive. The
 * root is switched on last, but the list stays off until the screen has its first page.
 */
#include "src/market/MarketTemplates.h"
#include "src/market/create/CreateTradeTemplates.h"
#include "src/market/create/FriendCell.h"
#include "src/market/create/FriendSelectionTableView.h"
#include "src/market/create/FriendSelectionViewContoller.h"
#include "src/ui/Icons.h"
#include "src/ui/IntKeyedPooler.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"
#include "src/ui/TableView.h"
#include "src/ui/TableViewCell.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float FRIEND_SELECTION_TOP = Theme::TopBarHeight + Theme::SpaceM;
constexpr float TITLE_HEIGHT = 110;
constexpr float ROW_HEIGHT = 180;
constexpr float FRIEND_SELECTION_PICTURE_SIDE = 130;

// Builds the one row that the pooler uses as its prefab. The picture and logo each carry an icon
// child, and the cell keeps references to the four views it fills on Load.
engine::GameObject& BuildFriendRow(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& row = b.Panel(parent, "FriendCell", engine::TopBand(ROW_HEIGHT));
    row.AddComponent<LayoutAnchor>();
    row.AddComponent<Panel>();
    row.AddComponent<TableViewCell>();
    auto& cell = row.AddComponent<FriendCell>();
    // The button is inset from the row by SpaceM on each side and by SpaceS in height, which
    // leaves a gap between neighbouring rows.
    auto& views = b.Button(row, "Views", "", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * Theme::SpaceM, -Theme::SpaceS}));
    style::Panel(*views.GetComponent<engine::Image>());
    // The click goes through the cell, which holds the friend loaded last, so a reused row reports
    // its present friend.
    views.onClick.Add([self = engine::Ref(&cell)] { if (self) self->OnSelectCell(); });
    auto& body = views.gameObject();
    auto& avatar = b.Image(body, "PlayerAvatar", Theme::SurfaceRaised,
                           engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceM, 0}, {FRIEND_SELECTION_PICTURE_SIDE, FRIEND_SELECTION_PICTURE_SIDE}));
    // Half of the 130 side is a radius of 65, which turns the square picture into a circle.
    avatar.SetCornerRadius(FRIEND_SELECTION_PICTURE_SIDE / 2);
    auto& person = b.Text(avatar.gameObject(), "PersonIcon", icon::Person, engine::Stretch());
    style::Label(person, FontRole::Icon);
    person.SetColor(Theme::TextMuted);
    cell.mImagePlayerAvatar = &avatar;
    // Texts start after the picture with SpaceM on either side of it.
    const float textX = FRIEND_SELECTION_PICTURE_SIDE + 2 * Theme::SpaceM;
    const engine::TextAnchor left = engine::TextAnchor::MiddleLeft;
    // The name's lower edge lies on the row's middle line and the card count hangs below that
    // line. The width ends 200 short of the right edge, which keeps long names off the 120 wide
    // logo.
    cell.username = &market::Line(b, body, "UserName", "", FontRole::Heading,
                                  engine::Anchored({0, 0.5f}, {1, 0.5f}, {0, 0}, {textX, 0}, {-textX - 200, 72}), Theme::Text, left);
    market::Line(b, body, "CardsLabel", "CARDS", FontRole::Caption,
                 engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 1}, {textX, 0}, {140, 56}), Theme::TextMuted, left);
    // The label is 140 wide, so starting at 150 leaves 10 between it and the number.
    cell.playerCards = &market::Line(b, body, "PlayerCards", "", FontRole::Number,
                                     engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 1}, {textX + 150, 0}, {300, 64}), Theme::Text, left);
    auto& logo = b.Image(body, "TeamLogo", Theme::SurfaceRaised,
                         engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Theme::SpaceL, 0}, {120, 120}));
    auto& shield = b.Text(logo.gameObject(), "TeamIcon", icon::Football, engine::Stretch());
    style::Label(shield, FontRole::Icon);
    shield.SetColor(Theme::TextMuted);
    cell.teamLogo = &logo;
    row.SetActive(false);
    return row;
}

engine::GameObject& BuildFriendSelectionPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("FriendSelectionPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    // Kept inactive during the build so that the components don't wake before their references are
    // set.
    root.SetActive(false);
    auto& screen = root.AddComponent<FriendSelectionViewContoller>();
    screen.viewName = "FriendSelectionPanel";
    auto& title = b.Text(root, "TitleText", "PICK A FRIEND TO TRADE WITH",
                         engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -FRIEND_SELECTION_TOP}, {-2 * Theme::SpaceM, TITLE_HEIGHT}));
    style::Label(title, FontRole::Title);
    const float listTop = FRIEND_SELECTION_TOP + TITLE_HEIGHT + Theme::SpaceS;
    // Both notes take the same place, which works because their conditions exclude each other: one
    // needs an empty last key, the other a non-empty one.
    auto& none = b.Text(root, "NoFriends", "NO FRIENDS YET: FOLLOW PLAYERS WHO FOLLOW YOU TO TRADE WITH THEM", engine::BelowTop(listTop));
    style::Label(none, FontRole::Body);
    none.gameObject().SetActive(false);
    screen.noFriends = &none.gameObject();
    auto& noMatch = b.Text(root, "NoMatchFound", "NO MATCH FOUND", engine::BelowTop(listTop));
    style::Label(noMatch, FontRole::Body);
    noMatch.gameObject().SetActive(false);
    screen.noMatchFound = &noMatch.gameObject();
    auto& templates = b.Object(root, "Templates");
    templates.SetActive(false);
    auto& row = BuildFriendRow(b, templates);
    // The height is the panel's less listTop and the bottom bar, so the list starts under the
    // title and ends above the bar.
    auto& scroll = b.ScrollList(root, "FriendSelectionTableView", engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -listTop},
                                                                                   {0, -listTop - Theme::BottomBarHeight}));
    auto& list = scroll.gameObject();
    // The screen's Reload switches the list on, and that enabling sets the table callbacks and
    // binds the first rows.
    list.SetActive(false);
    auto& pooler = list.AddComponent<IntKeyedPooler>();
    pooler.key = "FriendCell";
    pooler.prefab = &row;
    auto& table = list.AddComponent<TableView>();
    // Must stay equal to the height given to the row's band, 180, or the table's spacing and the
    // rows disagree.
    table.cellWidth = static_cast<int>(ROW_HEIGHT);
    auto& grid = list.AddComponent<FriendSelectionTableView>();
    grid.adataObject = &screen;
    grid.tableView = &table;
    grid._ScrollRect = &scroll;
    screen.newTableView = &grid;
    root.SetActive(true);
    return root;
}

}  // namespace

void RegisterFriendSelectionTemplates() {
    engine::Resources::RegisterTemplate(FriendSelectionViewContoller::TEMPLATE_PATH, BuildFriendSelectionPanel);
}

}  // namespace game
