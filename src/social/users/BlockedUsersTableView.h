#pragma once

#include "src/social/net/SocialReplies.h"
#include "src/ui/TableViewCell.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class TableView;
class BlockedUsersTableView;

// One blocked user: picture, nick name and the unblock button.
class BlockedUserItem : public engine::Behaviour {
public:
    void Load(const BlockedUserDetails& details, BlockedUsersTableView* blockedUsersTableView);
    void SetView();
    // One request a row at a time: the button waits for the answer.
    void OnUnBlockTapAction();

    engine::Ref<engine::Image> profile_Pic;  // set by the template
    engine::Ref<engine::Text> nickNameText;
    engine::Ref<engine::Button> unblockButton;
    BlockedUserDetails details;

private:
    engine::Ref<BlockedUsersTableView> _owner;
};

// The blocked-users screen: every user the viewer has blocked, page by page, each with an
// unblock button.
class BlockedUsersTableView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = SocialTemplates::BLOCKED_USERS;
    static constexpr int PAGE = 100;

    void ReLoad();
    void RemoveItem(const BlockedUserDetails& details);
    const std::vector<BlockedUserDetails>& Items() const { return items; }

    engine::Ref<TableView> tableView;  // set by the template
    engine::Ref<engine::GameObject> noDataobject;
    std::vector<BlockedUserDetails> items;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GetPage(int page);
};

}  // namespace game
