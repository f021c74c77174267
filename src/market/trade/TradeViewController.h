#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/market/trade/TradeRecords.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Toggle;
}

namespace game {

class AllTradesView;

// The viewer's trades (tab 2): the list, and the status chosen for its next load.
class TradeMyActivityTabs : public engine::Behaviour {
public:
    // A status tab was switched on.
    void SelectTab(int index);
    void SetTradeType(EMyTradeCellType status) { tradeType = status; }
    void GetData();

    std::vector<engine::Ref<engine::Toggle>> allTabs;  // set by the template: ACTIVE, COMPLETED, REJECTED
    engine::Ref<AllTradesView> list;
    int currentTab = -1;
    EMyTradeCellType tradeType = EMyTradeCellType::Active;

protected:
    void OnEnable() override;
};

// All trades (tab 1).
class AllTradesPanel : public engine::Behaviour {
public:
    void GetData();

    engine::Ref<AllTradesView> allTrades;  // set by the template

protected:
    void OnEnable() override;
};

// The trade scene's main screen: the create tab, all trades and the viewer's activity. Reads
// the scene hand-over (deep links, a card view's trade button) and shows a one-time intro.
class TradeViewController : public MosvalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Views/TradeViewPanel";
    static constexpr const char* INTRO_PATH = "Prefabs/Views/TradeIntroTutorial";
    static constexpr const char* INTRO_KEY = "TradeIntroTutorial";
    static constexpr float INTRO_DELAY = 2.0f;

    void SelectTab(int index);
    void Initialize(int index);
    // A tab toggle changed (index in tabs).
    void MoveSelection(int index, bool on);
    void OnToggleAction(engine::GameObject* view);
    void SetEvents() const;
    void SetTradeDetails(std::optional<TradeResponse> trade, const std::vector<Card>* wanted, const std::vector<Card>* given);
    void ShowIntroTutorial();

    std::vector<engine::Ref<engine::Toggle>> tabs;  // set by the template
    std::vector<engine::Ref<engine::GameObject>> tabViews;
    engine::Ref<TradeMyActivityTabs> myActivityTabs;
    int currentTab = 0;
    engine::Ref<engine::GameObject> previousSelectedTabView;
    std::optional<TradeResponse> tradeDetails;
    std::string subData;
    std::string deeplinkNotificationType;

    void OnAddSubView() override;
    void OnRemoveLastSubView() override;
    void OnDismissedSubviews(const std::any& data) override;

protected:
    void Start() override;

private:
    void ReadHandOver();
    void ShowTab(int index);
    void ForgetHandOver();
    int SubScreensTab() const;
    // A scene switch away from the trade scene is under way: its lists load nothing more.
    static bool LeavingScene();
};

}  // namespace game
