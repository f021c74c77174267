/*
 * Builds the leaderboard's objects in code and wires each component's references to the labels it
 * will fill. The tab view goes straight into the scene, while the row and the pop-up are
 * registered by path and created later, by the table for each row held and by a tapped row. Labels
 * start empty or at 0, and the data arrives through SetDataForBPLeaderBoard and Load.
 */
#include "src/packwars/leaderboard/LeaderboardTemplates.h"

#include "src/packwars/PackwarsUi.h"
#include "src/packwars/leaderboard/LeaderBoardAlertView.h"
#include "src/packwars/leaderboard/PackWarLeaderBoard.h"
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

namespace game {

namespace {

using pwui::Label;

using engine::Anchored;

// Goes to both the cell's rect and its layout element, so that the two heights agree.
constexpr float ROW_HEIGHT = 140;


engine::GameObject& BuildCell(engine::TemplateBuilder& b) {
    auto& root = b.Panel("LeaderBoardCell", Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, ROW_HEIGHT}));
    root.AddComponent<engine::LayoutElement>().SetPreferredSize(-1, ROW_HEIGHT);
    auto& cell = root.AddComponent<LeaderBoardCell>();
    // The click handler keeps this Ref and tests it before use, instead of holding a bare
    // reference to the cell.
    const engine::Ref<LeaderBoardCell> self(&cell);
    auto& button = b.Button(root, "Views", "", engine::Stretch());
    style::SecondaryButton(button);
    button.onClick.Add([self] { if (self) self->TapAction(); });
    // The tab shows the rank here, since the table passes percent as false. The column ends at 20
    // + 140 = 160, just before the avatar at 170.
    cell.LeaderPoints = &Label(b, button.gameObject(), "LeaderPoints", "", FontRole::Number, Anchored({0, 0}, {0, 1}, {0, 0.5f}, {20, 0}, {140, 0}));
    auto& avatar = b.Image(button.gameObject(), "PlayerAvatar", Theme::Secondary, Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {170, 0}, {100, 100}));
    avatar.SetCornerRadius(Theme::RadiusPill);
    Label(b, avatar.gameObject(), "Glyph", icon::Person, FontRole::Icon, engine::Stretch());
    // Starts at 300, past the avatar's end at 270, and is 520 narrower than the row, so it stops
    // 220 from the right edge. The wins column takes the last 20 + 180 = 200.
    cell.LeaderName = &Label(b, button.gameObject(), "LeaderName", "", FontRole::Heading, Anchored({0, 0}, {1, 1}, {0, 0.5f}, {300, 0}, {-520, 0}));
    cell.LeaderName->SetAlignment(engine::TextAnchor::MiddleLeft);
    cell.LeaderWin = &Label(b, button.gameObject(), "LeaderWin", "", FontRole::Number, Anchored({1, 0}, {1, 1}, {1, 0.5f}, {-20, 0}, {180, 0}));
    return root;
}

// A count of the player pop-up: its value over its name.
engine::Text& Count(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, const std::string& caption, float x) {
    auto& box = b.Panel(parent, name, Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -20}, {260, 200}));
    Label(b, box, "Caption", caption, FontRole::Caption, engine::BottomBand(60));
    // The value starts at 0.3 of the box's height of 200, which is 60, exactly where the caption's
    // band ends.
    return Label(b, box, "Value", "0", FontRole::Number, Anchored({0, 0.3f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
}

engine::GameObject& BuildPlayerPopUp(engine::TemplateBuilder& b) {
    auto& root = b.Panel("LeaderBoardAlertView", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& view = root.AddComponent<LeaderBoardAlertView>();
    const engine::Ref<LeaderBoardAlertView> self(&view);
    auto& panel = b.Image(root, "Panel", Theme::Surface, engine::Centered(940, 640));
    style::Panel(panel);
    view.playerNameText = &Label(b, panel.gameObject(), "PlayerNameText", "", FontRole::Heading, engine::TopBand(140));
    // Boxes 260 wide set 290 apart leave gaps of 30 and reach from -420 to 420, inside the panel's
    // half width of 470.
    view.winsText = &Count(b, panel.gameObject(), "Wins", "WINS", -290);
    view.LostText = &Count(b, panel.gameObject(), "Lost", "LOST", 0);
    view.winPercentText = &Count(b, panel.gameObject(), "WinPercent", "WIN %", 290);
    auto& close = b.Button(panel.gameObject(), "CloseButton", "CLOSE", Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(close);
    close.onClick.Add([self] { if (self) self->OnTapAction(); });
    return root;
}

}  // namespace

engine::GameObject& BuildLeaderboardView(engine::TemplateBuilder& b, engine::GameObject& root) {
    auto& view = b.Panel(root, "LeaderboardView", Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -Theme::TopBarHeight - Theme::BottomBarHeight - 260}));
    auto& table = view.AddComponent<PackWarLeaderBoard_TableView>();
    Label(b, view, "TitleText", "LEADERBOARD", FontRole::Title, engine::TopBand(140));
    auto& content = pwui::RowList(b, view, "List", engine::BelowTop(150), Theme::SpaceS);
    table.content = &content;
    // The ScrollRect sits two levels above the content that RowList returns. If that nesting
    // changed, list would not be found and Update would ask for no further pages.
    table.list = content.parent()->parent()->GetComponent<engine::ScrollRect>();
    // The tab starts hidden, and FetchPage asks for nothing while its object is inactive.
    view.SetActive(false);
    return view;
}

void RegisterLeaderboardTemplates() {
    // OnPage and TapAction create their objects by these paths, so registration has to come before
    // the first page or tap.
    engine::Resources::RegisterTemplate(PackWarLeaderBoard_TableView::CELL_PATH, BuildCell);
    engine::Resources::RegisterTemplate(LeaderBoardAlertView::TEMPLATE_PATH, BuildPlayerPopUp);
}

}  // namespace game
