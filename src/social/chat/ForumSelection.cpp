#include "src/social/chat/ForumSelection.h"

#include "src/core/hub/GameManager.h"
#include "src/core/navigation/UIManager.h"
#include "src/social/SocialView.h"
#include "src/social/chat/Chathandler.h"

namespace game {

void ForumSelection::TapAction(int type) {
    GameManager* hub = GameManager::GetInstance();
    if (hub && hub->PopUpParent()) hub->StartLoadingSpinner(*hub->PopUpParent());
    if (SocialView* view = SocialView::Current()) view->forumType = type;
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->CreateSubScreen(Chathandler::FORUM_TEMPLATE, 0, true)) {
        if (hub) hub->StopLoadingSpinner();
    }
}

}  // namespace game
