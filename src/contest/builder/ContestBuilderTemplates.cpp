/*
 * Builds the team builder screen in code and registers it, together with the card tile, under
 * their template paths. BuildTeamCreation makes the root and its view, then passes the view
 * through the helpers, which add the header, position carousel, pick indicators, slots and card
 * grid and store references to them in the view. Taps go back to the view or its parts through
 * references that are tested first, so a tap after the target has gone does nothing. The order
 * counts: the view's colours must be set before the indicators are built, and the grid must exist
 * before its filter holder is set.
 */
#include "src/contest/ContestTemplateParts.h"
#include "src/contest/ContestTemplates.h"
#include "src/contest/builder/ContestCardCell.h"
#include "src/contest/builder/ContestPositionScroll.h"
#include "src/contest/builder/ContestTeamCreation.h"
#include "src/contest/builder/TeamPicks.h"
#include "src/contest/grid/ContestCardTile.h"
#include "src/contest/grid/ContestCardsTableView.h"
#include "src/ui/Icons.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"

#include <string>
#include <utility>

namespace game {

// Declared outside the unnamed namespace, because a declaration inside it would name a different,
// file-local function.
engine::GameObject& BuildContestCardTile(engine::TemplateBuilder& b);

namespace {

using contest_parts::Action;
using contest_parts::Label;

// Distance from the body's top on which the slots, search field and grid are placed. The slots
// begin 50 above it, at 510, and end at 810; the search field runs from 850 to 950 and the grid
// starts at 980. Changing it moves all three together, but not the rows above, the last of which
// ends at 500.
constexpr float SLOT_TOP = 560;
// The closed filter panel takes the body's last 82 units (it stands at the grid's filter height);
// LOCK TEAM and the grid sit above it.
constexpr float LOCK_BOTTOM = 92;
// The grid ends 20 units above the top edge of LOCK TEAM, so a taller button shortens the grid and
// does not cover it.
constexpr float GRID_BOTTOM = LOCK_BOTTOM + Theme::ButtonHeight + 20;

void BuildHeader(engine::TemplateBuilder& b, engine::GameObject& body, ContestTeamCreation& view) {
    auto& timer = b.Image(body, "TimerPanel", Theme::SurfaceRaised, engine::Anchored({0, 1}, {0, 1}, {0, 1}, {30, -10}, {330, 90}));
    style::Pill(timer);
    view.timerText = engine::Ref(&Label(b, timer.gameObject(), "TimerText", "--:--:--", engine::Stretch(), FontRole::Number));
    auto& games = Action(b, body, "GamesButton", "0 GAMES", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {300, 90}), view,
                         &ContestTeamCreation::ShowGamesInfo, false);
    // The button's own caption serves as the view's games text. It is found by the child name
    // "Text" and used without a null check, so that name must stay in step with what the button
    // builder creates.
    view.gamesText = engine::Ref(games.gameObject().FindChild("Text")->GetComponent<engine::Text>());
    auto& info = b.Button(body, "InfoButton", "", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-30, -10}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(info, icon::Info);
    info.onClick.Add([self = engine::Ref(&view)] {
        if (self) self->ShowContestInfo();
    });
    // The budget panel is anchored to the left half of the body and the count panel to the right
    // half, so the two share a row at any width.
    auto& budget = b.Panel(body, "BudgetPanel", engine::Anchored({0, 1}, {0.5f, 1}, {0.5f, 1}, {0, -130}, {0, 110}));
    Label(b, budget, "BudgetLabel", "MULTIPLIER LEFT", engine::TopBand(44), FontRole::Caption);
    view.budgetText = engine::Ref(&Label(b, budget, "BudgetText", "100", engine::BottomBand(66), FontRole::Number));
    view.budgetText->SetColor(Theme::Coin);
    auto& count = b.Panel(body, "CountPanel", engine::Anchored({0.5f, 1}, {1, 1}, {0.5f, 1}, {0, -130}, {0, 110}));
    Label(b, count, "CountLabel", "CARDS PICKED", engine::TopBand(44), FontRole::Caption);
    view.countText = engine::Ref(&Label(b, count, "CountText", "0", engine::BottomBand(66), FontRole::Number));
}

void BuildCarousel(engine::TemplateBuilder& b, engine::GameObject& body, ContestTeamCreation& view) {
    auto& list = b.ScrollList(body, "PositionScroll", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -250}, {0, 100}), false);
    auto& carousel = list.gameObject().AddComponent<ContestPositionScroll>();
    carousel.scroll = engine::Ref(&list);
    // The view and the carousel hold references to each other, since choosing a position concerns
    // both.
    carousel.m_TeamCreation = engine::Ref(&view);
    view.carousel = engine::Ref(&carousel);
    auto& content = list.content->gameObject();
    carousel.content = engine::Ref(&content);
    // The side padding depends on the label width: 440 plus half of a 200-wide label is 540, the
    // middle of 1080. Another LABEL_WIDTH needs another padding.
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    // The first label starts in the middle of the 1080-wide strip.
    row.SetPadding({440, 440, 0, 0});
    if (auto* ground = content.GetComponent<engine::Image>()) ground->SetColor(engine::Color::Clear());
    // As wide as its labels, so the scroll may centre the last of them too.
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::PreferredSize,
                                                           engine::ContentSizeFitter::FitMode::Unconstrained);
    for (const char* code : TeamPicks::CODES) {
        auto& cell = b.Button(content, code, code, engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {ContestPositionScroll::LABEL_WIDTH, 0}));
        // The content's fitter adds up preferred widths, so each label has to state its own for
        // the strip to get its full length.
        cell.gameObject().AddComponent<engine::LayoutElement>().SetPreferredSize(ContestPositionScroll::LABEL_WIDTH, 100);
        // The label stands on the screen's ground; a tap answers by centring it in the accent.
        cell.gameObject().GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
        auto* label = cell.gameObject().FindChild("Text")->GetComponent<engine::Text>();
        style::Label(*label, FontRole::Title);
        carousel.labels.emplace_back(label);
        // The code is copied into a string of the handler's own, and Select gets the same code the
        // label was made from.
        cell.onClick.Add([self = engine::Ref(&carousel), code = std::string(code)] {
            if (self) self->Select(code);
        });
    }
}

void BuildIndicators(engine::TemplateBuilder& b, engine::GameObject& body, ContestTeamCreation& view) {
    auto& strip = b.Panel(body, "Indicators", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -360}, {-60, 70}));
    auto& row = strip.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(Theme::SpaceXS);
    row.SetChildForceExpand(true, true);
    // Each entry pairs a position code with the name shown on its mark. WR and RB occur twice
    // because they have two marks each, and the order here is the order in the strip.
    const std::pair<const char*, const char*> marks[] = {{"QB", "QB"}, {"WR", "WR1"}, {"WR", "WR2"}, {"RB", "RB1"}, {"RB", "RB2"},
                                                         {"DEF", "DEF"}, {"TE", "TE"}, {"K", "K"}, {"FLEX", "FLEX"}};
    for (const auto& [code, name] : marks) {
        auto& mark = b.Image(strip, name, view.normalColor, engine::Stretch());
        mark.SetCornerRadius(Theme::RadiusSmall);
        Label(b, mark.gameObject(), "Text", name, engine::Stretch(), FontRole::Caption).SetColor(Theme::Text);
        // The first mark of a code fills pair[0] and the second pair[1]: WR1 goes to the first
        // place of "WR" and WR2 to the second. A code with a single mark, such as "QB", leaves
        // pair[1] empty, so readers must test it. A third mark of one code would replace the
        // second.
        auto& pair = view.indicators[code];
        (pair[0] ? pair[1] : pair[0]) = engine::Ref(&mark);
    }
    view.instructionText = engine::Ref(&Label(b, body, "InstructionText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -440}, {0, 60}), FontRole::Heading));
}

// Makes one slot tile whose centre lies x units from the body's middle. The cell component gets
// references to the parts it switches between: the add glyph, the picture with its remote loader,
// and the multiplier text.
ContestCardCell& BuildSlot(engine::TemplateBuilder& b, engine::GameObject& body, const std::string& name, float x) {
    auto& ground = b.Image(body, name, Theme::SurfaceRaised, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -SLOT_TOP + 50}, {220, 300}));
    style::Panel(ground);
    auto& cell = ground.gameObject().AddComponent<ContestCardCell>();
    auto& button = ground.gameObject().AddComponent<engine::Button>();
    button.onClick.Add([self = engine::Ref(&cell)] {
        if (self) self->TapAction();
    });
    cell.emptyView = engine::Ref(&Label(b, ground.gameObject(), "EmptyText", icon::Add, engine::Stretch(), FontRole::Icon).gameObject());
    // The picture starts 10 below the slot's top and is 80 shorter than it, so in a 300-tall slot
    // it ends at 230 and leaves the last 70 to the multiplier band.
    auto& picture = b.Panel(ground.gameObject(), "Picture", engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, -80}));
    auto& raw = picture.AddComponent<engine::RawImage>();
    raw.SetRaycastTarget(false);
    cell.picture = engine::Ref(&raw);
    auto& remote = picture.AddComponent<RemoteImageBehaviour>();
    // The loader and the cell share this one raw image, so a picture set through either appears in
    // the same place.
    remote._RawImage = engine::Ref(&raw);
    cell.remoteImage = engine::Ref(&remote);
    // The picture starts inactive, so a new slot shows only the add glyph.
    picture.SetActive(false);
    cell.multiplierText = engine::Ref(&Label(b, ground.gameObject(), "MultiplierText", "", engine::BottomBand(70), FontRole::Number));
    cell.multiplierText->SetColor(Theme::Coin);
    return cell;
}

void BuildGrid(engine::TemplateBuilder& b, engine::GameObject& body, ContestTeamCreation& view) {
    auto& search = b.InputField(body, "SearchField", "SEARCH PLAYERS", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -SLOT_TOP - 290}, {-60, 100}));
    // The height is the body's less 980 at the top and GRID_BOTTOM below, so the list takes up
    // whatever a taller or shorter screen leaves.
    auto& list = b.ScrollList(body, "CardGrid", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, GRID_BOTTOM}, {-40, -(SLOT_TOP + 420 + GRID_BOTTOM)}));
    auto& grid = list.gameObject().AddComponent<ContestCardsTableView>();
    grid.teamCreateView = engine::Ref(&view);
    grid.scroll = engine::Ref(&list);
    grid.searchInputField = engine::Ref(&search);
    // Three 300-wide columns take 900 units plus two gaps, within the 1040 that a 1080-wide body
    // leaves the list.
    grid.content = engine::Ref(&contest_parts::Grid(list.content->gameObject(), {300, 420}, 3));
    view.grid = engine::Ref(&grid);
}

engine::GameObject& BuildTeamCreation(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ContestTeamCreationPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    auto& view = root.AddComponent<ContestTeamCreation>();
    view.viewName = "ContestTeamCreationPanel";
    // Set before the helpers run, because BuildIndicators paints its marks with normalColor as it
    // creates them.
    view.selectionColor = Theme::Success;
    view.normalColor = Theme::Secondary;
    auto& body = b.Panel(root, "Body", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -Theme::TopBarHeight - Theme::BottomBarHeight}));
    BuildHeader(b, body, view);
    BuildCarousel(b, body, view);
    BuildIndicators(b, body, view);
    // At 220 wide and 130 either side of the middle, the slots leave a gap of 40 between them.
    // Index 0 is the left one.
    view.slotTiles[0] = engine::Ref(&BuildSlot(b, body, "SlotTile1", -130));
    view.slotTiles[1] = engine::Ref(&BuildSlot(b, body, "SlotTile2", 130));
    BuildGrid(b, body, view);
    auto& lock = Action(b, body, "LockButton", "LOCK TEAM", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, LOCK_BOTTOM}, {Theme::ButtonWidth, Theme::ButtonHeight}),
                        view, &ContestTeamCreation::CreateTeam);
    auto& arrow = Label(b, lock.gameObject(), "NextArrow", icon::ChevronRight, engine::Anchored({1, 0}, {1, 1}, {1, 0.5f}, {-20, 0}, {80, 0}), FontRole::Icon);
    arrow.SetColor(Theme::OnPrimary);
    // The view keeps the arrow's object rather than its text, so it can be shown or hidden apart
    // from the button it sits on.
    view.nextArrow = engine::Ref(&arrow.gameObject());
    // This must follow BuildGrid, which sets view.grid. The holder is the whole root and not the
    // body, so what is placed in it is not confined to the area between the bars.
    view.grid->filterHolder = engine::Ref(&root);
    return root;
}

}  // namespace

// Only the build functions are handed over here, each under the path by which its screen or tile
// is later instantiated, so this has to run before the first of them is asked for.
void RegisterContestBuilderTemplates() {
    engine::Resources::RegisterTemplate(ContestTeamCreation::TEMPLATE_PATH, BuildTeamCreation);
    engine::Resources::RegisterTemplate(ContestCardTile::TEMPLATE_PATH, BuildContestCardTile);
}

}  // namespace game
