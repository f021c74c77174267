#pragma once

#include "src/contest/records/ContestRecords.h"

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class MultiContestCell;

// One tab's contest list: every contest of the season, or the user's own split by the sub-tabs
// upcoming, live and completed. Each showing after the first loads it again; a reply for a
// sub-tab no longer chosen is dropped.
class ContestsList : public engine::Behaviour {
public:
    // The empty-state text of a sub-type.
    static std::string EmptyText(EContestSubType subType);
    // How far the list slides out and in on a sub-tab change.
    static constexpr float SLIDE_X = 1536;

    void Load();
    // index 0 upcoming, 1 live, 2 completed.
    void SelectSubTab(int index);

    const std::vector<ContestData>& allContests() const { return _contests; }
    const std::vector<engine::Ref<MultiContestCell>>& cells() const { return _cells; }
    EContestSubType selectedSubTabType = EContestSubType::ALL;
    std::int64_t apiCalledTimestamp = 0;

    EContestType contestType = EContestType::ALL;  // set by the template
    engine::Ref<engine::GameObject> content, emptyState, loadingIndicator, subTabBar;
    engine::Ref<engine::RectTransform> slider;  // the list that slides on a sub-tab change
    engine::Ref<engine::Text> emptyText;
    std::vector<engine::Ref<engine::Button>> subTabs;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScheduleLoad();
    void SlideToSubTab();
    void OnReply(bool ok, EContestSubType subType, std::vector<ContestData> contests, std::int64_t timestamp, bool isTimeout);
    void Fill();
    void OpenPendingContest();
    void MarkSubTabs();

    std::vector<ContestData> _contests;
    std::vector<engine::Ref<MultiContestCell>> _cells;
    bool _isViewLoaded = false;
};

}  // namespace game
