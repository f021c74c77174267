#include "src/market/auction/AuctionViewController.h"

#include "src/market/auction/AuctionListView.h"
#include "src/core/navigation/SceneHandler.h"

namespace game {

void AuctionViewController::Start() {
    MosvalBase::Start();
    SelectTab(currentTab);
    // The lists fill as their pages come; the scene is ready to be seen now.
    if (SceneHandler) SceneHandler->OnSceneLoaded();
}

void AuctionViewController::SelectTab(int index) {
    currentTab = index;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (!lists[i]) continue;
        const bool shown = static_cast<int>(i) == index;
        if (shown) lists[i]->InitializeView();
        lists[i]->gameObject().SetActive(shown);
    }
}

}  // namespace game
