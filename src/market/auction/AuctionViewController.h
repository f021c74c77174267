#pragma once

#include "src/core/navigation/MosvalBase.h"

#include "engine/core/Ref.h"

#include <vector>

namespace game {

class AuctionListView;

// The auction scene's main screen: the featured, all and my-auctions lists as tabs.
class AuctionViewController : public MosvalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Views/AuctionViewPanel";
    // Shows list index, loading its first page; the others hide.
    void SelectTab(int index);

    std::vector<engine::Ref<AuctionListView>> lists;  // set by the template
    int currentTab = 0;

protected:
    void Start() override;
};

}  // namespace game
