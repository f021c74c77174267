#include "src/market/auction/AuctionViewController.h"

#include "src/market/auction/AuctionListView.h"

namespace game {

void AuctionViewController::Start() {
    MosvalBase::Start();
    SelectTab(currentTab);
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
