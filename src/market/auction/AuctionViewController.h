#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/model/Card.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

class AuctionListView;

// The auction scene's main screen: the fees, and the entries to create an auction, browse all
// auctions and see the user's own. Reads the scene hand-over of deep links and card views.
class AuctionViewController : public MosvalBase {
public:
    // The bottom menu asks before it leaves the module.
    MenuLeave LeaveForMenu(int) override { return MenuLeave::AskToExit("AUCTION"); }
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Views/AuctionViewPanel";
    static constexpr const char* BROWSER_PATH = "Prefabs/Auction/Auction_Panel";
    static constexpr const char* MY_AUCTIONS_PATH = "Prefabs/Auction/AuctionListPanel";
    static constexpr float ENABLE_DELAY = 1.0f;

    void OnAuctionCreate();
    void OnViewAllAuction();
    void OnViewMyAuction();
    void OnAddSubView() override;
    void OnRemoveLastSubView() override;

    std::optional<std::vector<Card>> auctionCards;
    engine::Ref<engine::Text> AuctionInfoText;  // set by the template
    engine::Ref<engine::GameObject> auctionCreatePanel;
    engine::Ref<engine::GameObject> auctionListPanel;

protected:
    void Start() override;

private:
    void ReadHandOver();
    void EnableView();

    std::string _openAuctionId;  // a deep link's auction, opened over the user's list
};

// The browser of all auctions: the featured list and the full list as two tabs.
class AuctionSubTabs : public engine::Behaviour {
public:
    // The toggle of index changed.
    void SelectTab(int index);
    void EnableView();

    std::vector<engine::Ref<engine::Toggle>> allTabs;  // set by the template
    std::vector<engine::Ref<AuctionListView>> tabViews;
    int currentTab = -1;

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace game
