/*
 * Builds the trade chat's screen in code and registers it under the path TradeChat names. From top
 * to bottom it stacks the header, two card strips, the scrolling messages and the input row, and
 * stores the parts TradeChat later writes to in its public references. Two message cells, one for
 * each side, are kept in an inactive holder as patterns for TradeChat to copy. The input row's
 * events lead back to SendPrivateMessage and OnTextEnter.
 */
#include "src/market/MarketTemplates.h"
#include "src/market/chat/TradeChat.h"
#include "src/market/chat/TradeChatCell.h"
#include "src/market/chat/TradeChatRules.h"
#include "src/market/chat/TradeChatTemplates.h"
#include "src/market/trade/TradeTemplates.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

namespace {

constexpr float WIDTH = 1032;
constexpr float HEADER_TOP = Theme::TopBarHeight + Theme::SpaceXL;  // clear of the top bar as drawn
constexpr float HEADER_HEIGHT = 180;
constexpr float CARDS_HEIGHT = 400;
// The header and cards take 580 units below HEADER_TOP; the message list starts right under them,
// so a change to either height moves it along.
constexpr float MESSAGES_TOP = HEADER_TOP + HEADER_HEIGHT + CARDS_HEIGHT;
constexpr float INPUT_HEIGHT = 130;
// The list ends SpaceM above the input row, which itself stands on the bottom bar.
constexpr float MESSAGES_BOTTOM = Theme::BottomBarHeight + INPUT_HEIGHT + Theme::SpaceM;
constexpr float CELL_HEIGHT = 250;
constexpr float PICTURE_SIDE = 100;
constexpr float NAME_LINE = 50;

// Places a box by its top left corner, with y counted downwards from the parent's top; the
// anchored position counts upwards, hence the minus.
engine::Layout TradeChatTopLeft(float x, float y, float width, float height) {
    return engine::Anchored({0, 1}, {0, 1}, {0, 1}, {x, -y}, {width, height});
}

// A message: the sender's picture at the near edge, the name and time above the bubble. The
// viewer's own messages sit on the right.
engine::GameObject& BuildMessageCell(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, bool own) {
    auto& root = b.Panel(parent, name, engine::TopBand(CELL_HEIGHT));
    root.AddComponent<engine::LayoutElement>().SetPreferredSize(-1, CELL_HEIGHT);
    auto& cell = root.AddComponent<TradeChatCell>();
    // One builder serves both sides: side picks the edge everything is anchored to, and inward
    // turns offsets away from it, so the viewer's cell is the mirror image of the partner's.
    const float side = own ? 1.0f : 0.0f;
    const float inward = own ? -1.0f : 1.0f;
    auto& picture = b.Image(root, "ProfileImage", Theme::SurfaceRaised,
                            engine::Anchored({side, 1}, {side, 1}, {side, 1}, {inward * Theme::SpaceM, 0}, {PICTURE_SIDE, PICTURE_SIDE}));
    // Half the side as radius makes the square picture a circle.
    picture.SetCornerRadius(PICTURE_SIDE / 2);
    auto& person = b.Text(picture.gameObject(), "PersonIcon", icon::Person, engine::Stretch());
    style::Label(person, FontRole::Icon);
    person.SetColor(Theme::TextMuted);
    cell.profileImage = &picture;
    // The text starts past the picture with SpaceM on either side of it. The width takes off the
    // picture and four SpaceM, which leaves two SpaceM free at the far edge.
    const float textX = inward * (PICTURE_SIDE + 2 * Theme::SpaceM);
    const float textWidth = WIDTH - PICTURE_SIDE - 4 * Theme::SpaceM;
    const engine::TextAnchor near = own ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
    const engine::TextAnchor far = own ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight;
    // Name and time share this line, the name aligned to the picture's side and the time to the
    // opposite one.
    const engine::Layout nameLine = engine::Anchored({side, 1}, {side, 1}, {side, 1}, {textX, 0}, {textWidth, NAME_LINE});
    cell.nickNameText = &market::Line(b, root, "NickNameText", "", FontRole::Caption, nameLine, Theme::TextMuted, near);
    cell.timeText = &market::Line(b, root, "TimeText", "", FontRole::Caption, nameLine, Theme::TextMuted, far);
    // Starts below the name line and stops SpaceS short of the cell's bottom, so its height
    // follows from CELL_HEIGHT.
    auto& bubble = b.Image(root, "BackGround", own ? Theme::Secondary : Theme::SurfaceRaised,
                           engine::Anchored({side, 1}, {side, 1}, {side, 1}, {textX, -NAME_LINE}, {textWidth, CELL_HEIGHT - NAME_LINE - Theme::SpaceS}));
    bubble.SetCornerRadius(Theme::RadiusLarge);
    auto& text = market::Line(b, bubble.gameObject(), "DescriptionText", "", FontRole::Body,
                              engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * Theme::SpaceM, -Theme::SpaceM}),
                              Theme::Text, engine::TextAnchor::MiddleLeft);
    // The bubble's height is fixed, so a long message shrinks its font instead, from the body size
    // down to half the caption size.
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextRange(Theme::Font(FontRole::Caption).size / 2, Theme::Font(FontRole::Body).size);
    cell.descriptionText = &text;
    return root;
}

void BuildHeader(engine::TemplateBuilder& b, engine::GameObject& root, TradeChat& chat) {
    auto& header = b.Panel(root, "Header", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -HEADER_TOP}, {WIDTH, HEADER_HEIGHT}));
    style::Panel(header.AddComponent<engine::Image>());
    auto& picture = b.Image(header, "PlayerImage", Theme::SurfaceRaised, TradeChatTopLeft(Theme::SpaceM, 30, 120, 120));
    picture.SetCornerRadius(60);
    auto& person = b.Text(picture.gameObject(), "PersonIcon", icon::Person, engine::Stretch());
    style::Label(person, FontRole::Icon);
    person.SetColor(Theme::TextMuted);
    chat.playerImage = &picture;
    const engine::TextAnchor left = engine::TextAnchor::MiddleLeft;
    // The three lines follow one another without gaps: 10 to 54, 54 to 126 and 126 to 174, within
    // the header's 180.
    chat.tradeTypeText = &market::Line(b, header, "TradeTypeText", "", FontRole::Caption, TradeChatTopLeft(160, 10, 560, 44), Theme::TextMuted, left);
    chat.playerNameText = &market::Line(b, header, "PlayerNameText", "", FontRole::Heading, TradeChatTopLeft(160, 54, 560, 72), Theme::Text, left);
    chat.cardText = &market::Line(b, header, "CardText", "", FontRole::Body, TradeChatTopLeft(160, 126, 560, 48), Theme::TextMuted, left);
    // Starts at 752, 32 to the right of the text lines that end at 720, and ends 20 before the
    // header's right edge.
    auto& timer = b.Panel(header, "TimerBlock", TradeChatTopLeft(WIDTH - 280, 54, 260, 72));
    style::Pill(timer.AddComponent<engine::Image>());
    chat.mTradeTimer = &market::Line(b, timer, "Timer", "", FontRole::Number, engine::Stretch(), Theme::Text, engine::TextAnchor::MiddleCenter);
}

void BuildInput(engine::TemplateBuilder& b, engine::GameObject& root, TradeChat& chat) {
    auto& input = b.Panel(root, "InputPanel", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, Theme::BottomBarHeight}, {0, INPUT_HEIGHT}));
    input.AddComponent<engine::Image>().SetColor(Theme::Surface);
    // Stretches with the row: its width is the row's less 320, which keeps the right end for the
    // counter, 170 to 290 from the edge, and the send button.
    auto& field = b.InputField(input, "MessageField", "Type a message",
                               engine::Anchored({0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {Theme::SpaceM, 0}, {-320, 100}));
    field.GetComponent<engine::Image>()->SetColor(Theme::SurfaceRaised);
    // The counter subtracts from the same constant, so limit and counter change together.
    field.SetCharacterLimit(tradechat::MAX_MESSAGE_LENGTH);
    chat.textField = &field;
    chat.remainingWordCountText = &market::Line(b, input, "CountText", "", FontRole::Number,
                                                engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-170, 0}, {120, 80}),
                                                Theme::TextMuted, engine::TextAnchor::MiddleCenter);
    // The counter is otherwise written only when the text changes, so it needs its starting value
    // here.
    chat.remainingWordCountText->SetText(std::to_string(tradechat::MAX_MESSAGE_LENGTH));
    auto& send = b.Button(input, "SendButton", "", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Theme::SpaceM, 0},
                                                                    {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(send, icon::Send, Theme::Primary);
    // Relies on the button having a child named Text with a text component; the result is used
    // without a test.
    send.gameObject().FindChild("Text")->GetComponent<engine::Text>()->SetColor(Theme::OnPrimary);
    // The handlers hold Refs and test them, so an event after the chat is gone does nothing.
    const engine::Ref<TradeChat> self(&chat);
    send.onClick.Add([self] { if (self) self->SendPrivateMessage(); });
    field.onValueChanged.Add([self, field = engine::Ref(&field)](const std::string&) {
        if (self && field) self->OnTextEnter(*field);
    });
}

engine::GameObject& BuildTradeChatPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TradeChatPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    // Inactive while it is put together, and switched on at the end when the chat's references are
    // set.
    root.SetActive(false);
    auto& chat = root.AddComponent<TradeChat>();
    BuildHeader(b, root, chat);
    auto& cards = b.Panel(root, "Cards", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -HEADER_TOP - HEADER_HEIGHT}, {WIDTH, CARDS_HEIGHT}));
    BuildCardStrip(b, cards, "GiveCards", "CARDS OFFERED", Theme::SpaceS, chat.mCardsGive);
    // The second strip sits 200 lower, half of CARDS_HEIGHT.
    BuildCardStrip(b, cards, "WantCards", "CARDS WANTED", Theme::SpaceS + 200, chat.mCardsWant);
    // Anchored to the whole panel and hung from its top: the offset moves it down by MESSAGES_TOP,
    // and the negative height leaves MESSAGES_TOP free above and MESSAGES_BOTTOM below.
    auto& scroll = b.ScrollList(root, "Messages", engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -MESSAGES_TOP},
                                                                   {0, -MESSAGES_TOP - MESSAGES_BOTTOM}));
    chat.scroll = &scroll;
    auto& content = scroll.content->gameObject();
    auto& stack = content.AddComponent<engine::VerticalLayoutGroup>();
    stack.SetSpacing(Theme::SpaceS);
    stack.SetChildForceExpand(true, false);
    // The content grows in height with its messages, which is why ResetView rebuilds the layout
    // before it scrolls to the bottom.
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::Unconstrained,
                                                             engine::ContentSizeFitter::FitMode::PreferredSize);
    chat.privateChatContent = &content;
    // Kept apart from the message content, so the two patterns are not shown and do not count
    // towards its limit of cells.
    auto& templates = b.Object(root, "Templates");
    templates.SetActive(false);
    chat.chatCell = &BuildMessageCell(b, templates, "ChatCell", false);
    chat.userChatCell = &BuildMessageCell(b, templates, "UserChatCell", true);
    BuildInput(b, root, chat);
    root.SetActive(true);
    return root;
}

}  // namespace

// Has to run before the screen is first made from TEMPLATE_PATH.
void RegisterTradeChatTemplates() { engine::Resources::RegisterTemplate(TradeChat::TEMPLATE_PATH, BuildTradeChatPanel); }

}  // namespace game
