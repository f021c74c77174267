#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/market/create/FriendPickerRules.h"
#include "src/model/BidUserDetails.h"
#include "src/ui/ISelectCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <optional>

namespace game {

class FriendSelectionTableView;

// The partner of a new direct trade, picked from the user's friends (followers followed back),
// a page of 100 at a time; a row opens the trade composer for a direct trade with that friend.
class FriendSelectionViewContoller : public MosvalBase, public ISelectCell {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Views/FriendSelectionPanel";
    static constexpr float FIRST_PAGE_DELAY = 0.1f;
    static constexpr const char* PAGE_VIEW = "TRADE_DIRECT_FRND";

    // The first page.
    void GetData();
    // The page pageNo, for the next page.
    void Search();
    // The next page unless paging is over.
    bool OnAPICall();

    void OnSelectCell(TableViewCell& selectedCell, bool isCellSelected) override;
    bool CanSelectCell(TableViewCell&) override { return true; }
    std::map<std::string, std::string> OnGetControllerData() override { return {}; }

    engine::Ref<FriendSelectionTableView> newTableView;  // set by the template; hidden until the first page
    engine::Ref<engine::GameObject> noFriends;
    engine::Ref<engine::GameObject> noMatchFound;
    std::optional<BidUserDetails> selectedFriend;
    FriendPaging paging;

protected:
    void Start() override;

private:
    void SetNoUsersText();
    void Reload();
};

}  // namespace game
