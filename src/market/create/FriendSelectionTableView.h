#pragma once

#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class ScrollRect;
}

namespace game {

class FriendSelectionViewContoller;
class TableView;
class TableViewCell;

// The partner picker's virtualised list of friend rows over a TableView: one entry per friend
// of the owner, and the next page asked for while the user scrolls towards the end.
class FriendSelectionTableView : public engine::Behaviour {
public:
    // The rows again from the owner's friends.
    void Refresh();
    // Binds row index; may ask the owner for the next page.
    void UpdateCellViewsHolder(TableViewCell& cell, int index);

    engine::Ref<FriendSelectionViewContoller> adataObject;  // set by the template
    engine::Ref<TableView> tableView;
    engine::Ref<engine::ScrollRect> _ScrollRect;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
