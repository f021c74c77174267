/*
 * Runs one row of the private chat list: its unread badge, its swipe and the deletion of its
 * conversation. UpdateCount stores the partner id, the social view and the list, which the
 * recount, the delete and the swipe then rely on, so it has to be called before them. The row and
 * the list share swipedObject, which names the row that is open.
 */
#include "src/social/chat/ChatListCell.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/services/PopUps.h"
#include "src/net/APIHandler.h"
#include "src/social/SocialView.h"
#include "src/social/chat/ChatController.h"
#include "src/social/chat/ChatListViewController.h"
#include "src/social/chat/SocialChatSession.h"
#include "src/core/HubAPI.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

void ChatListCell::Start() {
    // Climbs the parents to the nearest ScrollRect, which the drag handlers pass on to the swipe;
    // it stays null if there is none.
    for (engine::GameObject* up = gameObject().parent(); up && !_scroll; up = up->parent())
        _scroll = up->GetComponent<engine::ScrollRect>();
    ChatController* chat = SocialChatSession::ControllerOf();
    if (!chat) return;
    _messages.value = chat->privateMessgeRecived.Subscribe([self = engine::Ref(this)](std::string, std::string, std::string) {
        if (!self) return;
        // The chat client announces a message before it records it, so the count waits for
        // RECOUNT_DELAY. The row can be destroyed in that second, hence the second test of self.
        engine::Invoke(*self, "UpdateCountonMsgReceived", RECOUNT_DELAY, [self] {
            if (self) self->UpdateCountonMsgReceived();
        });
    });
}

void ChatListCell::OnDestroy() { _messages.value.Release(); }

void ChatListCell::UpdateCount(const std::string& id, SocialView* socialView, ChatListViewController* list) {
    userId = id;
    view = socialView;
    chatListView = list;
    // The count is read afresh and not added up, so repeated calls for one message do no harm;
    // without a social view it is 0.
    const int count = socialView ? socialView->GetChathistoryCount(id) : 0;
    if (!unreadMsgCount) return;
    unreadMsgCount->SetText(std::to_string(count));
    // The badge is the count text's parent, so this hides the text and its background together at
    // 0.
    if (engine::GameObject* badge = unreadMsgCount->gameObject().parent()) badge->SetActive(count > 0);
}

void ChatListCell::UpdateCountonMsgReceived() { UpdateCount(userId, view.get(), chatListView.get()); }

// The row goes only once the server has deleted the conversation; a refusal keeps it.
void ChatListCell::DeleteButtonAction() {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts || _deleting) return;
    alerts->CreateAlert("SOCIAL", "Would you like to delete <color=#FFC300FF>the chat</color>?", AlertType::Confirmation,
                        {"CANCEL", "OK"}, [self = engine::Ref(this)](bool confirmed) {
                            APIHandler* api = GameServices::Current().api();
                            // Tested again at the answer, since the state may have changed while
                            // the alert was open.
                            if (!confirmed || !self || !api || self->_deleting) return;
                            self->_deleting = true;
                            HubAPI(api).DeleteUserhistory(self->userId, [self](bool ok) {
                                MainThreadQueue::Enqueue([self, ok] {
                                    if (!self) return;
                                    // Cleared before the result is looked at, so that a refused
                                    // delete can be tried again.
                                    self->_deleting = false;
                                    if (!ok) return self->Close();
                                    // RemoveChat destroys this row, so nothing may use it
                                    // afterwards.
                                    if (self->chatListView) self->chatListView->RemoveChat(*self);
                                });
                            });
                        });
}

void ChatListCell::Close() {
    RowSwipe::Close(movable.get(), blockObject.get());
    // Cleared only if it names this row; closing one row must not make the list forget another
    // that is open.
    if (chatListView && chatListView->swipedObject.get() == this) chatListView->swipedObject = nullptr;
}

void ChatListCell::OnBeginDrag(engine::PointerEventData& eventData) { _swipe.Begin(eventData, _scroll.get()); }

void ChatListCell::OnDrag(engine::PointerEventData& eventData) {
    _swipe.Drag(eventData, _scroll.get(), movable.get(), [this] {
        if (chatListView) chatListView->MoveOtherCell();
    });
}

void ChatListCell::OnEndDrag(engine::PointerEventData& eventData) {
    const std::optional<bool> open = _swipe.End(eventData, _scroll.get(), movable.get(), blockObject.get());
    // Only a drag that ends open records the row; an empty result or false leaves swipedObject as
    // it was.
    if (open && *open && chatListView) chatListView->swipedObject = this;
}

}  // namespace game
