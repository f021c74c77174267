/*
 * Turns a tap on a forum button into an open chat: spinner first, then the choice, then the
 * screen.
 */
#include "src/social/chat/ForumSelection.h"

#include "src/core/navigation/UIManager.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/social/SocialView.h"
#include "src/social/chat/Chathandler.h"

namespace game {

void ForumSelection::TapAction(int type) {
    if (PopUps::Current().Parent()) Spinner::Current().Start(*PopUps::Current().Parent());
    // Stored before CreateSubScreen, so the choice is in place when the chat screen is built.
    if (SocialView* view = SocialView::Current()) view->forumType = type;
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->CreateSubScreen(Chathandler::FORUM_TEMPLATE, 0, true)) {
        // Only a failed opening stops the spinner here; after a success it is left running.
        Spinner::Current().Stop();
    }
}

}  // namespace game
