/*
 * Watches the focus of the message field and resizes the list only in the frames where the focus
 * changes. The flag once records that the list is currently shrunk, and scrollViewSize, stored in
 * OnEnable, is the size it returns to.
 */
#include "src/social/chat/CommunityChat.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/services/Spinner.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"

namespace game {

namespace {
constexpr float LAST_MESSAGE_DELAY = 0.5f;
}  // namespace

void CommunityChat::CancelMsgBtnAction() {
    if (msg) msg->SetText("");
}

void CommunityChat::OnEnable() {
    if (scrollrect) scrollViewSize = scrollrect->gameObject().transform().sizeDelta();
    DataHandler* data = GameServices::Current().data();
    if (!data) return;
    data->GetUpdatedUserDetails(false, [](std::optional<UserDetailsResponseModel> user) {
        // A successful answer needs nothing here; only a failed one has to stop the spinner.
        if (user) return;
        Spinner::Current().Stop();
    });
}

void CommunityChat::Update() {
    if (!msg || !scrollrect) return;
    auto& rect = scrollrect->gameObject().transform();
    const bool editing = msg->isFocused();
    if (editing && !once) {
        once = true;
        const engine::Vector2 size = rect.sizeDelta();
        // The share is taken from the real height, because sizeDelta of a stretched list can be
        // negative: with size.y -200, height 1000 and share 0.15 the result is -350.
        const float height = rect.rect().height;
        // The list's own height shrinks; a stretched list keeps its anchors and gives up room.
        rect.SetSizeDelta({size.x, size.y - height * decScrollContent});
        engine::StartCoroutine(*this, setToLastMsg());
    } else if (!editing && once) {
        // Restoring the stored size instead of adding the share back keeps rounding errors from
        // building up.
        rect.SetSizeDelta(scrollViewSize);
        once = false;
        engine::StartCoroutine(*this, setToLastMsg());
    }
}

engine::Task CommunityChat::setToLastMsg() {
    co_await engine::Seconds{LAST_MESSAGE_DELAY};
    if (scrollrect) scrollrect->SetVerticalNormalizedPosition(0);
}

}  // namespace game
