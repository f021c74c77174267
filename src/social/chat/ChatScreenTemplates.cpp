/*
 * Builds the forum chat and the private chat from one layout. BuildChat places the parts, hands
 * them to a Chathandler, and gives the same list and input field to a CommunityChat, which handles
 * the cancel button. Its forum flag decides the content's name, which content reference is set,
 * whether the content starts invisible, and which send method the button calls. The two registered
 * templates differ only in that flag, their names and their titles.
 */
#include "src/social/chat/ChatTemplates.h"

#include "src/social/SocialIcons.h"
#include "src/social/chat/Chathandler.h"
#include "src/social/chat/CommunityChat.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

// The forum chat and the private chat: a title, the message list, and the input bar with its
// counter, cancel and send buttons.
namespace game {

namespace {

constexpr float TITLE_BAND = 140;
constexpr float STATUS_BAND = 80;
constexpr float INPUT_BAND = 200;
// The scene's top bar and bottom menu lie over the screen's edges.
constexpr float TOP = Theme::TopBarHeight;
constexpr float BOTTOM = Theme::BottomBarHeight;

engine::GameObject& BuildChat(engine::TemplateBuilder& b, const char* name, const char* title, bool forum) {
    auto& root = b.Panel(name, engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    auto& chat = root.AddComponent<Chathandler>();
    chat.chatCell = CHAT_CELL;
    chat.userChatCell = USER_CHAT_CELL;
    // Hangs from the screen's top edge and starts TOP below it, under the top bar; the status line
    // follows one TITLE_BAND further down.
    auto& titleText = b.Text(root, "TitleText", title, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -TOP}, {0, TITLE_BAND}));
    style::Label(titleText, FontRole::Heading);
    chat.titleText = &titleText;
    auto& status = b.Text(root, "StatusText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -(TOP + TITLE_BAND)}, {0, STATUS_BAND}));
    style::Label(status, FontRole::Caption);
    status.SetColor(Theme::TextMuted);
    // Hidden at first, yet its band is counted in the space above the list, so showing it does not
    // cover messages.
    status.gameObject().SetActive(false);
    chat.statusText = &status;
    const float above = TOP + TITLE_BAND + STATUS_BAND;
    const float below = BOTTOM + INPUT_BAND;
    // The list stretches with the screen, loses both bands in height, and moves by half their
    // difference so that its edges meet them. Without the two bars, above is 220 and below 200: it
    // is 420 shorter and its centre lies 10 lower.
    auto& list = b.ScrollList(root, "Scroll", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (below - above) / 2},
                                                              {-2 * Theme::SpaceM, -(above + below)}));
    chat.scroll = &list;
    auto& content = list.content->gameObject();
    content.SetName(forum ? "ForumChatContent" : "PrivateChatContent");
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(Theme::SpaceS);
    column.SetChildForceExpand(true, false);
    // The content's height follows its messages, while its width is left to the scroll list.
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::Unconstrained,
                                                             engine::ContentSizeFitter::FitMode::PreferredSize);
    // Just one of the two content references is set here. Only the forum gets the CanvasGroup; the
    // private chat is visible from the start.
    if (forum) {
        chat.ForumChatContent = &content;
        auto& fade = content.AddComponent<engine::CanvasGroup>();
        fade.SetAlpha(0);  // shown once the list is at its end
        chat.ForumChatContentCanvasGroup = &fade;
    } else {
        chat.privateChatContent = &content;
    }
    auto& bar = b.Image(root, "InputPanel", Theme::Surface, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, BOTTOM}, {0, INPUT_BAND}));
    // The field starts SpaceM from the left and is three button sides and five gaps narrower than
    // the bar. The two buttons with their margins take two sides and two gaps at the right, so one
    // side and two gaps stay free between them and the field.
    auto& field = b.InputField(bar.gameObject(), "MessageField", "TYPE A MESSAGE",
                               engine::Anchored({0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {Theme::SpaceM, 0}, {-(3 * Theme::IconButtonSide + 5 * Theme::SpaceM), 140}));
    field.SetCharacterLimit(Chathandler::MAX_CHARACTERS);
    chat.textField = &field;
    // The starting figure is written out and not derived from MAX_CHARACTERS, the limit of the
    // field above, so a change of the limit has to be made here too.
    auto& count = b.Text(bar.gameObject(), "CountText", "500", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceM, -4}, {200, 40}));
    style::Label(count, FontRole::Caption);
    count.SetColor(Theme::TextMuted);
    chat.remainingWordCountText = &count;
    // Stands left of the send button: a gap, the button's side and another gap make 2 * SpaceM +
    // IconButtonSide.
    auto& cancel = b.Button(bar.gameObject(), "CancelButton", "", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-(2 * Theme::SpaceM + Theme::IconButtonSide), 0}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(cancel, icon::Close);
    auto& send = b.Button(bar.gameObject(), "SendButton", "", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Theme::SpaceM, 0}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(send, icon::Send, Theme::Primary);
    // Works on the same list and field as the Chathandler, so a change to either object reaches
    // both components.
    auto& keyboard = root.AddComponent<CommunityChat>();
    keyboard.scrollrect = &list;
    keyboard.msg = &field;
    // The handlers below hold these references and not plain pointers, so a tap does nothing once
    // the component has gone.
    const engine::Ref<Chathandler> self(&chat);
    const engine::Ref<CommunityChat> panel(&keyboard);
    field.onValueChanged.Add([self](const std::string&) { if (self) self->OnTextEnter(); });
    cancel.onClick.Add([panel] { if (panel) panel->CancelMsgBtnAction(); });
    // The flag is copied when the screen is built, so the button's route is fixed for the life of
    // the screen.
    send.onClick.Add([self, forum] {
        if (!self) return;
        if (forum) {
            self->SendMessageToForum();
        } else {
            self->SendPrivateMessage();
        }
    });
    return root;
}

}  // namespace

// Has to run before a chat screen is asked for; the private chat list opens its chats by
// PRIVATE_TEMPLATE.
void RegisterChatScreenTemplates() {
    engine::Resources::RegisterTemplate(Chathandler::FORUM_TEMPLATE, [](engine::TemplateBuilder& b) -> engine::GameObject& {
        return BuildChat(b, "ForumChat", "FORUM", true);
    });
    engine::Resources::RegisterTemplate(Chathandler::PRIVATE_TEMPLATE, [](engine::TemplateBuilder& b) -> engine::GameObject& {
        return BuildChat(b, "Chat", "CHAT", false);
    });
}

}  // namespace game
