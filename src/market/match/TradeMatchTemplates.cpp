/*
 * Builds the trade-match screen and its tutorial overlay in code and registers the builders under
 * template paths, so that instantiating a path yields the finished object tree. A builder creates
 * the objects, adds the component that drives them and fills that component's public fields with
 * references to the parts. Buttons call back into the component through a Ref, tested at the tap.
 */
#include "src/market/match/MatchTemplates.h"

#include "src/market/MarketTemplates.h"
#include "src/market/TradeMatchTutorial.h"
#include "src/market/compose/CardsTableView.h"
#include "src/market/compose/ComposeTemplates.h"
#include "src/market/compose/OpenTradeCentralAnimationHandler.h"
#include "src/market/match/TradeMatchCardCell.h"
#include "src/market/match/TradeMatchComposer.h"
#include "src/market/trade/TCCardCell.h"
#include "src/market/trade/TradeTemplates.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

// Declared outside the anonymous namespace below; inside it, the same line would declare a
// different function, local to this source.
void RegisterMatchSelectTemplates();

namespace {

// The tops form a chain, each being the one above plus its height and a gap, so changing one
// height moves what lies below it. The heights 90, 140 and 96 put the picker at TITLE_TOP + 326
// plus three times SpaceS.
constexpr float TITLE_TOP = Theme::TopBarHeight + Theme::SpaceM;
constexpr float TRADE_MATCH_TITLE_HEIGHT = 90;
constexpr float TRADE_MATCH_SLOTS_TOP = TITLE_TOP + TRADE_MATCH_TITLE_HEIGHT + Theme::SpaceS;
constexpr float TRADE_MATCH_SLOT_W = 100, SLOT_H = 140;
constexpr float TRADE_MATCH_CENTRE_TOP = TRADE_MATCH_SLOTS_TOP + SLOT_H + Theme::SpaceS;
constexpr float TRADE_MATCH_PICKER_TOP = TRADE_MATCH_CENTRE_TOP + 96 + Theme::SpaceS;

using market::Band;
using market::Label;

// A slot: the card picture, hidden while empty, over a card sign, and a lock for the first card.
TradeMatchCardCell& BuildSlot(engine::TemplateBuilder& b, engine::GameObject& parent, int index, TradeMatchComposer& screen) {
    // Object names count from one while index counts from zero: index 0 gives "Slot1", index 8
    // gives "Slot9".
    auto& frame = b.Image(parent, "Slot" + std::to_string(index + 1), Theme::SurfaceRaised, engine::Centered(TRADE_MATCH_SLOT_W, SLOT_H));
    style::Panel(frame);
    engine::GameObject& slot = frame.gameObject();
    auto& cell = slot.AddComponent<TradeMatchCardCell>();
    auto& sign = Label(b, slot, "Sign", icon::Cards, engine::Stretch(), FontRole::Icon);
    sign.SetColor(Theme::TextMuted);
    // The picture fills the slot, 100 by 140, and is placed at half of each, 50 and 70.
    TCCardCell& picture = BuildCardCell(b, slot, "Card", TRADE_MATCH_SLOT_W / 2, SLOT_H / 2, TRADE_MATCH_SLOT_W, SLOT_H);
    auto* button = picture.gameObject().GetComponent<engine::Button>();
    // Drops whatever BuildCardCell bound to the button, so that a tap runs the slot's TapAction
    // and not an action of the card picture as well. This relies on BuildCardCell putting a Button
    // on the same object.
    button->onClick.Clear();
    button->onClick.Add([self = engine::Ref(&cell)] { if (self) self->TapAction(); });
    picture.gameObject().SetActive(false);
    cell.image = &picture;
    auto& lock = Label(b, slot, "Locked", icon::Lock, engine::Anchored({1, 1}, {1, 1}, {1, 1}, {0, 0}, {48, 48}), FontRole::Icon);
    lock.SetColor(Theme::Primary);
    lock.gameObject().SetActive(false);
    // Appended in the order of the calls, so position 0 of selectedCardCells is Slot1. Building
    // the slots in another order would break that match.
    screen.selectedCardCells.emplace_back(&cell);
    return cell;
}

engine::GameObject& BuildTradeMatchPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TradeMatchPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    // Kept inactive until the fields below are set; the SetActive(true) at the end releases a
    // screen whose references are complete.
    root.SetActive(false);
    auto& screen = root.AddComponent<TradeMatchComposer>();
    screen.viewName = "TradeMatchPanel";
    screen.titleText = &Label(b, root, "TitleText", "CARDS I WANT", Band(TITLE_TOP, TRADE_MATCH_TITLE_HEIGHT), FontRole::Title);
    // Shares the title's band, with the same top and the same height of 90, but hangs 160 wide
    // from the right edge with a margin of SpaceM.
    screen.remainingCardText = &Label(b, root, "RemainingCardText", "0/9",
                                      engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceM, -TITLE_TOP}, {160, TRADE_MATCH_TITLE_HEIGHT}),
                                      FontRole::Heading);
    auto& slots = b.Panel(root, "Slots", Band(TRADE_MATCH_SLOTS_TOP, SLOT_H));
    auto& grid = slots.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({TRADE_MATCH_SLOT_W, SLOT_H});
    // Nine columns have eight gaps, so the row is 900 + 8 * (SpaceS - 4) wide. A wider slot or gap
    // has to fit that sum.
    grid.SetSpacing({Theme::SpaceS - 4, 0});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 9);
    // The nine here, the column count above and the "0/9" of the counter belong together; change
    // them as one.
    for (int i = 0; i < 9; ++i) BuildSlot(b, slots, i, screen);
    OpenTradeCentralAnimationHandler& centre = BuildCentreIcon(b, root, TRADE_MATCH_CENTRE_TOP);
    auto& go = centre.gameObject().AddComponent<engine::Button>();
    // One button serves both kinds of screen. OnNextAction runs first, then OnTickAction, which
    // returns at once unless the screen type is by then a give screen and cards are picked.
    go.onClick.Add([self = engine::Ref(&screen)] {
        if (!self) return;
        self->OnNextAction();
        self->OnTickAction();
    });
    screen.tradeCentralAnimationHandler = &centre;
    screen.cardsTableView = &BuildCardPicker(b, root, "CardsTableView", TRADE_MATCH_PICKER_TOP);
    screen.flightLayer = &root;
    screen.filterHolder = &root;
    root.SetActive(true);
    return root;
}

// Unlike the panel above, the overlay is never switched off while it is built. Its text starts
// empty and its hand in the centre; the tutorial component receives references to both, so that
// they can be set for the step shown.
engine::GameObject& BuildTradeMatchTutorial(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TradeMatchTutorial", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& tutorial = root.AddComponent<TradeMatchTutorial>();
    auto& bubble = b.Image(root, "TextBox", Theme::Primary, engine::Centered(860, 200));
    style::Pill(bubble);
    tutorial.tutorialText = &Label(b, bubble.gameObject(), "TutorialText", "", engine::Stretch(), FontRole::Button);
    tutorial.tutorialText->SetColor(Theme::OnPrimary);
    // Holder and arrow are separate objects. The turn is applied to the glyph alone, so the holder
    // can be moved without disturbing the arrow's direction.
    auto& hand = b.Panel(root, "Hand", engine::Centered(160, 160));
    tutorial.rt_tutorialHand = &hand;
    auto& glyph = Label(b, hand, "HandImage", icon::ChevronRight, engine::Centered(140, 140), FontRole::Icon);
    glyph.gameObject().transform().SetLocalRotationZ(-90);  // points down at what it names
    glyph.SetColor(Theme::Primary);
    tutorial.rt_tutorialHandImage = &glyph.gameObject();
    auto& skip = b.Button(root, "SkipButton", "SKIP",
                          engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceM, -Theme::TopBarHeight - Theme::SpaceM}, {240, Theme::ButtonHeight}));
    style::SecondaryButton(skip);
    skip.onClick.Add([self = engine::Ref(&tutorial)] { if (self) self->SkipButtonAction(); });
    return root;
}

}  // namespace

void RegisterMatchTemplates() {
    // The path comes from TradeMatchView, although the component on the panel is a
    // TradeMatchComposer; whoever opens this screen must use the path of the view.
    engine::Resources::RegisterTemplate(TradeMatchView::TEMPLATE_PATH, BuildTradeMatchPanel);
    engine::Resources::RegisterTemplate(TradeMatchComposer::TUTORIAL_PATH, BuildTradeMatchTutorial);
    RegisterMatchSelectTemplates();
}

}  // namespace game
