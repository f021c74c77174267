/*
 * Holds the state of one joined contest's screen: a copy of the contest record, the current tab's
 * index, a countdown with a time-over flag, and the row cells of the teams and games lists.
 * SetData is the entry point and takes the contest together with the tab to open. Outside code
 * reads the private state through const accessors, while the references to the screen's parts are
 * public so that the template can set them.
 */
#pragma once

#include "src/contest/ServerTimeOnResume.h"
#include "src/contest/builder/EntryCountdown.h"
#include "src/contest/records/ContestRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

// The cells are held here only through Ref, so forward declarations are enough and their headers
// need not be included.
class ContestGameCell;
class ContestLeaderBoardScroll;
class ContestTeamsCell;

// A joined contest: its countdown, participants, another team (coin contests), the reward tiers
// and three tabs: the user's TEAMS, the LEADERBOARD and the GAMES.
class ContestDetailsView : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/ContestDetailsView";
    // The entries stand in the order of the tab numbers that SetData takes, so tab 1 is
    // "LEADERBOARD"; a change of order has to be made on both sides.
    static constexpr const char* TAB_NAMES[] = {"TEAMS", "LEADERBOARD", "GAMES"};

    // tab 0 TEAMS, 1 LEADERBOARD, 2 GAMES; it loads even when it is the current tab.
    void SetData(const ContestData& contest, int tab);
    void OnPannelToggle(int tab);
    void OnCreateTeamAction();
    void PrizeButtonAction();

    // Returns a reference to the view's own member, so a caller that needs the contest for longer
    // than the view lives must copy it.
    const ContestData& contest() const { return _contest; }
    int currentTab() const { return _currentTab; }
    bool isTimeOver() const { return _isTimeOver; }
    const std::vector<engine::Ref<ContestTeamsCell>>& teamRows() const { return _teamRows; }
    const std::vector<engine::Ref<ContestGameCell>>& gameRows() const { return _gameRows; }
    // Set by the template.
    engine::Ref<engine::GameObject> teamsPanel, gamesPanel, teamContainer, gameContainer, emptyState, loadingIndicator, clockIcon;
    engine::Ref<engine::Text> emptyText, countdownText, participantsText, titleText;
    engine::Ref<engine::Button> createTeamButton;
    std::vector<engine::Ref<engine::Button>> tabButtons;
    engine::Ref<ContestLeaderBoardScroll> leaderScroll;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTab(int tab);
    void StartCountdown();
    void RestartCountdown(std::int64_t serverMs);
    void Tick();
    void LoadTeams();
    void ShowTeams(const TeamDataList& list);
    void LoadLeaderboard();
    void LoadGames();
    void ShowGames(const std::vector<ContestGame>& games);
    void ShowEmpty(const std::string& text);
    void Loading(bool shown);
    void StartTeamTutorial();

    ContestData _contest;
    // -1 matches none of the tabs 0, 1 and 2, so a new view counts as having no tab yet.
    int _currentTab = -1;
    EntryCountdown _countdown;
    bool _isTimeOver = false;
    ServerTimeOnResume _resume;
    bool _tutorialShown = false;
    std::vector<engine::Ref<ContestTeamsCell>> _teamRows;
    std::vector<engine::Ref<ContestGameCell>> _gameRows;
};

}  // namespace game
