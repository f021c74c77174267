/*
 * Builds the battle summary pop-up and its two kinds of tile in code, and registers each builder
 * under a path that BattleSummeryPopUpView declares. The builders lay out the controls and store
 * references to them in the fields of the view or the cell, which is how later code reaches them.
 * Both tile builders start from Tile, whose fixed size fits the rows that Column makes. Many
 * offsets are worked out from one another, so a changed height has to be carried through the rest.
 */
#include "src/packwars/summary/SummaryTemplates.h"

#include "src/packwars/PackwarsUi.h"
#include "src/packwars/cards/BattleCardPicture.h"
#include "src/packwars/cards/CardPictureTemplate.h"
#include "src/packwars/summary/BattleSummeryPopUpView.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

using pwui::Label;

using engine::Anchored;

// The result tile adds up from its top: the pictures take 6 to 126, the player's side 132 to 258
// and the opponent's 256 to 382, which leaves 3 of the 385. A picture more than 6 higher would run
// into the player's texts.
constexpr float TILE_WIDTH = 200;
constexpr float TILE_HEIGHT = 385;
constexpr float PICTURE_WIDTH = 86;
constexpr float PICTURE_HEIGHT = 120;


// Returns the inner frame, not the tile's root, so that callers can put content on it; they reach
// the root as the frame's parent.
engine::Image& Tile(engine::TemplateBuilder& b, const std::string& name) {
    auto& root = b.Panel(name, Anchored({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {TILE_WIDTH, TILE_HEIGHT}));
    root.AddComponent<engine::LayoutElement>().SetPreferredSize(TILE_WIDTH, TILE_HEIGHT);
    auto& face = b.Image(root, "Frame", Theme::SurfaceRaised, engine::Stretch());
    face.SetCornerRadius(Theme::RadiusSmall);
    return face;
}

// One side of a result tile: the two parameters with their values and the total.
void Side(engine::TemplateBuilder& b, engine::GameObject& frame, const std::string& name, float top,
          engine::Ref<engine::Text>& first, engine::Ref<engine::Text>& firstValue, engine::Ref<engine::Text>& second,
          engine::Ref<engine::Text>& secondValue, engine::Ref<engine::Text>& total) {
    // The side is 200 - 16 = 184 wide. Names take the left 0.6 of that, about 110, and values the
    // rest. The two rows are 36 high, and the total starts at -70 and ends on the bottom edge, as
    // 70 + 56 = 126.
    auto& side = b.Panel(frame, name, Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, top}, {-16, 126}));
    first = &Label(b, side, "FirstSkill", "", FontRole::Caption, Anchored({0, 1}, {0.6f, 1}, {0, 1}, {0, 0}, {0, 36}));
    firstValue = &Label(b, side, "FirstValue", "", FontRole::Caption, Anchored({0.6f, 1}, {1, 1}, {1, 1}, {0, 0}, {0, 36}));
    second = &Label(b, side, "SecondSkill", "", FontRole::Caption, Anchored({0, 1}, {0.6f, 1}, {0, 1}, {0, -36}, {0, 36}));
    secondValue = &Label(b, side, "SecondValue", "", FontRole::Caption, Anchored({0.6f, 1}, {1, 1}, {1, 1}, {0, -36}, {0, 36}));
    total = &Label(b, side, "Total", "", FontRole::Number, Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {0, 56}));
}

// A side's card picture at the tile's top, at x from the centre.
engine::Ref<BattleCardPicture> Picture(engine::TemplateBuilder& b, engine::GameObject& frame, const std::string& name, float x) {
    return BuildCardPicture(b, frame, name, Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -6}, {PICTURE_WIDTH, PICTURE_HEIGHT}),
                            PICTURE_WIDTH, PICTURE_HEIGHT, Theme::Surface);
}

engine::GameObject& BuildCardCell(engine::TemplateBuilder& b) {
    auto& face = Tile(b, "BattleSummeryCardCell");
    auto& root = *face.gameObject().parent();
    auto& cell = root.AddComponent<BattleSummeryCardCell>();
    // With a width of 86, centres at -48 and 48 put the pictures at -91 to -5 and 5 to 91: a gap
    // of 10 between them and 9 to each edge of the tile.
    cell.playerCard = Picture(b, face.gameObject(), "PlayerCard", -48);
    cell.opponentCard = Picture(b, face.gameObject(), "OpponentCard", 48);
    Side(b, face.gameObject(), "Player", -132, cell.playerFirstSkillText, cell.playerfirstSkillValueText, cell.playerSecondSkillText,
         cell.playerSecondSkillValueText, cell.playerTotalValueText);
    Side(b, face.gameObject(), "Opponent", -256, cell.opponentFirstSkillText, cell.opponentFirstSkillValueText,
         cell.opponentSecondSkillText, cell.opponentSecondSkillValueText, cell.opponentTotalValueText);
    // The centre at -66 is the middle of the pictures, 6 + 120 / 2. The lost mark has the same
    // place and neither is hidden here, so the choice between them is left to the user of the two
    // object fields.
    auto& won = b.Image(face.gameObject(), "WonSymbol", Theme::Success, Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -66}, {64, 64}));
    won.SetCornerRadius(Theme::RadiusPill);
    Label(b, won.gameObject(), "Glyph", icon::Check, FontRole::Icon, engine::Stretch());
    auto& lost = b.Image(face.gameObject(), "LostSymbol", Theme::Danger, Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -66}, {64, 64}));
    lost.SetCornerRadius(Theme::RadiusPill);
    Label(b, lost.gameObject(), "Glyph", icon::Close, FontRole::Icon, engine::Stretch());
    cell.wonSymbolObject = &won.gameObject();
    cell.lostSymbolObject = &lost.gameObject();
    return root;
}

// A drawn round's tile: the user's card under its draw mark.
engine::GameObject& BuildDrawCell(engine::TemplateBuilder& b) {
    auto& face = Tile(b, "BattleSummeryDrawCell");
    auto& root = *face.gameObject().parent();
    // The same cell type as a result tile, but with just playerCard set. The opponent's picture,
    // the texts and the two symbols keep their defaults, so code that fills a cell has to allow
    // for that.
    auto& cell = root.AddComponent<BattleSummeryCardCell>();
    cell.playerCard = BuildCardPicture(b, face.gameObject(), "PlayerCard", Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {180, 252}),
                                       180, 252, Theme::Surface);
    auto& draw = b.Image(face.gameObject(), "DrawObject", Theme::Secondary, engine::BottomBand(70));
    draw.SetCornerRadius(Theme::RadiusSmall);
    Label(b, draw.gameObject(), "DrawText", "DRAW", FontRole::Heading, engine::Stretch());
    return root;
}

// A column: its count over a row of tiles.
engine::GameObject& Column(engine::TemplateBuilder& b, engine::GameObject& panel, const std::string& name, float y,
                           engine::Ref<engine::Text>& count, engine::Ref<engine::GameObject>& content) {
    auto& column = b.Panel(panel, name, Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {1040, 475}));
    count = &Label(b, column, "Count", "", FontRole::Heading, engine::TopBand(70));
    // The row stands on the column's bottom edge and is 80 shorter, so 475 - 80 = 395 high: room
    // for a 385 tile, and 10 clear of the count above.
    auto& row = b.Panel(column, "Cards", Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -80}));
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(Theme::SpaceS);
    layout.SetChildForceExpand(false, false);  // tiles keep their size, a lone one too
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    content = &row;
    return column;
}

engine::GameObject& BuildBattlePopUp(engine::TemplateBuilder& b) {
    auto& root = b.Panel("BattlePopUp", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& view = root.AddComponent<BattleSummeryPopUpView>();
    // The click handlers hold this Ref and test it, so a click after the view is gone does
    // nothing.
    const engine::Ref<BattleSummeryPopUpView> self(&view);
    auto& panel = b.Image(root, "Panel", Theme::Surface, engine::Centered(1060, 1300));
    style::Panel(panel);
    view.panelTrans = &panel.gameObject();
    view.titleText = &Label(b, panel.gameObject(), "TitleText", "", FontRole::Heading, engine::TopBand(130));
    // Measured from the panel's centre, the columns span 12.5 to 487.5 and -477.5 to -2.5. The
    // title band begins at 520 and the button band ends at -480, so there is hardly room for a
    // taller column.
    view.userCardsTrans = &Column(b, panel.gameObject(), "UserCards", 250, view.wonRoundsText, view.userCardsContent);
    view.opponentCardsTrans = &Column(b, panel.gameObject(), "OpponentCards", -240, view.lostRoundsText, view.opponentCardsContent);
    auto& buttons = b.Panel(panel.gameObject(), "Buttons", engine::BottomBand(170));
    auto& close = b.Button(buttons, "CloseButton", "CLOSE", Anchored({0, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-60, Theme::ButtonHeight}));
    style::SecondaryButton(close);
    close.onClick.Add([self] { if (self) self->OnCloseButton(); });
    auto& again = b.Button(buttons, "BattleAgainButton", "BATTLE AGAIN", Anchored({0.5f, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-60, Theme::ButtonHeight}));
    style::PrimaryButton(again);
    again.onClick.Add([self] { if (self) self->OnBattleAgainButtonAction(); });
    view.battleAgainObject = &again.gameObject();
    return root;
}

}  // namespace

// Has to run before the pop-up or a tile is asked for by path. It hands over the builders and
// builds nothing itself.
void RegisterSummaryTemplates() {
    engine::Resources::RegisterTemplate(BattleSummeryPopUpView::TEMPLATE_PATH, BuildBattlePopUp);
    engine::Resources::RegisterTemplate(BattleSummeryPopUpView::CARD_CELL_PATH, BuildCardCell);
    engine::Resources::RegisterTemplate(BattleSummeryPopUpView::DRAW_CELL_PATH, BuildDrawCell);
}

}  // namespace game
