/*
 * Builds the widget trees for creating an auction: the main screen, the confirmation, the feature
 * offer and the tutorial hints. The builders make their objects through a TemplateBuilder; where a
 * component drives the tree, they store references to the widgets in it and connect button taps to
 * its methods. RegisterAuctionCreationTemplates ties the four builders to resource paths, so it
 * has to run before one of those paths is loaded. The main screen's blocks hang in one chain of
 * offsets from TOP downwards, so changing one height moves what lies below it.
 */
#include "src/market/MarketFilter.h"
#include "src/market/MarketTemplates.h"
#include "src/market/auction/AuctionCardsTableView.h"
#include "src/market/auction/AuctionCoinScroll.h"
#include "src/market/auction/AuctionCreation.h"
#include "src/market/auction/AuctionCreationPopups.h"
#include "src/market/auction/AuctionTemplateParts.h"
#include "src/market/compose/ComposeTemplates.h"
#include "src/market/compose/OpenTradeCentralAnimationHandler.h"
#include "src/market/trade/TCCardCell.h"
#include "src/market/trade/TradeTemplates.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float TOP = Theme::TopBarHeight + Theme::SpaceM;
constexpr float SLOT_W = 260, SLOT_H = 364;
constexpr float WHEEL_W = 300, WHEEL_H = 300;
constexpr float CENTRE_SIDE = 96;
// From here to PICKER_TOP each top edge is the edge of the block above plus that block's height
// and a gap. The tutorial hints reuse CREATE_TOP to land exactly on the create button.
constexpr float CENTRE_TOP = TOP + SLOT_H + Theme::SpaceS;
constexpr float CREATE_TOP = CENTRE_TOP + CENTRE_SIDE + Theme::SpaceS;
constexpr float YEARS_TOP = CREATE_TOP + Theme::ButtonHeight + Theme::SpaceM;
constexpr float YEARS_HEIGHT = 96;
constexpr float PICKER_TOP = YEARS_TOP + YEARS_HEIGHT + Theme::SpaceS;
constexpr float TILE_W = 300, TILE_H = 480;

using market::Band;
using market::Label;

engine::Layout TopLeft(float x, float y, float width, float height) {
    // y is negated so that callers can give distances downwards from the parent's top edge: 130
    // becomes -130.
    return engine::Anchored({0, 1}, {0, 1}, {0, 1}, {x, -y}, {width, height});
}

// A picker tile: the card, its auction button, a lock mark while picked, the name on its back.
engine::GameObject& BuildTile(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& tile = b.Panel(parent, "Tile", engine::Centered(TILE_W, TILE_H));
    // The card gets the tile less its bottom 96, so 480 - 96 = 384 high. The button below is 88
    // high, which leaves a gap of 8.
    BuildCardCell(b, tile, "Card", TILE_W / 2, (TILE_H - 96) / 2, TILE_W, TILE_H - 96);
    auto& pick = b.Button(tile, "Pick", "AUCTION", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 88}));
    style::PrimaryButton(pick);
    auto& lock = Label(b, tile, "Locked", icon::Lock, engine::Anchored({1, 1}, {1, 1}, {1, 1}, {0, 0}, {64, 64}), FontRole::Icon);
    // The lock and the back both start hidden, as a fresh tile is neither picked nor turned over.
    lock.gameObject().SetActive(false);
    // Stretched over the tile but 96 shorter and held at the top, so the back covers the card and
    // leaves the auction button free.
    auto& back = b.Image(tile, "Back", Theme::SurfaceRaised, engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, -96}));
    style::Panel(back);
    Label(b, back.gameObject(), "Name", "", engine::Stretch(), FontRole::Body);
    back.gameObject().SetActive(false);
    return tile;
}

AuctionCardsTableView& BuildPicker(engine::TemplateBuilder& b, engine::GameObject& root) {
    auto& years = b.ScrollList(root, "YearBar", Band(YEARS_TOP, YEARS_HEIGHT));
    years.content->gameObject().AddComponent<engine::HorizontalLayoutGroup>().SetSpacing(Theme::SpaceS);
    auto& panel = b.Panel(root, "Picker", engine::BelowTop(PICKER_TOP));
    auto& view = panel.AddComponent<AuctionCardsTableView>();
    view.yearContent = &years.content->gameObject();
    // The search handler captures a Ref and tests it before the call, so a search without a view
    // does nothing.
    const market::SearchGrid grid = market::BuildSearchGrid(
        b, panel, "NO CARDS AVAILABLE", {TILE_W, TILE_H}, 3, Theme::BottomBarHeight + CLOSED_FILTER_HEIGHT,
        [self = engine::Ref(&view)](const std::string& value) { if (self) self->OnSearchEnter(value); });
    view.searchInputField = grid.search;
    // The tile and the year button are built under the grid's templates object as patterns to
    // copy, so a change to either shows in each copy made from it.
    view.tileCache = &BuildTile(b, *grid.templates);
    auto& year = b.Button(*grid.templates, "YearCell", "YEAR", engine::Centered(240, YEARS_HEIGHT));  // the album's name in each copy
    style::SecondaryButton(year);
    view.yearCache = &year.gameObject();
    view.noCardObject = &grid.empty->gameObject();
    view.scroll = grid.scroll;
    view.content = grid.content;
    // The swipe component sits on the scroll's own object and reaches the view through picker.
    grid.scroll->gameObject().AddComponent<AuctionPickerSwipe>().picker = &view;
    return view;
}

// Stands in a wheel's place while the wheel waits for its step.
void WheelHint(engine::TemplateBuilder& b, engine::GameObject& root, const std::string& wheel, const std::string& text,
               const engine::Layout& layout) {
    // The name is the wheel's plus Hint, such as BaseWheelHint, so keep the string passed here
    // equal to the one given to BuildCoinWheel.
    auto& hint = b.Image(root, wheel + "Hint", Theme::SurfaceRaised, layout);
    style::Panel(hint);
    // Set after the panel style, so that this colour is the one that stays.
    hint.SetColor(Theme::SurfaceRaised);
    // The icon fills the upper half of the hint and the text the lower half.
    Label(b, hint.gameObject(), "Icon", icon::Coins, engine::Anchored({0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), FontRole::Icon)
        .SetColor(Theme::Coin);
    Label(b, hint.gameObject(), "Text", text, engine::Anchored({0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceM, 0}), FontRole::Body);
}

void BuildWheels(engine::TemplateBuilder& b, engine::GameObject& root, AuctionCreation& screen) {
    // The slot begins at SpaceM and is SLOT_W wide, so this leaves another SpaceM between the slot
    // and the first wheel.
    const float left = SLOT_W + 2 * Theme::SpaceM;
    // The titles are 48 high, so 56 leaves 8 below them. The wheels then end 56 + 300 = 356 below
    // TOP, just inside the slot's height of 364.
    const float wheelTop = TOP + 56;
    // The hints take the same rectangles as the wheels built further down; move a wheel and its
    // hint together.
    WheelHint(b, root, "BaseWheel", "PICK A CARD FIRST", TopLeft(left, wheelTop, WHEEL_W, WHEEL_H));
    WheelHint(b, root, "SellWheel", "THEN SET THE MINIMUM", TopLeft(left + WHEEL_W + Theme::SpaceS, wheelTop, WHEEL_W, WHEEL_H));
    Label(b, root, "MinimumTitle", "MINIMUM BID", TopLeft(left, TOP, WHEEL_W, 48), FontRole::Caption);
    Label(b, root, "BuyNowTitle", "BUY NOW", TopLeft(left + WHEEL_W + Theme::SpaceS, TOP, WHEEL_W, 48), FontRole::Caption);
    const CoinWheelParts base = BuildCoinWheel(b, root, "BaseWheel", TopLeft(left, wheelTop, WHEEL_W, WHEEL_H));
    const CoinWheelParts sell = BuildCoinWheel(b, root, "SellWheel", TopLeft(left + WHEEL_W + Theme::SpaceS, wheelTop, WHEEL_W, WHEEL_H));
    screen.baseScroll = base.wheel;
    screen.basePriceContent = base.content;
    // The screen keeps a single value template and takes it from the base wheel.
    screen.coinValueCache = base.valueTemplate;
    screen.sellScroll = sell.wheel;
    screen.sellPriceContent = sell.content;
    // Both lists come from the same source, so a minimum picked on one wheel can be looked up
    // among the buy-now prices of the other.
    screen.basePriceList = AuctionCoinValues();
    screen.sellPriceList = AuctionCoinValues();
}

engine::GameObject& BuildCreation(engine::TemplateBuilder& b) {
    auto& root = b.Panel("AuctionPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    // The panel stays inactive while the screen's references are still unset and turns active once
    // all of them are wired, just before the return.
    root.SetActive(false);
    auto& screen = root.AddComponent<AuctionCreation>();
    screen.viewName = "AuctionPanel";
    auto& slot = b.Button(root, "CardSlot", "", TopLeft(Theme::SpaceM, TOP, SLOT_W, SLOT_H));
    style::SecondaryButton(slot);
    // The corner radius is set only if the button has an Image, hence the test for null.
    if (auto* face = slot.gameObject().GetComponent<engine::Image>()) face->SetCornerRadius(Theme::RadiusMedium);  // card-shaped
    Label(b, slot.gameObject(), "Hint", icon::Cards, engine::Stretch(), FontRole::Icon).SetColor(Theme::TextMuted);
    auto& cell = slot.gameObject().AddComponent<AuctionCardCell>();
    // The position is the middle of the slot, hence the halves: 130 and 182 for a slot of 260 by
    // 364.
    cell.image = &BuildCardCell(b, slot.gameObject(), "Card", SLOT_W / 2, SLOT_H / 2, SLOT_W, SLOT_H);
    // Hidden at first, so the empty slot shows its hint icon instead of a blank card.
    cell.image->gameObject().SetActive(false);
    slot.onClick.Add([self = engine::Ref(&cell)] { if (self) self->TapAction(); });
    screen.cardCell = &cell;
    screen.centralAnimationHandler = &BuildCentreIcon(b, root, CENTRE_TOP);
    BuildWheels(b, root, screen);
    auto& create = b.Button(root, "CreateButton", "CREATE AUCTION", Band(CREATE_TOP, Theme::ButtonHeight));
    style::PrimaryButton(create);
    create.onClick.Add([self = engine::Ref(&screen)] { if (self) self->ShowConfirmationAlert(); });
    screen.createButton = &create;
    screen.haveCardsTableView = &BuildPicker(b, root);
    // Added after the slot, the wheels and the picker, so it comes last among the root's children
    // and lies over them.
    screen.flightLayer = &b.Panel(root, "Flights", engine::Stretch());
    root.SetActive(true);
    return root;
}

// A dialog over a shade: its root holds the component, the box the texts and buttons.
engine::GameObject& Dialog(engine::TemplateBuilder& b, const std::string& name, const std::string& heading, float height) {
    auto& root = b.Panel(name, engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& box = b.Image(root, "Box", Theme::Surface, engine::Centered(960, height));
    style::Panel(box);
    Label(b, box.gameObject(), "HeadingText", heading, Band(Theme::SpaceM, 90), FontRole::Title);
    // Callers fill the box and reach the root through parent(), which works because the box is a
    // direct child of the root.
    return box.gameObject();
}

engine::Button& DialogButton(engine::TemplateBuilder& b, engine::GameObject& box, const std::string& label, float x, bool primary) {
    // x is the button's centre as a fraction of the box width. In the 960 wide box, 0.27 and 0.73
    // put the centres at about 259 and 701, so two buttons of 400 leave some 42 between them. The
    // label is also the object's name.
    auto& button = b.Button(box, label, label, engine::Anchored({x, 0}, {x, 0}, {0.5f, 0}, {0, Theme::SpaceM}, {400, Theme::ButtonHeight}));
    primary ? style::PrimaryButton(button) : style::SecondaryButton(button);
    return button;
}

engine::Text& Price(engine::TemplateBuilder& b, engine::GameObject& box, const std::string& title, float top) {
    // The title is 44 high and the value starts 48 below the title's top. With top 150 the title
    // spans 150 to 194 and the value 198 to 270, clear of a second price at 300. Both start at 35%
    // of the box width, 336 of 960, to stay right of the card picture.
    Label(b, box, title, title, engine::Anchored({0.35f, 1}, {1, 1}, {0, 1}, {0, -top}, {-Theme::SpaceM, 44}), FontRole::Caption);
    auto& value = Label(b, box, title + "Value", "", engine::Anchored({0.35f, 1}, {1, 1}, {0, 1}, {0, -top - 48}, {-Theme::SpaceM, 72}), FontRole::Number);
    value.SetColor(Theme::Coin);
    return value;
}

engine::GameObject& BuildConfirm(engine::TemplateBuilder& b) {
    engine::GameObject& box = Dialog(b, "AuctionConfirmPopUp", "CONFIRM AUCTION", 900);
    auto& popup = box.parent()->AddComponent<AuctionConfirmation>();
    // The frame ends at 130 + 392 = 522, above the info text that starts at 540.
    auto& picture = b.Image(box, "CardFrame", Theme::SurfaceRaised, TopLeft(Theme::SpaceM, 130, 280, 392));
    style::Panel(picture);
    auto& raw = b.Panel(picture.gameObject(), "PlayerFrontIcon", engine::Stretch()).AddComponent<engine::RawImage>();
    popup.playerFrontIcon = &raw;
    popup.currentPriceValueText = &Price(b, box, "MINIMUM BID", 150);
    popup.buyNowValueText = &Price(b, box, "BUY NOW PRICE", 300);
    Label(b, box, "InfoText", "THE LISTING FEE IS TAKEN WHEN YOU CONFIRM", Band(540, 120), FontRole::Body);
    DialogButton(b, box, "EDIT", 0.27f, false).onClick.Add([self = engine::Ref(&popup)] { if (self) self->EditButtonAction(); });
    DialogButton(b, box, "CONFIRM", 0.73f, true).onClick.Add([self = engine::Ref(&popup)] { if (self) self->ConfirmButtonAction(); });
    // The template is the root, which carries the shade and the component, and not the box that
    // Dialog returned.
    return *box.parent();
}

engine::GameObject& BuildFeature(engine::TemplateBuilder& b) {
    engine::GameObject& box = Dialog(b, "AuctionFeaturePanel", "FEATURE AUCTION", 700);
    auto& popup = box.parent()->AddComponent<AuctionFeature>();
    Label(b, box, "InfoText", "FEATURED AUCTIONS ARE SHOWN FIRST TO EVERY BIDDER", Band(130, 160), FontRole::Body);
    Label(b, box, "CoinIcon", icon::Coins, Band(300, 80), FontRole::Icon).SetColor(Theme::Coin);
    // Left empty here because the fee is not known while the template is built.
    popup.coinText = &Label(b, box, "CoinText", "", Band(390, 80), FontRole::Number);
    popup.coinText->SetColor(Theme::Coin);
    DialogButton(b, box, "NO THANKS", 0.27f, false).onClick.Add([self = engine::Ref(&popup)] { if (self) self->LeftButtonAction(); });
    DialogButton(b, box, "FEATURE", 0.73f, true).onClick.Add([self = engine::Ref(&popup)] { if (self) self->RightButtonAction(); });
    return *box.parent();
}

// The hints stand over CREATE AUCTION, which waits for all three steps, and take no taps, so the
// picker, the wheels and the filter below stay in sight and in reach.
engine::GameObject& BuildTutorial(engine::TemplateBuilder& b) {
    // Unlike a dialog's root, this one gets no shade Image, so it does not darken the screen
    // beneath.
    auto& root = b.Panel("AuctionTutorialPanel", engine::Stretch());
    const std::pair<const char*, const char*> steps[] = {
        {"Step1", "PICK THE CARD YOU WANT TO AUCTION"},
        {"Step2", "CHOOSE THE MINIMUM BID"},
        {"Step3", "CHOOSE THE BUY NOW PRICE"}};
    for (const auto& [name, text] : steps) {
        // All three hints fill the same band, so at most one should be active at a time.
        auto& hint = b.Image(root, name, Theme::Secondary, Band(CREATE_TOP, Theme::ButtonHeight));
        hint.SetRaycastTarget(false);
        style::Panel(hint);
        Label(b, hint.gameObject(), "Text", text, engine::Stretch(), FontRole::Heading);
        hint.gameObject().SetActive(false);
    }
    return root;
}

}  // namespace

void RegisterAuctionCreationTemplates() {
    // The paths are constants of AuctionCreation, so registration and loading share the same
    // strings.
    engine::Resources::RegisterTemplate(AuctionCreation::TEMPLATE_PATH, BuildCreation);
    engine::Resources::RegisterTemplate(AuctionCreation::CONFIRM_PATH, BuildConfirm);
    engine::Resources::RegisterTemplate(AuctionCreation::FEATURE_PATH, BuildFeature);
    engine::Resources::RegisterTemplate(AuctionCreation::TUTORIAL_PATH, BuildTutorial);
}

}  // namespace game
