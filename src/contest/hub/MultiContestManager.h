#pragma once

#include "src/contest/records/ContestRecords.h"
#include "src/core/navigation/MosvalBase.h"

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class ContestRow;

// The contest scene's main screen: the running season's contests, all or the user's own, a
// row each; a row's JOIN opens the team builder after the entry checks.
class MultiContestManager : public MosvalBase {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Views/MultiContestPanel";
    static constexpr char NO_SEASON_TEXT[] = "NO CONTEST SEASON IS RUNNING\n\nCOME BACK LATER";

    // 0: all contests, 1: the user's contests.
    void SelectTab(int tab);
    void ShowTabs(bool shown);
    // The checks before the builder opens: guest, VIP only, full, closed.
    void OpenTeamCreation(const ContestData& contest);

    const std::vector<ContestData>& contests() const { return _contests; }
    std::string season_id;
    int selectedTab = 0;
    // Set by the template.
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> tabBar;
    engine::Ref<engine::Text> emptyText;

protected:
    void Start() override;
    void OnDismissedSubviews(const std::any& data) override;

private:
    void LoadList();
    void ShowList(std::vector<ContestData> contests, std::int64_t serverMs);
    void ReportReady();

    std::vector<ContestData> _contests;
    std::vector<engine::Ref<ContestRow>> _rows;
    int _request = 0;  // a reply to an older request is dropped
    bool _reported = false;
};

}  // namespace game
