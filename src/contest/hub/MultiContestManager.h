#pragma once

#include "src/core/navigation/MosvalBase.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

class ContestsList;
struct ContestData;
struct SeasonMetaData;

// The contest scene's main screen: settles the running season, keeps the joined contests' chat
// channels subscribed, holds the help text and switches between all contests (tab 0) and the
// user's own (tab 1).
class MultiContestManager : public MosvalBase {
public:
    // The bottom menu asks before it leaves the module.
    MenuLeave LeaveForMenu(int) override { return MenuLeave::AskToExit("CONTEST"); }
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Views/MultiContestPanel";
    static constexpr char WELCOME_PATH[] = "Prefabs/Contest/ContestWelcomePanel";
    static constexpr char NO_SEASON_TEXT[] = "NO CONTEST SEASON IS RUNNING\n\nCOME BACK LATER";
    // The title and tab bar below the top bar; a sub-screen under them starts below it.
    static constexpr float HEADER_HEIGHT = 260;

    // The chat client connected: the contests with a chat become the subscribed channels.
    void CallContestListAPI();
    // 0: all contests, 1: the user's contests; a tab already shown stays as it is.
    void SelectTab(int index);
    void ShowTabs(bool shown);
    void SetHelpText(const std::string& info);
    // The first running season of the list, else nothing.
    static const SeasonMetaData* CurrentSeason(const std::vector<SeasonMetaData>& seasons);

    // The rows of the list now shown.
    const std::vector<ContestData>& contests() const;
    ContestsList* shownList() const;

    std::string season_id;
    int selectedTab = 0;
    std::string helpText;
    std::vector<std::string> chatChannels;
    // Set by the template.
    engine::Ref<engine::GameObject> tabBar, tabMarker;
    engine::Ref<engine::Text> titleText;
    std::vector<engine::Ref<engine::Button>> tabs;
    std::vector<engine::Ref<ContestsList>> tabViews;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnAddSubView() override;
    void OnRemoveLastSubView() override;
    void OnDismissedSubviews(const std::any& data) override;

private:
    void SelectSeason();
    void OnSeasons(bool ok, const std::vector<SeasonMetaData>& seasons);
    void ShowTab(int index);
    static bool SubScreensOpen();
    void Welcome();
    void ReportReady();

    int _shownTab = -1;
    bool _reported = false;
    engine::Subscription _connected;
    bool _chatConnected = false;  // the contest list is asked once both this and the season are known
};

}  // namespace game
