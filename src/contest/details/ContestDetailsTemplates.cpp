/*
 * Builds the contest details screen, its team and game rows and the games popup in code, and
 * registers each builder under the path its class names. A builder creates the widgets, adds the
 * view component, stores references to the widgets in it and ties the buttons to its methods, so
 * the view later works through those references alone. The three tab contents share one area of
 * the body and the view switches between them. Team and game rows are separate templates, while
 * the leaderboard row is built inside the screen as the sample for a pooled grid.
 */
#include "src/contest/ContestGamesPopup.h"
#include "src/contest/ContestTemplateParts.h"
#include "src/contest/ContestTemplates.h"
#include "src/contest/details/ContestDetailsView.h"
#include "src/contest/details/ContestLeaderBoardScroll.h"
#include "src/contest/details/ContestLeaderCell.h"
#include "src/contest/details/DetailsCells.h"
#include "src/contest/details/GridContestLeader.h"
#include "src/contest/hub/MultiContestManager.h"
#include "src/ui/GrowingColumn.h"
#include "src/ui/Icons.h"
#include "src/ui/IntKeyedPooler.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"
#include "src/ui/TableView.h"
#include "src/ui/TableViewCell.h"

#include "engine/resources/Resources.h"
#include "engine/ui/ScrollRect.h"

namespace game {

namespace {

using contest_parts::Action;
using contest_parts::Label;
using contest_parts::LeftLabel;

// The leaderboard grid's rows: their width, the panel's height and the step from row to row.
constexpr float LEADER_ROW_WIDTH = 1040;
constexpr float LEADER_ROW_HEIGHT = 150;
// The gap between rows is part of the pitch. The row's root and the table's cell height both use
// it, so the two stay in step.
constexpr float LEADER_ROW_PITCH = LEADER_ROW_HEIGHT + Theme::SpaceS;

// A band across the parent's width less 60, with its upper edge the given distance under the
// parent's top.
engine::Layout Below(float top, float height) { return engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-60, height}); }

// A scroll list that fills the parent except for the given space at the top. It returns the
// growing content object, not the list, because rows are to be parented to the content.
engine::GameObject& Column(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, float top) {
    auto& list = b.ScrollList(parent, name, engine::Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {-40, -top}));
    return style::GrowingColumn(list.content->gameObject(), Theme::SpaceS);
}

void BuildTabs(engine::TemplateBuilder& b, engine::GameObject& body, ContestDetailsView& view) {
    auto& tabs = b.Panel(body, "Tabs", Below(180, Theme::ButtonHeight));
    for (int i = 0; i < 3; ++i) {
        // Each tab takes a third of the width: tab 1 runs from 1/3 to 2/3, and the 16 taken off
        // leaves a gap between neighbours. The float divisor matters, since i / 3 in integers
        // would be 0 for all three.
        auto& tab = b.Button(tabs, ContestDetailsView::TAB_NAMES[i], ContestDetailsView::TAB_NAMES[i],
                             engine::Anchored({i / 3.0f, 0}, {(i + 1) / 3.0f, 1}, {0.5f, 0.5f}, {0, 0}, {-16, 0}));
        style::SecondaryButton(tab);
        // The index is copied into the callback because the loop variable is gone by the time of a
        // tap. It is the tab number OnPannelToggle expects: 0 teams, 1 leaderboard, 2 games.
        tab.onClick.Add([self = engine::Ref(&view), i] {
            if (self) self->OnPannelToggle(i);
        });
        // The buttons go in by tab number, since ShowTab compares a button's position in this list
        // with the current tab.
        view.tabButtons.emplace_back(&tab);
    }
}

// A leaderboard row: the grid's cell, its look under "Views". Its tap opens the breakdown.
engine::GameObject& BuildLeaderCell(engine::TemplateBuilder& b, engine::GameObject& parent) {
    // The root is a full pitch high while "Views" is only the row height, pinned to the top, so
    // the spare SpaceS shows as the gap under the row.
    auto& root = b.Panel(parent, "ContestLeaderCell", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {LEADER_ROW_WIDTH, LEADER_ROW_PITCH}));
    root.AddComponent<LayoutAnchor>();
    root.AddComponent<Panel>();
    root.AddComponent<TableViewCell>();
    auto& cell = root.AddComponent<ContestLeaderCell>();
    auto& ground = b.Image(root, "Views", Theme::Surface, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, LEADER_ROW_HEIGHT}));
    style::Panel(ground);
    auto& views = ground.gameObject();
    // The button sits on "Views" and not on the root, which keeps the gap between rows out of it.
    auto& tap = views.AddComponent<engine::Button>();
    tap.onClick.Add([self = engine::Ref(&cell)] {
        if (self) self->TapAction();
    });
    // Across the 1040 width the rank takes 20 to 160, the avatar 170 to 280, the nick name and
    // team 300 to 624 and the points 624 to 832. The reward button is placed from the right edge.
    cell.rankText = engine::Ref(&Label(b, views, "RankText", "", engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {20, 0}, {140, -20}), FontRole::Number));
    cell.avatar = engine::Ref(&contest_parts::AvatarSlot(b, views, "Avatar", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {170, 0}, {110, 110}), 110));
    cell.nickText = engine::Ref(&LeftLabel(b, views, "NickText", engine::Anchored({0, 0.5f}, {0.6f, 1}, {0, 0.5f}, {300, 0}, {-300, 0}), FontRole::Heading));
    cell.teamText = engine::Ref(&LeftLabel(b, views, "TeamText", engine::Anchored({0, 0}, {0.6f, 0.5f}, {0, 0.5f}, {300, 0}, {-300, 0}), FontRole::Body));
    cell.pointsText = engine::Ref(&Label(b, views, "PointsText", "", engine::Anchored({0.6f, 0}, {0.8f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), FontRole::Number));
    auto& reward = b.Button(views, "RewardButton", "", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(reward, icon::Gift);
    // The reward has its own button inside the row's button, with an action separate from the
    // breakdown.
    reward.onClick.Add([self = engine::Ref(&cell)] {
        if (self) self->RewardButtonAction();
    });
    cell.rewardButton = engine::Ref(&reward);
    return root;
}

// The rows on a one-column virtualised grid: a pool of row cells keyed by row index.
void BuildLeaderboard(engine::TemplateBuilder& b, engine::GameObject& body, ContestDetailsView& view) {
    auto& holder = b.Panel(body, "LeaderBoard", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -330}));
    auto& board = holder.AddComponent<ContestLeaderBoardScroll>();
    auto& templates = b.Object(holder, "Templates");
    // The sample row lives under an inactive object, so it stays hidden itself and serves only as
    // the pooler's prefab.
    templates.SetActive(false);
    auto& row = BuildLeaderCell(b, templates);
    auto& list = b.ScrollList(holder, "Grid", engine::Anchored({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {LEADER_ROW_WIDTH, 0})).gameObject();
    auto& pooler = list.AddComponent<IntKeyedPooler>();
    pooler.key = "ContestLeaderCell";
    pooler.prefab = &row;
    auto& table = list.AddComponent<TableView>();
    // The table takes whole numbers, so a fractional pitch would be cut here and the table's step
    // would no longer equal the row root's height.
    table.fixedCol = 1;
    table.cellWidth = static_cast<int>(LEADER_ROW_WIDTH);
    table.cellHeight = static_cast<int>(LEADER_ROW_PITCH);
    auto& grid = list.AddComponent<GridContestLeader>();
    // The grid and the board refer to each other: the grid has the board as its data object, and
    // the board reaches the grid as its table view. Both links are needed.
    grid.adataObject = engine::Ref(&board);
    board.tableView = engine::Ref(&grid);
    auto& empty = Label(b, holder, "EmptyData", "NO LEADERBOARD AVAILABLE", engine::Centered(900, 200), FontRole::Heading);
    board.emptyData = engine::Ref(&empty.gameObject());
    empty.gameObject().SetActive(false);
    view.leaderScroll = engine::Ref(&board);
    // The board starts hidden; ShowTab turns it on only for its own tab and once it has rows.
    holder.SetActive(false);
}

engine::GameObject& BuildDetails(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ContestDetailsView", engine::Stretch());
    // The body begins under the hub's header, so the offsets below count from there and not from
    // the top of the screen.
    auto& body = contest_parts::ScreenBody(b, root, MultiContestManager::HEADER_HEIGHT);
    auto& view = root.AddComponent<ContestDetailsView>();
    // The title takes the hub's title band; the hub's tabs stay above the body.
    view.titleText = engine::Ref(&Label(b, root, "TitleText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -Theme::TopBarHeight}, {0, 110}), FontRole::Title));
    auto& clock = Label(b, body, "ClockIcon", icon::Visibility, engine::Anchored({0, 1}, {0, 1}, {0, 1}, {30, -15}, {80, 80}), FontRole::Icon);
    view.clockIcon = engine::Ref(&clock.gameObject());
    view.countdownText = engine::Ref(&LeftLabel(b, body, "CountdownText", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {120, -20}, {300, 70}), FontRole::Number));
    view.participantsText = engine::Ref(&Label(b, body, "ParticipantsText", "", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {30, -100}, {300, 70}), FontRole::Number));
    // Places a button by its right edge: at -30 PRIZES covers 30 to 330 from the right, and at
    // -350 ADD TEAM covers 350 to 650, which leaves 20 between them.
    auto top = [](float right) { return engine::Anchored({1, 1}, {1, 1}, {1, 1}, {right, -20}, {300, 100}); };
    Action(b, body, "PrizeButton", "PRIZES", top(-30), view, &ContestDetailsView::PrizeButtonAction, false);
    // This button is kept in the view, unlike the prize button, because the view hides it when the
    // contest is full, not entered with coins or out of time.
    view.createTeamButton = engine::Ref(&Action(b, body, "CreateTeamButton", "ADD TEAM", top(-350), view, &ContestDetailsView::OnCreateTeamAction));
    BuildTabs(b, body, view);
    // The teams, leaderboard and games panels all leave the same 330 at the top for the countdown,
    // the buttons and the tabs, so switching tabs does not move the content.
    auto& teams = b.Panel(body, "Teams", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -330}));
    view.teamsPanel = engine::Ref(&teams);
    // The panel is what the tabs switch on and off, the container inside it is what takes the
    // rows. The top space is 0 because the panel has already left room for the tabs.
    view.teamContainer = engine::Ref(&Column(b, teams, "TeamList", 0));
    auto& games = b.Panel(body, "Games", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -330}));
    view.gamesPanel = engine::Ref(&games);
    view.gameContainer = engine::Ref(&Column(b, games, "GameList", 0));
    BuildLeaderboard(b, body, view);
    auto& empty = b.Panel(body, "EmptyState", engine::Centered(900, 300));
    view.emptyState = engine::Ref(&empty);
    view.emptyText = engine::Ref(&Label(b, empty, "EmptyText", "", engine::Stretch(), FontRole::Heading));
    empty.SetActive(false);
    auto& loading = Label(b, body, "LoadingText", "LOADING...", engine::Centered(600, 100), FontRole::Body);
    view.loadingIndicator = engine::Ref(&loading.gameObject());
    // The label must start inactive: the view reads its active state as a request under way and
    // would refuse to open even the first tab.
    loading.gameObject().SetActive(false);
    return root;
}

engine::GameObject& BuildTeamsCell(engine::TemplateBuilder& b) {
    auto& root = contest_parts::RowRoot(b, "ContestTeamsCell", 220);
    auto& cell = root.AddComponent<ContestTeamsCell>();
    cell.nameText = engine::Ref(&LeftLabel(b, root, "NameText", engine::Anchored({0, 1}, {0.5f, 1}, {0, 1}, {40, -20}, {0, 80}), FontRole::Heading));
    cell.multiplierText = engine::Ref(&LeftLabel(b, root, "MultiplierText", engine::Anchored({0.5f, 1}, {1, 1}, {0, 1}, {0, -20}, {-40, 80}), FontRole::Number));
    // The positions start 40 from the left and end 280 from the right, just clear of the button,
    // which covers 30 to 270.
    cell.positionsText = engine::Ref(&LeftLabel(b, root, "PositionsText", engine::Anchored({0, 0}, {1, 0}, {0, 0}, {40, 30}, {-320, 80}), FontRole::Body));
    Action(b, root, "EditButton", "VIEW", engine::Anchored({1, 0}, {1, 0}, {1, 0}, {-30, 30}, {240, 100}), cell, &ContestTeamsCell::OnEditTeamAction);
    return root;
}

// Each side: its logo over its name, its winner tag below.
engine::GameObject& BuildGameCell(engine::TemplateBuilder& b) {
    auto& root = contest_parts::RowRoot(b, "ContestGameCell", 270);
    auto& cell = root.AddComponent<ContestGameCell>();
    // A logo is centred on its side's name: 0.175 is the middle of 0 to 0.35, and 0.825 the middle
    // of 0.65 to 1. From the top of the 270 high row the logo takes 20 to 120, the name 125 to 185
    // and the winner tag 186 to 250.
    auto logo = [](float middle) { return engine::Anchored({middle, 1}, {middle, 1}, {0.5f, 1}, {0, -20}, {100, 100}); };
    auto side = [](float from, float to) { return engine::Anchored({from, 1}, {to, 1}, {0.5f, 1}, {0, -125}, {-20, 60}); };
    cell.homeLogo = engine::Ref(&contest_parts::LogoSlot(b, root, "HomeLogo", logo(0.175f)));
    cell.homeText = engine::Ref(&Label(b, root, "HomeText", "", side(0, 0.35f), FontRole::Heading));
    cell.centreText = engine::Ref(&Label(b, root, "CentreText", "", engine::Anchored({0.35f, 0.5f}, {0.65f, 1}, {0.5f, 1}, {0, -20}, {0, -20}), FontRole::Title));
    cell.centreText->SetColor(Theme::Primary);
    cell.awayLogo = engine::Ref(&contest_parts::LogoSlot(b, root, "AwayLogo", logo(0.825f)));
    cell.awayText = engine::Ref(&Label(b, root, "AwayText", "", side(0.65f, 1), FontRole::Heading));
    // A winner tag: white on its pill, green for the winner and red for the other.
    auto tag = [&](const char* name, float from, float to) -> engine::Text& {
        auto& pill = b.Image(root, name, Theme::Success, engine::Anchored({from, 0}, {to, 0}, {0.5f, 0}, {0, 20}, {-160, 64}));
        pill.SetCornerRadius(Theme::RadiusPill);
        auto& text = Label(b, pill.gameObject(), "Text", "", engine::Stretch(), FontRole::Caption);
        text.SetColor(Theme::Text);
        return text;
    };
    cell.homeTag = engine::Ref(&tag("HomeTag", 0, 0.4f));
    cell.awayTag = engine::Ref(&tag("AwayTag", 0.6f, 1));
    auto& timer = b.Panel(root, "Timer", engine::Anchored({0.3f, 0}, {0.7f, 0}, {0.5f, 0}, {0, 20}, {0, 70}));
    cell.timer = engine::Ref(&timer);
    cell.countdownText = engine::Ref(&Label(b, timer, "CountdownText", "", engine::Stretch(), FontRole::Number));
    return root;
}

engine::GameObject& BuildGamesPopup(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ContestGamesPopup", engine::Stretch());
    auto& frame = contest_parts::PopUpFrame(b, root, {960, 1300});
    auto& popup = root.AddComponent<ContestGamesPopup>();
    popup.titleText = engine::Ref(&Label(b, frame, "TitleText", "", engine::TopBand(140), FontRole::Title));
    // The list is raised by the button's height and two spaces: one space lies under the close
    // button and one between it and the list.
    auto& list = b.ScrollList(frame, "GameList", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, Theme::ButtonHeight + Theme::SpaceL * 2}, {-60, -380}));
    popup.container = engine::Ref(&style::GrowingColumn(list.content->gameObject(), Theme::SpaceS));
    Action(b, frame, "CloseButton", "CLOSE",
           engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {Theme::ButtonWidth, Theme::ButtonHeight}), popup,
           &ContestGamesPopup::CloseButtonAction);
    return root;
}

}  // namespace

// Also registers the line-up templates, so one call covers both sets.
void RegisterContestDetailsTemplates() {
    engine::Resources::RegisterTemplate(ContestDetailsView::TEMPLATE_PATH, BuildDetails);
    engine::Resources::RegisterTemplate(ContestTeamsCell::TEMPLATE_PATH, BuildTeamsCell);
    engine::Resources::RegisterTemplate(ContestGameCell::TEMPLATE_PATH, BuildGameCell);
    engine::Resources::RegisterTemplate(ContestGamesPopup::TEMPLATE_PATH, BuildGamesPopup);
    RegisterContestLineUpTemplates();
}

}  // namespace game
