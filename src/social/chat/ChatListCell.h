#pragma once

#include "src/social/users/RowSwipe.h"
#include "src/ui/TableViewCell.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/NotCopied.h"

#include <string>

namespace engine {
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class ChatListViewController;
class SocialView;

// One row of the private chat list: the partner's picture and name, the last message and its
// time, the unread badge, and the delete button behind the row, revealed by a swipe left.
class ChatListCell : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    static constexpr float RECOUNT_DELAY = 1.0f;

    // Keeps the three and shows the partner's unread count.
    void UpdateCount(const std::string& id, SocialView* view, ChatListViewController* list);
    void UpdateCountonMsgReceived();
    void DeleteButtonAction();
    // Slides the row closed, hides the delete button and is no longer the open row.
    void Close();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Set by the template.
    engine::Ref<engine::Image> proficPic;
    engine::Ref<engine::Text> userName, lastMsg, time, unreadMsgCount;
    engine::Ref<engine::GameObject> movable, blockObject;

    std::string userId;
    engine::Ref<SocialView> view;
    engine::Ref<ChatListViewController> chatListView;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ScrollRect> _scroll;
    // A copy made from the row template starts without the template's subscription.
    engine::detail::NotCopied<engine::Subscription> _messages;
    RowSwipe _swipe;
    bool _deleting = false;  // a delete is on its way: a second OK sends nothing
};

}  // namespace game
