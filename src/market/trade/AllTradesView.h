#pragma once

#include "src/core/seams/TradeStatusList.h"
#include "src/market/MarketFilter.h"
#include "src/market/trade/TradeListModel.h"
#include "src/model/FilterBody.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class InputField;
}

namespace game {

class TableView;

// The paged list of trades: all trades (tab 1), or the viewer's active, completed or rejected
// ones (tab 2). Pages of 30 with a cursor per status, a search 0.75 s after the last change,
// and the rows a trade row's action changed reloaded or removed.
class AllTradesView : public engine::Behaviour, public TradeStatusList {
public:
    static constexpr float SEARCH_DELAY = 0.75f;

    // A first page the tab asked for.
    void SetData(std::vector<TradeResponse> trades);
    // The next page (the grid binding the row three from the end).
    void OnAPICall();
    // Reloads the shown status from its first page.
    void OnAPICallTradeList();
    // After a row's action: mode 0 drops the row of key, 1 shows completed, 2 active.
    void Refresh(std::uint64_t key, int mode);
    void OnSearchEnter(const std::string& text);
    // The filter panel's APPLY or RESET: its body, searched at once.
    void OnApplyFilter(const FilterBody& body, bool isFilterResetted);
    // The filter panel's status rows (the viewer's list only).
    bool ShowTradesOfStatus(const std::string& tradeStatus) override;
    void DelayedSearch();
    void Reload();

    const TradeListModel& Model() const { return _model; }
    void SetStatus(EMyTradeCellType status) { _model.SetStatus(status); }

    engine::Ref<TableView> tableView;  // set by the template
    engine::Ref<engine::GameObject> noTradesObject;
    engine::Ref<engine::InputField> searchInputField;
    ETradeCellType tradeFilterType = ETradeCellType::All;
    FilterBody tradeBody;
    std::string searchString;
    bool isViewLoaded = false;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Send(const TradeListModel::Query& query);
    void OnReply(const TradeListModel::Query& query, bool ok, std::vector<TradeResponse> trades, bool isTimeout);
    void BindRow(engine::GameObject& cell, int index);

    TradeListModel _model{ETradeCellType::All};
    MarketFilter _filter;
    engine::Subscription _typed;
};

}  // namespace game
