/*
 * Builds the templates of the line-up screen, the card-by-card screen and that screen's row, and
 * registers each builder under the path its class declares. A builder creates the objects, adds
 * the behaviour to the root and stores references to the parts in its public fields, which the
 * behaviour later fills with data. Texts that depend on data are therefore created empty.
 * Registration has to come before the first use of those paths.
 */
#include "src/contest/ContestTemplateParts.h"
#include "src/contest/ContestTemplates.h"
#include "src/contest/details/ContestLeaderboardDetailView.h"
#include "src/contest/details/ContestTeamView.h"
#include "src/contest/hub/MultiContestManager.h"
#include "src/ui/GrowingColumn.h"
#include "src/ui/Icons.h"

#include "engine/resources/Resources.h"
#include "engine/ui/ScrollRect.h"

namespace game {

namespace {

using contest_parts::Action;
using contest_parts::Label;
using contest_parts::LeftLabel;

// Serves as both the object name and the visible caption of a tile. The order must match the slots
// array in ContestTeamView::SetData, as the two are tied together by index alone: entry 7 is FLEX
// and entry 8 is DEF in both. A swap in one place would put a player under the wrong caption.
constexpr const char* SLOT_NAMES[] = {"QB", "RB1", "RB2", "WR1", "WR2", "TE", "K", "FLEX", "DEF"};

engine::GameObject& BuildTeamView(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TeamViewScreen", engine::Stretch());
    auto& body = contest_parts::ScreenBody(b, root, MultiContestManager::HEADER_HEIGHT);
    auto& view = root.AddComponent<ContestTeamView>();
    view.titleText = engine::Ref(&Label(b, body, "TitleText", "", engine::TopBand(110), FontRole::Title));
    // The top offset of 130 clears the title band of 110. The grid is 300 shorter than the body,
    // so 170 stays free at the bottom, where the edit button is anchored.
    auto& grid = b.Panel(body, "LineUp", engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -130}, {-60, -300}));
    contest_parts::Grid(grid, {300, 300}, 3);
    // Bounded by the view's tile array, so SLOT_NAMES needs at least as many entries as that array
    // has.
    for (std::size_t i = 0; i < view.tiles.size(); ++i) {
        auto& tile = b.Image(grid, SLOT_NAMES[i], Theme::Surface, engine::Stretch());
        style::Panel(tile);
        auto& cell = tile.gameObject().AddComponent<LineUpTile>();
        // No field of LineUpTile refers to this caption, so Load leaves it alone and an empty slot
        // still shows which position it is.
        Label(b, tile.gameObject(), "SlotText", SLOT_NAMES[i], engine::TopBand(70), FontRole::Caption).SetColor(Theme::TextMuted);
        cell.nameText = engine::Ref(&Label(b, tile.gameObject(), "NameText", "", engine::Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 20}, {-20, 90}), FontRole::Body));
        // The multiplier takes the left half of the tile's bottom band and the points below take
        // the right half, split at anchor 0.5.
        cell.multiplierText = engine::Ref(&Label(b, tile.gameObject(), "MultiplierText", "", engine::Anchored({0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 20}, {0, 60}), FontRole::Number));
        cell.pointsText = engine::Ref(&Label(b, tile.gameObject(), "PointsText", "", engine::Anchored({0.5f, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 60}), FontRole::Number));
        auto& captain = Label(b, tile.gameObject(), "CaptainMark", icon::Star, engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {60, 60}), FontRole::Icon);
        captain.SetColor(Theme::Primary);
        // The field takes the object and not the text, because Load switches the whole mark on and
        // off.
        cell.captainMark = engine::Ref(&captain.gameObject());
        // Ties tile i to slot i; SetData skips a tile whose reference is not set.
        view.tiles[i] = engine::Ref(&cell);
    }
    // Built for every team view; SetData then shows or hides it by canEdit.
    view.editButton = engine::Ref(&Action(b, body, "EditButton", "EDIT TEAM",
                                          engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {Theme::ButtonWidth, Theme::ButtonHeight}),
                                          view, &ContestTeamView::EditButtonAction));
    return root;
}

// Builds the header and an empty scroll list. The rows are not made here, because SetData
// instantiates one for each card.
engine::GameObject& BuildBreakdown(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ContestLeaderboardDetailsView", engine::Stretch());
    auto& body = contest_parts::ScreenBody(b, root);
    auto& view = root.AddComponent<ContestLeaderboardDetailView>();
    view.nameText = engine::Ref(&Label(b, body, "NameText", "", engine::TopBand(110), FontRole::Title));
    // The avatar runs from 120 to 260 below the top, and the rank and points on its two sides from
    // 150 to 230, so all three are centred at 190.
    view.avatar = engine::Ref(&contest_parts::AvatarSlot(b, body, "Avatar", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -120}, {140, 140}), 140));
    view.rankText = engine::Ref(&Label(b, body, "RankText", "", engine::Anchored({0, 1}, {0.5f, 1}, {0.5f, 1}, {-80, -150}, {-160, 80}), FontRole::Number));
    view.pointsText = engine::Ref(&Label(b, body, "PointsText", "", engine::Anchored({0.5f, 1}, {1, 1}, {0.5f, 1}, {80, -150}, {-160, 80}), FontRole::Number));
    // Anchored to the bottom and 290 shorter than the body, so the list begins 30 below the
    // avatar's lower edge.
    auto& list = b.ScrollList(body, "CardList", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {-40, -290}));
    // The container is the column on the scroll content, not the list itself, so the cells added
    // to it scroll.
    view.container = engine::Ref(&style::GrowingColumn(list.content->gameObject(), Theme::SpaceS));
    return root;
}

engine::GameObject& BuildBreakdownCell(engine::TemplateBuilder& b) {
    auto& root = contest_parts::RowRoot(b, "ContestLeaderboardDetailCell", 130);
    auto& cell = root.AddComponent<ContestLeaderboardDetailCell>();
    // The row's left part has fixed places with gaps of 10: the star from 20 to 90, the picture
    // from 100 to 180 and the logo from 190 to 260. Widening one means moving those after it.
    auto& captain = Label(b, root, "CaptainMark", icon::Star, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {70, 70}), FontRole::Icon);
    captain.SetColor(Theme::Primary);
    cell.captainMark = engine::Ref(&captain.gameObject());
    cell.playerPicture = engine::Ref(&contest_parts::RemotePicture(b, root, "PlayerPicture", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100, 0}, {80, 110})));
    cell.teamLogo = engine::Ref(&contest_parts::LogoSlot(b, root, "TeamLogo", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {190, 0}, {70, 70})));
    // Starts at 270, after the logo, and is 270 narrower than half the row, so it ends at the
    // middle, where the position column begins.
    cell.nameText = engine::Ref(&LeftLabel(b, root, "NameText", engine::Anchored({0, 0}, {0.5f, 1}, {0, 0.5f}, {270, 0}, {-270, 0}), FontRole::Body));
    // Position, multiplier and points take shares of the row's width, 0.5 to 0.65, 0.65 to 0.8 and
    // 0.8 to 1, so they meet without overlap at any width.
    cell.positionText = engine::Ref(&Label(b, root, "PositionText", "", engine::Anchored({0.5f, 0}, {0.65f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), FontRole::Caption));
    cell.multiplierText = engine::Ref(&Label(b, root, "MultiplierText", "", engine::Anchored({0.65f, 0}, {0.8f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), FontRole::Number));
    cell.pointsText = engine::Ref(&Label(b, root, "PointsText", "", engine::Anchored({0.8f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0}), FontRole::Number));
    return root;
}

}  // namespace

void RegisterContestLineUpTemplates() {
    // The paths come from the classes' own constants, the same ones that Open and SetData use to
    // create these objects, so the two sides cannot drift apart.
    engine::Resources::RegisterTemplate(ContestTeamView::TEMPLATE_PATH, BuildTeamView);
    engine::Resources::RegisterTemplate(ContestLeaderboardDetailView::TEMPLATE_PATH, BuildBreakdown);
    engine::Resources::RegisterTemplate(ContestLeaderboardDetailCell::TEMPLATE_PATH, BuildBreakdownCell);
}

}  // namespace game
