/*
 * Builds in code the object trees of the trade details screen, the new cards pop-up and the trade
 * intro, and registers each builder under a path constant. The builders lay out panels, store
 * pointers to them in the fields of the screen or pop-up and hook buttons and toggles to its
 * methods; the intro gets no controller component here. Card and offer cells are also built once
 * as hidden templates, for rows whose number varies. The two roots with a controller stay inactive
 * during the wiring and are switched on last.
 */
#include "src/market/MarketTemplates.h"
#include "src/market/trade/TCCardCell.h"
#include "src/market/trade/TMNewCards.h"
#include "src/market/trade/TradeMatchDetailsViewController.h"
#include "src/market/trade/TradeMatchTradeCell.h"
#include "src/market/trade/TradeTemplates.h"
#include "src/market/trade/TradeViewController.h"
#include "src/ui/Icons.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace game {

namespace {

constexpr float TRADE_DETAILS_HEADER_TOP = Theme::TopBarHeight + Theme::SpaceM;
// The header band is 760 high from TRADE_DETAILS_HEADER_TOP, so whatever starts here keeps 10
// units below it.
constexpr float CARDS_TOP = TRADE_DETAILS_HEADER_TOP + 770;
constexpr float CELL_WIDTH = 104;
constexpr float TRADE_DETAILS_CELL_HEIGHT = 146;
// The offers block: its title, the rows, and under a selected row its cards with their caption,
// all above the accept and reject buttons.
constexpr float OFFERS_TOP = 256;
constexpr float OFFERS_TITLE_HEIGHT = 60;
constexpr float OFFER_ROW_HEIGHT = 96;
// Counted from the top of the offers block with one row visible: title 60 plus row 96 puts the
// caption at 156 plus half of SpaceXS. A second row left visible would lie under the caption and
// the cards.
constexpr float OFFER_CARDS_CAPTION_TOP = OFFERS_TITLE_HEIGHT + OFFER_ROW_HEIGHT + Theme::SpaceXS / 2;
constexpr float OFFER_CARDS_CAPTION_HEIGHT = 36;
constexpr float OFFER_CARDS_TOP = OFFER_CARDS_CAPTION_TOP + OFFER_CARDS_CAPTION_HEIGHT + Theme::SpaceXS / 2;

engine::Text& Title(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, const std::string& text,
                    const engine::Layout& layout, FontRole role = FontRole::Heading) {
    return style::TextLabel(b, parent, name, text, role, layout);
}

// A row of card cells made from a hidden template, laid out left to right.
engine::GameObject& CardRow(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, float top) {
    auto& content = b.Panel(parent, name, Band(top, TRADE_DETAILS_CELL_HEIGHT));
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(Theme::SpaceXS);
    layout.SetChildControl(false, false);  // each cell keeps its card's size
    layout.SetChildForceExpand(false, false);
    return content;
}

engine::Toggle& CardTab(engine::TemplateBuilder& b, engine::GameObject& bar, const std::string& label, float x,
                        engine::ToggleGroup& group) {
    // The tab is centred on the fraction x of the bar. With tabs 480 wide at 0.27 and 0.73, 0.46
    // of the bar has to hold 480, so they stay apart only when the bar is wider than about 1044.
    auto& toggle = b.Toggle(bar, label + "Tab", label, engine::Anchored({x, 0.5f}, {x, 0.5f}, {0.5f, 0.5f}, {0, 0}, {480, 96}));
    StyleTab(toggle);
    toggle.SetGroup(&group);
    return toggle;
}

engine::GameObject& BuildOfferCell(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& toggle = b.Toggle(parent, "OfferCell", "", engine::TopBand(OFFER_ROW_HEIGHT));
    auto& row = toggle.gameObject();
    // Needs the builder's toggle to carry a Background child that holds a Checkmark. Both are
    // stretched over the whole row, so a selected offer shows as a raised colour across it instead
    // of a tick.
    engine::GameObject& box = *row.FindChild("Background");
    engine::ApplyLayout(box.transform(), engine::Stretch());
    box.GetComponent<engine::Image>()->SetColor(Theme::Surface);
    engine::GameObject& mark = *box.FindChild("Checkmark");
    engine::ApplyLayout(mark.transform(), engine::Stretch());
    mark.GetComponent<engine::Image>()->SetColor(Theme::SurfaceRaised);
    auto& cell = row.AddComponent<OfferCell>();
    cell.toggle = &toggle;
    cell.playerIndexLabel = &Title(b, row, "PlayerIndex", "1", engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {Theme::SpaceM, 0}, {80, 0}), FontRole::Number);
    // Starts 120 in and is 120 narrower than its anchors, so it ends at 60 percent of the row,
    // where the cards text begins.
    cell.username = &Title(b, row, "UserName", "", engine::Anchored({0, 0}, {0.6f, 1}, {0, 0.5f}, {120, 0}, {-120, 0}), FontRole::Body);
    cell.cardsText = &Title(b, row, "CardsText", "", engine::Anchored({0.6f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {-Theme::SpaceM, 0}), FontRole::Caption);
    // Has the same rectangle as CardsText, so it starts hidden; with both visible the texts would
    // overlap.
    auto& status = Title(b, row, "Status", "REJECTED", engine::Anchored({0.6f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {-Theme::SpaceM, 0}), FontRole::Caption);
    status.gameObject().SetActive(false);
    cell.status = &status.gameObject();
    // The Ref is tested first, so an event that arrives after the cell is gone does nothing.
    toggle.onValueChanged.Add([self = engine::Ref(&cell)](bool on) {
        if (self) self->OnSelectCell(on);
    });
    return row;
}

engine::GameObject& BuildDetailsPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TradeMatch_DetailsPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    // Stays inactive until the fields and listeners below are set; the SetActive(true) at the end
    // pairs with it, so the controller is never active with half its panels missing.
    root.SetActive(false);
    auto& screen = root.AddComponent<TradeMatchDetailsViewController>();
    screen.viewName = "TradeMatch_DetailsPanel";
    auto& header = b.Panel(root, "Header", Band(TRADE_DETAILS_HEADER_TOP, 760));
    auto& row = BuildTradeRow(b, header);
    // This row is displayed itself and not kept as a source for copies, so it is switched on here.
    row.SetActive(true);
    screen.mTradeMatchCell = row.GetComponent<TradeMatchTradeCell>();
    auto& templates = b.Object(root, "Templates");
    // The inactive parent hides both cells whatever their own active flag says.
    templates.SetActive(false);
    screen.cardCellCache = &BuildCardCell(b, templates, "CardCell", CELL_WIDTH / 2, TRADE_DETAILS_CELL_HEIGHT / 2, CELL_WIDTH, TRADE_DETAILS_CELL_HEIGHT).gameObject();
    screen.offerCellCache = &BuildOfferCell(b, templates);

    auto& running = b.Panel(root, "TradeRunningPanel", engine::BelowTop(CARDS_TOP));
    screen.tradeRunningPanel = &running;
    auto& tabs = b.Panel(running, "CardTabs", Band(0, 96));
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    screen.leftToggle = &CardTab(b, tabs, "OFFERED", 0.27f, group);
    screen.rightToggle = &CardTab(b, tabs, "WANTED", 0.73f, group);
    // The handlers take the flag because the event reports switching off as well as switching on.
    screen.leftToggle->onValueChanged.Add([self = engine::Ref(&screen)](bool on) { if (self) self->OnLeftPanelClickAction(on); });
    screen.rightToggle->onValueChanged.Add([self = engine::Ref(&screen)](bool on) { if (self) self->OnRightPanelClickAction(on); });
    // Spans 110 to 256, exactly where OFFERS_TOP puts the offers block, so a taller cell needs
    // OFFERS_TOP raised with it.
    auto& cards = b.Panel(running, "Cards", Band(110, TRADE_DETAILS_CELL_HEIGHT));
    for (int i = 0; i < 9; ++i) {
        // The x positions run from 52 to 948 in steps of 112, which is 8 more than a cell's width,
        // so neighbours keep a small gap. These nine cells are fixed, unlike the rows filled from
        // cardCellCache.
        screen.cardCells.emplace_back(&BuildCardCell(b, cards, "Card" + std::to_string(i + 1), 52 + i * 112.0f,
                                                     TRADE_DETAILS_CELL_HEIGHT / 2, CELL_WIDTH, TRADE_DETAILS_CELL_HEIGHT));
    }
    // Lies in the same band as the nine cells, so the text and cards would overlap if both were
    // visible.
    auto& none = Title(b, running, "NoCards", "NO CARDS", Band(110, TRADE_DETAILS_CELL_HEIGHT), FontRole::Body);
    screen.noCardsFtue = &none.gameObject();
    // A selected offer's cards stand under its row (the others hide), above the accept/reject panel.
    auto& offers = b.Panel(running, "Offers", engine::BelowTop(OFFERS_TOP));
    screen.middleAnimSet = &offers;
    Title(b, offers, "OffersTitle", "OFFERS", Band(0, OFFERS_TITLE_HEIGHT));
    auto& list = b.Panel(offers, "OffersContent", Band(OFFERS_TITLE_HEIGHT, 340));
    auto& stack = list.AddComponent<engine::VerticalLayoutGroup>();
    stack.SetSpacing(Theme::SpaceXS);
    stack.SetChildControl(true, false);  // each row keeps its own height
    stack.SetChildForceExpand(true, false);
    screen.offersContent = &list;
    screen.toggleGroup = &offers.AddComponent<engine::ToggleGroup>();
    // Lets the player switch the selected offer off again; otherwise one row would stay selected
    // and the hidden rows could not come back that way.
    screen.toggleGroup->SetAllowSwitchOff(true);
    auto& caption = Title(b, offers, "OfferCardsTitle", "CARDS IN THIS OFFER",
                          Band(OFFER_CARDS_CAPTION_TOP, OFFER_CARDS_CAPTION_HEIGHT), FontRole::Caption);
    caption.SetAlignment(engine::TextAnchor::MiddleLeft);
    screen.offerCardsTitle = &caption.gameObject();
    screen.offerCardsContent = &CardRow(b, offers, "OfferCards", OFFER_CARDS_TOP);
    // A child of the root and not of TradeRunningPanel, so hiding that panel leaves this one
    // alone. The buttons hang from its top edge, which keeps BottomBarHeight plus SpaceS free
    // beneath them.
    auto& accept = b.Panel(root, "AcceptPanel", engine::BottomBand(Theme::BottomBarHeight + Theme::ButtonHeight + Theme::SpaceS));
    screen.acceptPanel = &accept;
    auto& reject = b.Button(accept, "RejectButton", "REJECT", engine::Anchored({0.27f, 1}, {0.27f, 1}, {0.5f, 1}, {0, 0}, {460, Theme::ButtonHeight}));
    style::SecondaryButton(reject);
    reject.onClick.Add([self = engine::Ref(&screen)] { if (self) self->OnRejectAction(); });
    auto& ok = b.Button(accept, "AcceptButton", "ACCEPT", engine::Anchored({0.73f, 1}, {0.73f, 1}, {0.5f, 1}, {0, 0}, {460, Theme::ButtonHeight}));
    style::PrimaryButton(ok);
    ok.onClick.Add([self = engine::Ref(&screen)] { if (self) self->OnAcceptAction(); });
    accept.SetActive(false);

    // Starts at the same height as TradeRunningPanel, so the two must not be visible together;
    // this one begins hidden.
    auto& received = b.Panel(root, "ReceivedPanel", engine::BelowTop(CARDS_TOP));
    Title(b, received, "ReceivedTitle", "CARDS YOU RECEIVE", Band(0, 64));
    screen.newCardContent = &CardRow(b, received, "NewCardContent", 80);
    screen.receivedPanel = &received;
    received.SetActive(false);
    root.SetActive(true);
    return root;
}

engine::GameObject& BuildYoursCards(engine::TemplateBuilder& b) {
    auto& root = b.Panel("YoursCards", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    // Same order as in the details panel: the pop-up goes active only after its content, cell
    // template and close listener are in place.
    root.SetActive(false);
    auto& popup = root.AddComponent<TMNewCards>();
    auto& panel = b.Panel(root, "Panel", engine::Centered(1000, 640));
    style::Panel(panel.AddComponent<engine::Image>());
    Title(b, panel, "TitleText", "YOUR NEW CARDS", engine::TopBand(120), FontRole::Title);
    // Spans 150 to 296 in the 640 high panel, which leaves 30 units under the 120 high title.
    popup.content = &CardRow(b, panel, "Content", 150);
    auto& templates = b.Object(root, "Templates");
    templates.SetActive(false);
    popup.cardCellCache = &BuildCardCell(b, templates, "CardCell", CELL_WIDTH / 2, TRADE_DETAILS_CELL_HEIGHT / 2, CELL_WIDTH, TRADE_DETAILS_CELL_HEIGHT).gameObject();
    auto& close = b.Button(panel, "CloseButton", "CLOSE", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(close);
    close.onClick.Add([self = engine::Ref(&popup)] { if (self) self->CloseButtonAction(); });
    root.SetActive(true);
    return root;
}

engine::GameObject& BuildTradeIntro(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TradeIntroTutorial", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& panel = b.Panel(root, "Panel", engine::Centered(940, 740));
    style::Panel(panel.AddComponent<engine::Image>());
    Title(b, panel, "TitleText", "TRADES", engine::TopBand(140), FontRole::Title);
    // The height is the panel's less 340, so 400 of 740, and the centre sits 10 above the middle.
    // The text therefore runs from 160 to 560 below the panel's top, clear of the 140 high title
    // and with 180 left for the button.
    auto& text = Title(b, panel, "Text",
                       "OFFER YOUR CARDS TO EVERYONE, SEND A TRADE TO A FRIEND OR FIND THE PLAYERS WHO OWN THE CARD YOU WANT.",
                       engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10}, {-2 * Theme::SpaceL, -340}), FontRole::Body);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    auto& ok = b.Button(panel, "OkButton", "OK", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(ok);
    return root;
}

}  // namespace

// Must run before one of these three paths is loaded. Taking the paths from the classes keeps the
// registered key and the one they publish the same.
void RegisterTradeDetailsTemplates() {
    engine::Resources::RegisterTemplate(TradeMatchDetailsViewController::TEMPLATE_PATH, BuildDetailsPanel);
    engine::Resources::RegisterTemplate(TMNewCards::TEMPLATE_PATH, BuildYoursCards);
    engine::Resources::RegisterTemplate(TradeViewController::INTRO_PATH, BuildTradeIntro);
}

}  // namespace game
