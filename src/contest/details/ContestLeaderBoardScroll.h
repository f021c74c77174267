#pragma once

#include "src/contest/details/LeaderboardPager.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

// One ranked team; the user's own rows carry the reward button. A tap opens its card-by-card
// breakdown.
class ContestLeaderCell : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/ContestLeaderCell";

    void Load(const OtherUser& row, int index);
    void TapAction();
    void RewardButtonAction();

    OtherUser data;
    // Set by the template.
    engine::Ref<engine::Text> nickText, teamText, pointsText, rankText;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Button> rewardButton;
};

// The leaderboard's rows: the first page from the details, later pages as the list nears its
// end.
class ContestLeaderBoardScroll : public engine::Behaviour {
public:
    // The first page's reply; false when it has no rows.
    bool SetData(const LeaderBoardData& firstPage, const std::string& contestId, const std::string& userId);
    // The row at lastVisible is in view: the next page when it is due.
    void OnRowShown(int lastVisible);

    const LeaderboardPager& pager() const { return _pager; }
    const std::vector<engine::Ref<ContestLeaderCell>>& cells() const { return _cells; }
    // Set by the template.
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::GameObject> content, emptyData;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAPICall(LeaderboardPager::Range range);
    void AddCells();

    LeaderboardPager _pager;
    std::string _contestId, _userId;
    std::vector<engine::Ref<ContestLeaderCell>> _cells;
    engine::Subscription _scrolled;
};

}  // namespace game
