/*
 * Builds the trade composer screen and its confirmation pop-up in code and registers both builders
 * as templates. Each builder creates the objects, stores references to them in the fields of the
 * screen's component, and connects buttons and toggles to that component's methods through
 * engine::Ref, so a call after it is gone does nothing. BuildCardPicker and BuildCentreIcon stand
 * outside the unnamed namespaces because they are shared pieces that take their parent and
 * position from the caller. Child names are part of the contract, since the components look some
 * children up by name.
 */
#include "src/market/TradeConfirmPopupHandler.h"
#include "src/market/MarketFilter.h"
#include "src/market/MarketTemplates.h"
#include "src/market/TradeTutorialController.h"
#include "src/market/compose/CardFlight.h"
#include "src/market/compose/CardsTableView.h"
#include "src/market/compose/ComposeTemplates.h"
#include "src/market/compose/OpenTradeCentralAnimationHandler.h"
#include "src/market/compose/TradeCreateViewController.h"
#include "src/market/trade/TCCardCell.h"
#include "src/market/trade/TradeTemplates.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace game {

namespace {

// The bands are stacked from the top, each starting where the one above ends plus SpaceS. The
// heights 110, 146, 72 and 96 put the picker 424 plus four SpaceS below TABS_TOP, so changing one
// height shifts everything under it.
constexpr float TABS_TOP = Theme::TopBarHeight + Theme::SpaceM;
constexpr float COMPOSE_TAB_HEIGHT = 110;
constexpr float SLOTS_TOP = TABS_TOP + COMPOSE_TAB_HEIGHT + Theme::SpaceS;
constexpr float COMPOSE_SLOT_W = 104, SLOT_H = 146;
// A row of four slots spread evenly across the strip, a half gap at either end; the strip
// scrolls a row at a time.
constexpr int COMPOSE_SLOTS_A_ROW = 4;
// A column is a quarter of 1080 less both side margins, that is 270 minus half of SpaceM; the 104
// of the slot comes off that.
constexpr float COMPOSE_SLOT_GAP = (1080 - 2 * Theme::SpaceM) / COMPOSE_SLOTS_A_ROW - COMPOSE_SLOT_W;
// The hint stands in a band of its own between the slots and the centre icon.
constexpr float COMPOSE_HINT_TOP = SLOTS_TOP + SLOT_H + Theme::SpaceS, COMPOSE_HINT_HEIGHT = 72;
constexpr float COMPOSE_CENTRE_TOP = COMPOSE_HINT_TOP + COMPOSE_HINT_HEIGHT + Theme::SpaceS;
constexpr float COMPOSE_CENTRE_SIDE = 96;
constexpr float COMPOSE_PICKER_TOP = COMPOSE_CENTRE_TOP + COMPOSE_CENTRE_SIDE + Theme::SpaceS;
constexpr float COMPOSE_TILE_W = 300, COMPOSE_TILE_H = 480;
// CREATE TRADE stands above the closed filter's title, the grid above both.
constexpr float CREATE_BOTTOM = Theme::BottomBarHeight + CLOSED_FILTER_HEIGHT + Theme::SpaceS;
// Counted from the bottom edge upwards, so the grid ends SpaceS above the top of the CREATE TRADE
// button.
constexpr float COMPOSE_GRID_BOTTOM = CREATE_BOTTOM + Theme::ButtonHeight + Theme::SpaceS;

using market::Band;
using market::Label;

// A picker tile: the card picture with a trade button below and a lock mark while chosen.
engine::GameObject& BuildComposeTile(engine::TemplateBuilder& b, engine::GameObject& parent) {
    // CardsTableView::BindTile finds Card, Pick/Text, Locked, Back and Stats by these names and
    // skips one it cannot find, so a renamed child would simply stop being updated.
    auto& tile = b.Panel(parent, "Tile", engine::Centered(COMPOSE_TILE_W, COMPOSE_TILE_H));
    // The picture gets 480 - 96 = 384 of the height. The button takes 88 of the 96 left below it,
    // which leaves 8 between them.
    BuildCardCell(b, tile, "Card", COMPOSE_TILE_W / 2, (COMPOSE_TILE_H - 96) / 2, COMPOSE_TILE_W, COMPOSE_TILE_H - 96);
    auto& pick = b.Button(tile, "Pick", "TRADE", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 88}));
    style::PrimaryButton(pick);
    auto& lock = b.Text(tile, "Locked", icon::Lock, engine::Anchored({1, 1}, {1, 1}, {1, 1}, {0, 0}, {64, 64}));
    style::Label(lock, FontRole::Icon);
    lock.gameObject().SetActive(false);
    // Stretched over the tile but 96 shorter and held at the top edge, so the back covers just the
    // picture's 384 and the trade button stays usable on both faces.
    auto& back = b.Image(tile, "Back", Theme::SurfaceRaised, engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, -96}));
    style::Panel(back);
    Label(b, back.gameObject(), "Stats", "", engine::Stretch(), FontRole::Body);
    back.gameObject().SetActive(false);
    return tile;
}

}  // namespace

// The view is added before the grid because the search callback needs it. It comes back without a
// picker: the composer still has to call Setup on it.
CardsTableView& BuildCardPicker(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, float top) {
    auto& panel = b.Panel(parent, name, engine::BelowTop(top));
    auto& view = panel.AddComponent<CardsTableView>();
    const market::SearchGrid grid = market::BuildSearchGrid(
        b, panel, "NO CARDS AVAILABLE", {COMPOSE_TILE_W, COMPOSE_TILE_H}, 3, COMPOSE_GRID_BOTTOM,
        [self = engine::Ref(&view)](const std::string& value) { if (self) self->OnSearchValue(value); });
    view.searchInputField = grid.search;
    // Kept under the grid's templates object, apart from its content; Reload passes it to the tile
    // pool as the pattern for the rows' tiles.
    view.tileCache = &BuildComposeTile(b, *grid.templates);
    view.noDataText = grid.empty;
    view.scroll = grid.scroll;
    view.content = grid.content;
    // Sits on the scroll's own object, where the drag ends, and passes the movement on to the view
    // for the flip.
    grid.scroll->gameObject().AddComponent<PickerSwipe>().picker = &view;
    return view;
}

// The glow and the four glyphs share one square, and all are left active here; showing one of them
// is up to the handler. The handler is returned so that the caller can connect it to its screen.
OpenTradeCentralAnimationHandler& BuildCentreIcon(engine::TemplateBuilder& b, engine::GameObject& root, float top) {
    auto& centre = b.Panel(root, "Centre", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {COMPOSE_CENTRE_SIDE, COMPOSE_CENTRE_SIDE}));
    auto& handler = centre.AddComponent<OpenTradeCentralAnimationHandler>();
    handler.glowImage = &b.Image(centre, "Glow", Theme::Accent, engine::Stretch());
    style::Pill(*handler.glowImage);
    const auto icon = [&](const char* name, const char* glyph) -> engine::GameObject* {
        auto& text = Label(b, centre, name, glyph, engine::Stretch(), FontRole::Icon);
        text.SetColor(Theme::TextDark);
        return &text.gameObject();
    };
    handler.zarvoIcon = icon("Logo", icon::Football);
    handler.leftArrowIcon = icon("LeftArrow", icon::ChevronLeft);
    handler.rightArrowIcon = icon("RightArrow", icon::ChevronRight);
    handler.checkMarkIcon = icon("CheckMark", icon::Check);
    return handler;
}

namespace {

// The badge comes back through the pointer reference because the toggle is already the return
// value. It starts as 0/9, the form CountBadge gives for an empty side.
engine::Toggle& SideTab(engine::TemplateBuilder& b, engine::GameObject& bar, const std::string& label, float x,
                        engine::ToggleGroup& group, engine::Text*& badge) {
    auto& toggle = b.Toggle(bar, label + "Tab", label, engine::Anchored({x, 0}, {x, 1}, {0.5f, 0.5f}, {0, 0}, {500, 0}));
    StyleTab(toggle);
    toggle.SetGroup(&group);
    badge = &Label(b, toggle.gameObject(), "Badge", "0/9", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Theme::SpaceS, 0}, {100, 60}), FontRole::Caption);
    return toggle;
}

void BuildCentre(engine::TemplateBuilder& b, engine::GameObject& root, TradeCreateViewController& screen) {
    OpenTradeCentralAnimationHandler& handler = BuildCentreIcon(b, root, COMPOSE_CENTRE_TOP);
    // The link goes both ways, so the icon can reach the screen and the screen can reach the icon.
    handler.tradeViewCntrll = &screen;
    screen.tradeCentralAnimationHandler = &handler;
}

engine::GameObject& BuildComposer(engine::TemplateBuilder& b) {
    auto& root = b.Panel("OpenTradePanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    // The root stays inactive while it is put together, so its components are not enabled before
    // their fields are filled; the last step turns it on.
    root.SetActive(false);
    auto& screen = root.AddComponent<TradeCreateViewController>();
    screen.viewName = "OpenTradePanel";
    auto& bar = b.Panel(root, "SideTabs", Band(TABS_TOP, COMPOSE_TAB_HEIGHT));
    auto& group = bar.AddComponent<engine::ToggleGroup>();
    engine::Text* giveBadge = nullptr;
    engine::Text* wantBadge = nullptr;
    screen.leftToggle = &SideTab(b, bar, "CARDS I GIVE", 0.25f, group, giveBadge);
    screen.rightToggle = &SideTab(b, bar, "CARDS I WANT", 0.75f, group, wantBadge);
    screen.proposedCardsBadge = giveBadge;
    screen.preferredCardsBadge = wantBadge;
    // Relies on b.Toggle naming its caption Label; the result is used directly, so that name must
    // not change.
    screen.proposedCardsText = screen.leftToggle->gameObject().FindChild("Label")->GetComponent<engine::Text>();
    screen.preferredCardsButton = &screen.rightToggle->gameObject();
    screen.leftToggle->onValueChanged.Add([self = engine::Ref(&screen)](bool on) { if (self) self->OnLeftPanelClickAction(on); });
    screen.rightToggle->onValueChanged.Add([self = engine::Ref(&screen)](bool on) { if (self) self->OnRightPanelClickAction(on); });
    auto& strip = b.ScrollList(root, "Slots", Band(SLOTS_TOP, SLOT_H));
    engine::GameObject& slots = strip.content->gameObject();
    auto& slotGrid = slots.AddComponent<engine::GridLayoutGroup>();
    slotGrid.SetCellSize({COMPOSE_SLOT_W, SLOT_H});
    // The vertical spacing is what SLOT_ROW_HEIGHT leaves over the slot's height, so rows repeat
    // exactly every SLOT_ROW_HEIGHT, whatever SLOT_H is.
    slotGrid.SetSpacing({COMPOSE_SLOT_GAP, TradeCreateViewController::SLOT_ROW_HEIGHT - SLOT_H});
    // compose::GlideTarget also counts four slots a row when it turns a slot's index into a y, so
    // both must change together.
    slotGrid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, COMPOSE_SLOTS_A_ROW);
    // Four slots use only three gaps; centring shares the fourth between the two ends.
    slotGrid.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // StripGlide moves the object it sits on, so it belongs on the strip's content and not on the
    // scroll list around it.
    screen.selectCardsTableViewContent = &slots.AddComponent<StripGlide>();
    // Flying cards become children of the root, outside both the strip and the grid they travel
    // between.
    screen.flightLayer = &root;
    for (int i = 0; i < TradeCreateViewController::noOfSelectionCards; ++i) {
        TCCardCell& slot = BuildCardCell(b, slots, "Slot" + std::to_string(i + 1), COMPOSE_SLOT_W / 2, SLOT_H / 2, COMPOSE_SLOT_W, SLOT_H);
        auto* button = slot.gameObject().GetComponent<engine::Button>();
        // The cell's own click action is dropped first, so a tap on a slot only reaches the
        // screen. Names count from 1 and indexes from 0: Slot1 calls OnSlotTap(0), which matches
        // its place in selectedCardCells.
        button->onClick.Clear();
        button->onClick.Add([self = engine::Ref(&screen), i] { if (self) self->OnSlotTap(i); });
        screen.selectedCardCells.emplace_back(&slot);
    }
    // A banner below the empty slots, clear of their frames.
    auto& banner = b.Image(root, "MaxCardsTextBg", Theme::Surface, Band(COMPOSE_HINT_TOP, COMPOSE_HINT_HEIGHT));
    style::Panel(banner);
    // The banner is only a hint, so touches pass through it.
    banner.SetRaycastTarget(false);
    Label(b, banner.gameObject(), "MaxCardsText", "PICK UP TO 9 CARDS BELOW", engine::Stretch(), FontRole::Heading);
    screen.maxCardsTextBg = &banner.gameObject();
    BuildCentre(b, root, screen);
    screen.haveCardsTableView = &BuildCardPicker(b, root, "HaveCards", COMPOSE_PICKER_TOP);
    screen.needCardsTableView = &BuildCardPicker(b, root, "NeedCards", COMPOSE_PICKER_TOP);
    // Both pickers fill the same area. The wanted side starts hidden, to agree with the give tab
    // that is switched on below.
    screen.needCardsTableView->gameObject().SetActive(false);
    auto& create = b.Button(root, "CreateButton", "CREATE TRADE",
                            engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, CREATE_BOTTOM}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(create);
    create.onClick.Add([self = engine::Ref(&screen)] { if (self) self->OnTradeCreateButtonAction(); });
    screen.createButton = &create.gameObject();
    auto& overlay = b.Panel(root, "TradeTutorial", engine::Stretch());
    auto& tutorial = overlay.AddComponent<TradeTutorialController>();
    // An object without size that marks a single point: the bubble's bottom edge and the hand's
    // top edge both meet there, so moving it carries the two along.
    auto& pointer = b.Panel(overlay, "Hand", engine::Centered(0, 0));
    auto& bubble = b.Image(pointer, "Image", Theme::Primary, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {560, 140}));
    style::Pill(bubble);
    bubble.SetColor(Theme::Primary);
    // The bubble, the hand and their texts take no touches, so a tap on the spot they cover
    // reaches the button the hint is pointing at.
    bubble.SetRaycastTarget(false);
    auto& step = Label(b, bubble.gameObject(), "StepText", "", engine::Stretch(), FontRole::Button);
    step.SetColor(Theme::OnPrimary);
    step.SetRaycastTarget(false);
    auto& hand = b.Image(pointer, "hand", Theme::Surface, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {120, 120}));
    hand.SetCornerRadius(Theme::RadiusPill);  // a disc keeps the finger readable over any card
    hand.SetRaycastTarget(false);
    auto& finger = Label(b, hand.gameObject(), "Glyph", icon::Touch, engine::Stretch(), FontRole::Icon);
    finger.SetFontSize(96);
    finger.SetRaycastTarget(false);
    tutorial.tutorialOverlay = &overlay;
    tutorial.tutorialObject = &pointer;
    tutorial.stepText = &step;
    pointer.SetActive(false);
    // The listeners are already connected, so a plain change would run the tab's action on a
    // screen that is still being built.
    screen.leftToggle->SetIsOnWithoutNotify(true);
    root.SetActive(true);
    return root;
}

// A band of the pop-up's width, its bottom edge bottom above the pop-up's.
engine::Layout OnBottom(float bottom, float height) {
    // The anchors span the full width, and the negative size takes SpaceM off each side.
    return engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, bottom}, {-2 * Theme::SpaceM, height});
}

// One block of the pop-up: its count and up to five thumbnails.
engine::GameObject& Block(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& title, float top,
                          engine::Text*& count, std::vector<engine::Ref<TCCardCell>>& images) {
    auto& block = b.Panel(parent, title, Band(top, 300));
    Label(b, block, "Title", title, Band(0, 60), FontRole::Heading);
    count = &Label(b, block, "Count", "", Band(60, 50), FontRole::Body);
    for (int i = 0; i < 5; ++i) {
        // Steps of 160 leave 30 between pictures 130 wide. Centred at 200 and 180 high, they run
        // from 110, where the count's band ends, to 290 of the block's 300.
        images.emplace_back(&BuildCardCell(b, block, "Card" + std::to_string(i + 1), 120 + i * 160.0f, 200, 130, 180));
    }
    return block;
}

engine::GameObject& BuildConfirmPopup(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TradeConfirmPopUp", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& popup = root.AddComponent<TradeConfirmPopupHandler>();
    auto& bg = b.Image(root, "Background", Theme::Surface, engine::Centered(940, 1380));
    style::Panel(bg);
    popup.bgPanel = &bg.gameObject();
    auto& panel = bg.gameObject();
    popup.titleText = &Label(b, panel, "Title", "TRADE CONFIRMATION", Band(Theme::SpaceM, 100), FontRole::Title);
    engine::Text* giveCount = nullptr;
    engine::Text* wantCount = nullptr;
    // Block appends its thumbnails to the given list in order from left to right. The blocks start
    // at 140 and 460 and are 300 high, so 20 separates them and the second ends at 760.
    popup.cardsIGivePanel = &Block(b, panel, "CARDS I GIVE", 140, giveCount, popup.cardsIGiveImages);
    popup.cardsIWantPanel = &Block(b, panel, "CARDS I WANT", 460, wantCount, popup.cardsIWantImages);
    popup.cardsIGiveText = giveCount;
    popup.cardsIWantText = wantCount;
    // The note and the message box stand on the buttons, so they stay inside the shorter pop-ups.
    constexpr float NOTE_BOTTOM = Theme::SpaceL + Theme::ButtonHeight + Theme::SpaceS, NOTE_HEIGHT = 110;
    popup.tradeText = &Label(b, panel, "TradeText", "", OnBottom(NOTE_BOTTOM, NOTE_HEIGHT), FontRole::Body);
    // Stands SpaceXS above the top of the note, so it moves along when the note's height or the
    // buttons change.
    auto& box = b.Panel(panel, "CommentBox", OnBottom(NOTE_BOTTOM + NOTE_HEIGHT + Theme::SpaceXS, 200));
    auto& holder = b.Panel(box, "Holder", engine::Stretch());
    auto& comment = b.InputField(holder, "Comment", "Add a message", engine::Stretch());
    comment.GetComponent<engine::Image>()->SetColor(Theme::SurfaceRaised);
    popup.mComments = &comment;
    popup.commentBox = &box;
    // Each button is anchored to one half of the panel and is SpaceL narrower than it: of the 940
    // width each gets 470 less SpaceL, with SpaceL between the two and half of it at the outer
    // edges.
    auto& edit = b.Button(panel, "EditButton", "EDIT", engine::Anchored({0, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {-Theme::SpaceL, Theme::ButtonHeight}));
    style::SecondaryButton(edit);
    edit.onClick.Add([self = engine::Ref(&popup)] { if (self) self->EditButtonAction(); });
    auto& confirm = b.Button(panel, "ConfirmButton", "CONFIRM", engine::Anchored({0.5f, 0}, {1, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {-Theme::SpaceL, Theme::ButtonHeight}));
    style::PrimaryButton(confirm);
    confirm.onClick.Add([self = engine::Ref(&popup)] { if (self) self->ConfirmButtonAction(); });
    return root;
}

}  // namespace

// Hands over the builder functions under the paths the components declare, so a screen is looked
// up by the same constant it is registered with.
void RegisterComposeTemplates() {
    engine::Resources::RegisterTemplate(TradeComposer::TEMPLATE_PATH, BuildComposer);
    engine::Resources::RegisterTemplate(TradeConfirmPopupHandler::TEMPLATE_PATH, BuildConfirmPopup);
}

}  // namespace game
