#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/packwars/BPLeader.h"
#include "src/packwars/PackWarsTutorial.h"

#include "engine/core/Event.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

class AlertView;
class LobbyUI;
class PackwarGameController;
class PackwarUserbattleView;

// The pack-war main screen and the scene's root; instance while it exists. While it is enabled
// it holds the back key and the chrome's navigation as long as its tutorial is pending.
class PackwarsViewController : public MosvalBase, public PackwarScreen {
public:
    bool KeepsDrawerShut() const override { return true; }
    // Leaving for the store during a battle asks first: the system plays on for the user.
    bool MayLeave(std::function<void()> leave) override;
    // The bottom menu asks before it leaves the module.
    MenuLeave LeaveForMenu(int) override { return MenuLeave::AskToExit("PACK BATTLE"); }
    static inline engine::Ref<PackwarsViewController> instance;
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Views/PackWarViewPanel";
    static constexpr const char* STORE_PATH = "prefabs/views/PackWarStoreViewPanel";
    static constexpr const char* INFO_PANEL_PATH = "Prefabs/PackWars/PackBattleInfoPanel";
    static constexpr const char* QUIT_FROM_LOBBY =
        "Your unused battle pack will be saved in the inventory for you to play again.\nDo you want to go back?";
    static constexpr const char* QUIT_FROM_BATTLE = "System will continue on behalf of you, do you still want to quit?";

    // The pack-battle tutorial is pending: pack wars holds navigation.
    bool IsTutorialPending() const;
    // The panel shown while a battle runs is up.
    bool IsBattleShown() const override;

    // -- tabs: 0 landing, 1 battle, 2 leaderboard
    void SelectTab(int index);
    void SwitchTab(int index);
    void LoadLandingView();
    void DisableGameView();

    // -- leaving and returning
    void ShowStore();
    // The landing data again: the history, then the landing view on top.
    void Createuserpanel();
    // Abandons the running battle and shows the tab bar.
    void QuitAction();
    // The scene's back: the quit alert (nothing while the tutorial is due).
    void CreateAlertForQuitFromLeft();
    void OnRemoveLastSubView();
    void BackToLandingView();
    // Back to the landing view, from a match that could not go on.
    void LoadLandingScreen();
    void StartBattleAgain();
    // Closes a dialog pack wars left open, never another screen's.
    void CheckBackGroundPopUp(bool keep);

    // Set by the template.
    engine::Ref<PackWarsTutorial> tutorial;
    // Landing, battle, leaderboard.
    std::vector<engine::Ref<engine::GameObject>> tabViews;
    engine::Ref<engine::GameObject> tabsPanel;
    engine::Ref<PackwarGameController> gameController;
    engine::Ref<PackwarUserbattleView> landing;
    engine::Ref<LobbyUI> lobby;
    int currentTab = 0;

    engine::Ref<engine::GameObject> store;  // the open battle-pack store
    bool canQuitTutorial = false;
    bool isLoaded = false;
    // The user's standing, written by the landing view: the leaderboard's first row.
    BPLeader userL, userLWin;
    int battlePackCount = 0;  // unused battle packs, for the store's badge

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OpenAlert(const std::string& title, const std::string& text, std::vector<std::string> buttons,
                   std::function<void(bool)> tapped);
    void Spinner(bool shown);
    // The walk-through's battle steps follow the user's turn; the turn waits while one shows.
    void FollowBattleTutorial();

    engine::Subscription _holdsNavigation;
    engine::Subscription _battleChanged;
    bool _walkingBattle = false;
    engine::Ref<AlertView> _ownAlert;  // the dialog pack wars opened last
};

}  // namespace game
