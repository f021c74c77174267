/*
 * Builds the game objects of one trade row, together with the card cells, card strips and tab
 * styling that the trade screens use. BuildTradeRow lays the parts out in an area of 1032 by 740,
 * stores those that will change in the TradeMatchTradeCell and connects the buttons to its
 * handlers. Action buttons that exclude each other share a place and start hidden, so later code
 * has to choose which to show and fill in the empty texts.
 */
#include "src/market/MarketTemplates.h"
#include "src/market/trade/TCCardCell.h"
#include "src/market/trade/TradeMatchTradeCell.h"
#include "src/market/trade/TradeTemplates.h"
#include "src/ui/Icons.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/TableViewCell.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

namespace {

constexpr float ROW_WIDTH = 1032;
constexpr float TRADE_ROW_CELL_WIDTH = 104;
constexpr float TRADE_ROW_CELL_HEIGHT = 146;
constexpr float CELL_GAP = 8;
constexpr float BUTTONS_LEFT = 150;  // clear of the chat button
// The width left between the chat button and the right margin. The full, half and third buttons
// are all cut from it.
constexpr float BUTTONS_WIDTH = ROW_WIDTH - BUTTONS_LEFT - Theme::SpaceM;
constexpr float BUTTON_Y = 656;
constexpr float STRIP_LABEL_H = 40;
constexpr float STRIP_LABEL_GAP = 4;  // between a strip's label and its cards

// x and y give the centre of the element, measured from the parent's top left corner with y
// growing downwards. The profile frame at (84, 84) with side 120 thus covers 24 to 144 both ways.
engine::Layout TradeRowTopLeft(float x, float y, float width, float height) {
    return engine::Anchored({0, 1}, {0, 1}, {0.5f, 0.5f}, {x, -y}, {width, height});
}

engine::Text& Label(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, const std::string& text,
                    FontRole role, const engine::Layout& layout, engine::Color colour = Theme::Text) {
    return market::Line(b, parent, name, text, role, layout, colour, engine::TextAnchor::MiddleLeft);
}

// One row button at slot (0 full width, 1 and 2 halves, 3 to 5 thirds); its label is returned.
engine::Button& RowButton(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                          const std::string& label, int slot, bool primary, engine::Ref<engine::Text>* text = nullptr) {
    // Slot 0 takes the whole width; the branches below divide it. For a width of 840, the halves
    // are 412 wide with centres at 360 and 780, and the thirds are 272 wide with centres at 290,
    // 570 and 850. Taking CELL_GAP off each width leaves 8 between neighbours.
    float x = BUTTONS_LEFT + BUTTONS_WIDTH / 2, width = BUTTONS_WIDTH;
    if (slot == 1 || slot == 2) {
        width = BUTTONS_WIDTH / 2 - CELL_GAP;
        x = BUTTONS_LEFT + (slot == 1 ? BUTTONS_WIDTH / 4 : 3 * BUTTONS_WIDTH / 4);
    } else if (slot >= 3) {
        width = BUTTONS_WIDTH / 3 - CELL_GAP;
        x = BUTTONS_LEFT + BUTTONS_WIDTH / 6 + static_cast<float>(slot - 3) * BUTTONS_WIDTH / 3;
    }
    auto& button = b.Button(parent, name, label, TradeRowTopLeft(x, BUTTON_Y, width, Theme::ButtonHeight * 0.8f));
    primary ? style::PrimaryButton(button) : style::SecondaryButton(button);
    // Callers pass text only for buttons whose label depends on the trade; the others keep the
    // label given here.
    if (text) *text = button.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    // Buttons in the same slot lie on top of each other, so a new row starts with none of them
    // showing.
    button.gameObject().SetActive(false);
    return button;
}

// Connects a tap to a member function of the cell. The reference is tested at the tap, so a button
// that outlives its cell does nothing.
template <typename Action>
void OnTap(engine::Button& button, TradeMatchTradeCell& cell, Action action) {
    button.onClick.Add([self = engine::Ref<TradeMatchTradeCell>(&cell), action] {
        if (self) (self.get()->*action)();
    });
}


}  // namespace

// Builds a caption with a row of card cells under it and appends the cells to slots from left to
// right. y is the centre of the caption, not the top of the strip.
void BuildCardStrip(engine::TemplateBuilder& b, engine::GameObject& views, const std::string& name, const std::string& title,
                    float y, std::vector<engine::Ref<TCCardCell>>& slots) {
    Label(b, views, name + "Label", title, FontRole::Caption,
          TradeRowTopLeft(ROW_WIDTH / 2, y, ROW_WIDTH - 2 * Theme::SpaceM, STRIP_LABEL_H), Theme::TextMuted);
    // From the caption's centre down to the cards' centre. For y = 190 this is 190 + 20 + 4 + 73 =
    // 287, so the cards cover 214 to 360 and clear the second caption, which starts at 384.
    const float stripY = y + STRIP_LABEL_H / 2 + STRIP_LABEL_GAP + TRADE_ROW_CELL_HEIGHT / 2;
    auto& strip = b.Panel(views, name, TradeRowTopLeft(ROW_WIDTH / 2, stripY, ROW_WIDTH, TRADE_ROW_CELL_HEIGHT));
    // Centres nine cells: 9 * 104 + 8 * 8 = 1000 leaves 32, so the margin is 16 and the first
    // centre is at 68. The ninth then ends at 1016. The sum is written for nine, so a change of
    // STRIP_SLOTS needs a change here too.
    const float first = (ROW_WIDTH - 9 * TRADE_ROW_CELL_WIDTH - 8 * CELL_GAP) / 2 + TRADE_ROW_CELL_WIDTH / 2;
    for (int i = 0; i < TradeMatchTradeCell::STRIP_SLOTS; ++i) {
        slots.emplace_back(&BuildCardCell(b, strip, "Card" + std::to_string(i + 1),
                                          first + static_cast<float>(i) * (TRADE_ROW_CELL_WIDTH + CELL_GAP), TRADE_ROW_CELL_HEIGHT / 2,
                                          TRADE_ROW_CELL_WIDTH, TRADE_ROW_CELL_HEIGHT));
    }
}

// Restyles a toggle made by the template builder. It relies on the children Background, Checkmark
// inside it, and Label, and uses them without a test, so their names must not change.
void StyleTab(engine::Toggle& toggle) {
    engine::GameObject& box = *toggle.gameObject().FindChild("Background");
    engine::ApplyLayout(box.transform(), engine::Stretch());
    box.GetComponent<engine::Image>()->SetColor(Theme::Surface);
    engine::GameObject& mark = *box.FindChild("Checkmark");
    // Stretched over the whole box, the check mark serves as the coloured face of a selected tab.
    engine::ApplyLayout(mark.transform(), engine::Stretch());
    mark.GetComponent<engine::Image>()->SetColor(Theme::Secondary);
    auto* text = toggle.gameObject().FindChild("Label")->GetComponent<engine::Text>();
    engine::ApplyLayout(text->gameObject().transform(), engine::Stretch());
    style::Label(*text, FontRole::Button);
}

// Builds a tappable card with a placeholder glyph, a picture above it and a hidden "NEED" tag
// along the bottom edge. The picture and the tag are created after the glyph, which puts them
// later among the button's children.
TCCardCell& BuildCardCell(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, float x, float y,
                          float width, float height) {
    auto& button = b.Button(parent, name, "", TradeRowTopLeft(x, y, width, height));
    button.GetComponent<engine::Image>()->SetColor(Theme::SurfaceRaised);
    auto& glyph = *button.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    glyph.SetText(icon::Cards);
    style::Label(glyph, FontRole::Icon);
    glyph.SetColor(Theme::TextMuted);
    auto& picture = b.Panel(button.gameObject(), "Picture", engine::Stretch());
    auto& raw = picture.AddComponent<engine::RawImage>();
    // Keeps the picture from catching taps, which are meant for the button underneath.
    raw.SetRaycastTarget(false);
    auto& remote = picture.AddComponent<RemoteImageBehaviour>();
    remote._RawImage = &raw;
    auto& cell = button.gameObject().AddComponent<TCCardCell>();
    cell.image = &remote;
    // Anchored to both bottom corners with a width offset of 0, so the tag is as wide as the card
    // and 32 high.
    auto& tag = b.Image(button.gameObject(), "NeedTag", Theme::Badge, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 32}));
    auto& need = b.Text(tag.gameObject(), "Text", "NEED", engine::Stretch());
    style::Label(need, FontRole::Caption);
    tag.gameObject().SetActive(false);
    cell.needTagObject = &tag.gameObject();
    button.onClick.Add([self = engine::Ref<TCCardCell>(&cell)] {
        if (self) self->TapAction();
    });
    return cell;
}

engine::GameObject& BuildTradeRow(engine::TemplateBuilder& b, engine::GameObject& parent) {
    // The height must agree with TRADE_SCENE_ROW_HEIGHT, which tells the list how much room a row
    // takes.
    auto& row = b.Panel(parent, "TradeMatchTradeCell", engine::TopBand(760));
    row.AddComponent<LayoutAnchor>();
    row.AddComponent<Panel>();
    row.AddComponent<TableViewCell>();
    auto& cell = row.AddComponent<TradeMatchTradeCell>();
    // The cell gets one colour for each trade kind. The badge below starts with the accent colour,
    // the one for open trades.
    cell.mCOpenTrade = Theme::Accent;
    cell.mCDirectTrade = Theme::Primary;
    cell.mCMatchTrade = Theme::Success;
    auto& views = b.Panel(row, "Views", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -Theme::SpaceXS}, {ROW_WIDTH, 740}));
    style::Panel(views.AddComponent<engine::Image>());
    auto& frame = b.Image(views, "ProfileFrame", Theme::SurfaceRaised, TradeRowTopLeft(84, 84, 120, 120));
    auto& person = b.Text(frame.gameObject(), "Placeholder", icon::Person, engine::Stretch());
    style::Label(person, FontRole::Icon);
    auto& profile = b.Panel(frame.gameObject(), "PlayerProfile", engine::Stretch());
    cell.mPlayerProfile = &profile.AddComponent<engine::RawImage>();
    auto& badge = b.Image(views, "TradeTypeImage", Theme::Accent, TradeRowTopLeft(176, 44, 16, 48));
    cell.mTradeTypeImage = &badge;
    // The three left labels are centred at 430 and 480 wide, so they run from 190 to 670, between
    // the type badge that ends at 184 and the timer that starts at 750.
    cell.mTradeType = &Label(b, views, "TradeType", "", FontRole::Caption, TradeRowTopLeft(430, 44, 480, 48), Theme::TextMuted);
    cell.mPlayerName = &Label(b, views, "PlayerName", "", FontRole::Heading, TradeRowTopLeft(430, 100, 480, 64));
    cell.mCardsCount = &Label(b, views, "CardsCount", "", FontRole::Body, TradeRowTopLeft(430, 150, 480, 40), Theme::TextMuted);
    auto& timer = b.Panel(views, "TimerBlock", TradeRowTopLeft(880, 60, 260, 72));
    style::Pill(timer.AddComponent<engine::Image>());
    cell.mTradeTimer = &b.Text(timer, "Timer", "", engine::Stretch());
    style::Label(*cell.mTradeTimer, FontRole::Number);
    cell.mTradeBidsCount = &Label(b, views, "BidsCount", "", FontRole::Caption, TradeRowTopLeft(880, 130, 260, 40), Theme::Accent);
    BuildCardStrip(b, views, "GiveCards", "CARDS OFFERED", 190, cell.mCardsGive);
    BuildCardStrip(b, views, "WantCards", "CARDS WANTED", 404, cell.mCardsWant);
    auto& chat = b.Button(views, "ChatButton", "", TradeRowTopLeft(76, BUTTON_Y, Theme::IconButtonSide, Theme::IconButtonSide));
    style::IconButton(chat, icon::Mail, Theme::Secondary);
    cell.mButtonChat = &chat;
    // Lies exactly over the active chat button. The look switches on one of the two, so the row's
    // layout does not shift when chat is unavailable.
    auto& chatOff = b.Button(views, "ChatButtonDisabled", "", TradeRowTopLeft(76, BUTTON_Y, Theme::IconButtonSide, Theme::IconButtonSide));
    style::IconButton(chatOff, icon::Mail, Theme::Surface);
    chatOff.gameObject().FindChild("Text")->GetComponent<engine::Text>()->SetColor(Theme::TextMuted);
    chatOff.SetInteractable(false);
    cell.mButtonChatDisabled = &chatOff;
    // A child of the active chat button, so it disappears together with it. It sits 8 inside the
    // top right corner.
    auto& dot = b.Image(chat.gameObject(), "ChatIndicator", Theme::Badge,
                        engine::Anchored({1, 1}, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {Theme::BadgeSide / 2, Theme::BadgeSide / 2}));
    dot.gameObject().SetActive(false);
    cell.chatIndicator = &dot.gameObject();
    // Slot 0 holds four alternatives, slots 1 and 2 hold two pairs, and slots 3 to 5 hold the
    // accept owner's three buttons. This works because LookOfTradeRow turns on only one of these
    // groups for a trade.
    cell.mButtonViewNewCards = &RowButton(b, views, "ViewNewCardsButton", "VIEW NEW CARDS", 0, true);
    cell.mButtonViewBids = &RowButton(b, views, "ViewBidsButton", "VIEW ALL OFFERS", 0, true, &cell.viewAllBidsButtonText);
    cell.mButtonDeleteTrade = &RowButton(b, views, "DeleteTradeButton", "DELETE TRADE", 0, false);
    cell.mButtonPlaceBids = &RowButton(b, views, "PlaceBidButton", "MAKE AN OFFER", 0, true);
    cell.mButtonViewBidsHalf = &RowButton(b, views, "ViewBidsHalfButton", "VIEW ALL OFFERS", 1, true, &cell.viewAllBidsHalfButtonText);
    cell.mButtonDeleteTradeHalf = &RowButton(b, views, "DeleteHalfButton", "DELETE TRADE", 2, false, &cell.deleteHalfButtonText);
    cell.mButtonCancle = &RowButton(b, views, "CancelButton", "DELETE", 1, false, &cell.cancelButtonText);
    cell.mButtonRevise = &RowButton(b, views, "ReviseButton", "REVISE", 2, true, &cell.reviseButtonText);
    cell.mButtonAccept = &RowButton(b, views, "AcceptButton", "ACCEPT", 3, true);
    cell.mButtonDecline = &RowButton(b, views, "DeclineButton", "DECLINE", 4, false);
    cell.mButtonCounter = &RowButton(b, views, "CounterButton", "COUNTER", 5, false, &cell.counterButtonText);
    auto& rejected = Label(b, views, "RejectedMark", "REJECTED", FontRole::Heading, TradeRowTopLeft(590, BUTTON_Y, BUTTONS_WIDTH, 80));
    rejected.gameObject().SetActive(false);
    cell.mRejectedTrade = &rejected.gameObject();
    OnTap(*cell.mButtonChat, cell, &TradeMatchTradeCell::OnClickedChat);
    OnTap(*cell.mButtonRevise, cell, &TradeMatchTradeCell::OnClickedRevise);
    // Countering and revising share a handler, which picks the screen mode from isMyTrade.
    OnTap(*cell.mButtonCounter, cell, &TradeMatchTradeCell::OnClickedRevise);
    OnTap(*cell.mButtonViewNewCards, cell, &TradeMatchTradeCell::OnClickViewNewCards);
    OnTap(*cell.mButtonViewBids, cell, &TradeMatchTradeCell::OnClickViewAllBids);
    OnTap(*cell.mButtonViewBidsHalf, cell, &TradeMatchTradeCell::OnClickViewAllBids);
    // The full and half delete buttons also share one: OnClickDeleteOpenTrade removes the trade
    // for its owner and the viewer's offer otherwise, matching the two labels of the half button.
    OnTap(*cell.mButtonDeleteTrade, cell, &TradeMatchTradeCell::OnClickDeleteOpenTrade);
    OnTap(*cell.mButtonDeleteTradeHalf, cell, &TradeMatchTradeCell::OnClickDeleteOpenTrade);
    OnTap(*cell.mButtonPlaceBids, cell, &TradeMatchTradeCell::OnClickPlaceABid);
    // Cancel and decline both reject the offer; the handler only changes the question it asks.
    OnTap(*cell.mButtonCancle, cell, &TradeMatchTradeCell::OnClickDeleteTrade);
    OnTap(*cell.mButtonDecline, cell, &TradeMatchTradeCell::OnClickDeleteTrade);
    OnTap(*cell.mButtonAccept, cell, &TradeMatchTradeCell::OnClickAcceptTrade);
    auto& line = b.Image(row, "SeparatorLine", Theme::Line, engine::BottomBand(Theme::StrokeWidth));
    cell.separatorLine = &line.gameObject();
    return row;
}

}  // namespace game
