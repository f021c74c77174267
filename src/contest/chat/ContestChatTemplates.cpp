/*
 * Builds the contest chat panel and its two message cells in code and registers each builder under
 * a path that ContestChat names. The panel builder creates the widgets, stores references to them
 * in the ContestChat component and routes typing and the send button to it. Both cells come from
 * one layout and differ only in name and ground colour.
 */
#include "src/contest/ContestTemplateParts.h"
#include "src/contest/ContestTemplates.h"
#include "src/contest/chat/ContestChat.h"
#include "src/ui/GrowingColumn.h"
#include "src/ui/Icons.h"

#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"

namespace game {

namespace {

using contest_parts::Label;
using contest_parts::LeftLabel;

engine::GameObject& BuildChatPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ContestChatPanel", engine::Stretch());
    auto& body = contest_parts::ScreenBody(b, root);
    auto& view = root.AddComponent<ContestChat>();
    view.contestNameText = engine::Ref(&Label(b, body, "ContestNameText", "", engine::TopBand(110), FontRole::Title));
    // The list starts 180 up, clear of the input bar that spans 20 to 170, and its 300 less height
    // leaves 120 at the top for the 110 title.
    auto& list = b.ScrollList(body, "Messages", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, 180}, {-40, -300}));
    view.scroll = engine::Ref(&list);
    view.chatContent = engine::Ref(&style::GrowingColumn(list.content->gameObject(), Theme::SpaceS));
    auto& input = b.Panel(body, "InputPanel", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 150}));
    auto& field = b.InputField(input, "MessageField", "SAY SOMETHING...", engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {-300, 0}));
    view.textField = engine::Ref(&field);
    // The callback tests its reference first, so an event that comes after the view is gone does
    // nothing.
    field.onValueChanged.Add([self = engine::Ref(&view)](const std::string& text) {
        if (self) self->OnTextEnter(text);
    });
    // The starting text is the full allowance and has to match ContestChatLog::MAX_LENGTH.
    auto& left = Label(b, input, "RemainingWordCountText", "300", engine::Anchored({1, 0}, {1, 1}, {1, 0.5f}, {-150, 0}, {130, 0}), FontRole::Caption);
    left.SetColor(Theme::TextMuted);
    view.remainingWordCountText = engine::Ref(&left);
    auto& send = b.Button(input, "SendButton", "", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(send, icon::ChevronRight, Theme::Primary);
    send.onClick.Add([self = engine::Ref(&view)] {
        if (self) self->SendMessageToForum();
    });
    return root;
}

// A message: the sender above, the text and its time; the user's own on the raised colour.
engine::GameObject& BuildCell(engine::TemplateBuilder& b, const char* name, engine::Color colour) {
    // Unlike the panel, a cell gets no component here that holds its labels; both variants carry
    // the same child names. In the 200 high row the name and time take 130 to 190 from the bottom,
    // the message 10 to 130.
    auto& root = contest_parts::RowRoot(b, name, 200, colour);
    LeftLabel(b, root, "NameText", engine::Anchored({0, 1}, {0.7f, 1}, {0, 1}, {30, -10}, {-30, 60}), FontRole::Caption).SetColor(Theme::Accent);
    LeftLabel(b, root, "TimeText", engine::Anchored({0.7f, 1}, {1, 1}, {0, 1}, {0, -10}, {-30, 60}), FontRole::Caption).SetColor(Theme::TextMuted);
    LeftLabel(b, root, "MessageText", engine::Anchored({0, 0}, {1, 1}, {0, 0}, {30, 10}, {-60, -80}), FontRole::Body);
    return root;
}

engine::GameObject& BuildOtherCell(engine::TemplateBuilder& b) { return BuildCell(b, "ContestChatCell", Theme::Surface); }
engine::GameObject& BuildOwnCell(engine::TemplateBuilder& b) { return BuildCell(b, "ContestChatUserCell", Theme::SurfaceRaised); }

}  // namespace

void RegisterContestChatTemplates() {
    engine::Resources::RegisterTemplate(ContestChat::TEMPLATE_PATH, BuildChatPanel);
    engine::Resources::RegisterTemplate(ContestChat::CELL_PATH, BuildOtherCell);
    engine::Resources::RegisterTemplate(ContestChat::OWN_CELL_PATH, BuildOwnCell);
}

}  // namespace game
