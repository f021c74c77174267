/*
 * Shows a paged list of trades and keeps it in step with searches, filters and row actions.
 * Requests go out through Send with a Query from _model, either a reload or the next page, and
 * OnReply hands the same Query back, so the model can refuse an outdated reply. Accepted rows
 * reach the table through Reload, and binding rows near the end asks for more. The table and
 * search callbacks are attached in OnEnable and removed in OnDisable.
 */
#include "src/market/trade/AllTradesView.h"

#include "src/core/GameServices.h"
#include "src/base/FeatureRegistry.h"
#include "src/market/MarketScreens.h"
#include "src/market/trade/TradeAPI.h"
#include "src/market/trade/TradeMatchTradeCell.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/ui/TableView.h"
#include "src/ui/TableViewCell.h"

#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/InputField.h"

#include <utility>

namespace game {

namespace {

constexpr char DELAYED_SEARCH[] = "DelayedSearch";
constexpr char RELOAD_LATER[] = "OnAPICallTradeList";

int ViewerLevel() {
    const UserDetailsResponseModel* user = market::Viewer();
    return user ? user->score.level : 0;
}

}  // namespace

void AllTradesView::Awake() {
    // The member initialiser made a model for All, before tradeFilterType could be set on the
    // object. A change of tradeFilterType after this point does not reach the model.
    _model = TradeListModel(tradeFilterType);
    if (noTradesObject) noTradesObject->SetActive(false);
}

void AllTradesView::Start() {
    isViewLoaded = true;
    // The viewer's list offers only the status rows; all trades the albums and teams.
    const bool mine = tradeFilterType == ETradeCellType::Alerts;
    // The filter panel goes under the parent where there is one, outside this view. That is why
    // OnDisable hides it and OnDestroy destroys it explicitly.
    engine::GameObject* host = gameObject().parent() ? gameObject().parent() : &gameObject();
    _filter.Create(*host, {mine ? TradeFilterPanel::MY_TRADES : TradeFilterPanel::TRADE, CLOSED_FILTER_Y, "Trade", 1, 2},
                   [self = engine::Ref(this)](FilterBody body, bool reset) {
                       if (self) self->OnApplyFilter(body, reset);
                   });
}

void AllTradesView::OnEnable() {
    if (searchInputField) {
        // The handler captures a plain this, so the subscription must not outlive the view;
        // OnDisable releases it.
        _typed = searchInputField->onValueChanged.Subscribe([this](const std::string& text) { OnSearchEnter(text); });
    }
    if (tableView) {
        tableView->cellCountForTableView = [self = engine::Ref(this)](TableView&) {
            return self ? static_cast<int>(self->_model.Trades().size()) : 0;
        };
        tableView->willShowCellAtIndex = [self = engine::Ref(this)](TableView&, TableViewCell& cell, int index) {
            if (self) self->BindRow(cell.gameObject(), index);
        };
    }
    _filter.Show(true);
    if (tradeFilterType == ETradeCellType::Alerts) FeatureRegistry::Current().Offer<TradeStatusList>(*this, "market");
    // On the first showing Start has not run yet and nothing is requested here; the first page can
    // come in through SetData.
    if (!isViewLoaded) return;
    // Shown again: empty, every cursor back to the first page, and a reload a frame later.
    if (tradeFilterType == ETradeCellType::Alerts) _model.SetStatus(EMyTradeCellType::Active);
    _model.ResetAllCursors();
    _model.Clear();
    engine::Invoke(*this, RELOAD_LATER, 0, [this] { OnAPICallTradeList(); });
}

void AllTradesView::OnDisable() {
    // Pending calls are cancelled by name, so a hidden list starts no search or reload.
    engine::CancelInvoke(*this, DELAYED_SEARCH);
    engine::CancelInvoke(*this, RELOAD_LATER);
    _typed.Release();
    _filter.Show(false);
    FeatureRegistry::Current().Withdraw<TradeStatusList>(*this);
    if (!tableView) return;
    tableView->cellCountForTableView = nullptr;
    tableView->willShowCellAtIndex = nullptr;
}

void AllTradesView::OnDestroy() { _filter.Destroy(); }

void AllTradesView::SetData(std::vector<TradeResponse> trades) {
    _model.SetData(std::move(trades), GameServices::Current().ServerNow());
    if (noTradesObject) noTradesObject->SetActive(_model.Trades().empty());
}

void AllTradesView::OnAPICall() {
    // An empty result means the model has no next page to ask for at the moment, and nothing is
    // sent.
    if (auto query = _model.BeginNextPage()) Send(*query);
}

void AllTradesView::OnAPICallTradeList() { Send(_model.BeginReload()); }

// Mode 0 works on the local rows without a request, and an unknown key changes nothing. Modes 1
// and 2 switch the status and load it afresh; another value resets the cursor and stops there.
void AllTradesView::Refresh(std::uint64_t key, int mode) {
    if (mode == 0) {
        if (!_model.Remove(key)) return;
        Reload();
        return;
    }
    _model.ResetCursor();
    if (mode != 1 && mode != 2) return;
    _model.SetStatus(mode == 1 ? EMyTradeCellType::Completed : EMyTradeCellType::Active);
    OnAPICallTradeList();
}

void AllTradesView::OnSearchEnter(const std::string& text) {
    searchString = SearchKeyword(text);
    if (!StartsTradeSearch(searchString)) return;
    engine::CancelInvoke(*this, DELAYED_SEARCH);
    // Replacing the waiting call restarts the delay. Changes at 0, 0.3 and 0.5 s lead to one
    // search, at 1.25 s.
    engine::Invoke(*this, DELAYED_SEARCH, SEARCH_DELAY, [this] { DelayedSearch(); });
}

void AllTradesView::OnApplyFilter(const FilterBody& body, bool) {
    tradeBody = body;
    DelayedSearch();  // the keyword is set again from the search field
}

bool AllTradesView::ShowTradesOfStatus(const std::string& tradeStatus) {
    // An unknown name is refused with false before the status or the list is touched.
    std::optional<EMyTradeCellType> status = TradeStatusNamed(tradeStatus);
    if (!status) return false;
    _model.SetStatus(*status);
    OnAPICallTradeList();
    return true;
}

void AllTradesView::DelayedSearch() {
    // searchString is read when the search runs, not when the timer was started. If the text no
    // longer passes StartsTradeSearch by then, the keyword is sent empty and the list is not
    // narrowed by it.
    tradeBody.attributes.keyword = StartsTradeSearch(searchString) ? searchString : std::string();
    OnAPICallTradeList();
}

void AllTradesView::Send(const TradeListModel::Query& query) {
    // Set for every request, because OnApplyFilter replaces the whole body and the viewer's level
    // can change between requests.
    tradeBody.attributes.level = ViewerLevel();
    const bool rejected = _model.IsRejectedList();
    if (!rejected) tradeBody.attributes.filter_card_type = static_cast<int>(query.status);
    market::StartSpinner();
    // Holds its own copy of query, since the reference passed in may be gone when the reply comes.
    auto onReply = [self = engine::Ref(this), query](bool ok, std::vector<TradeResponse> trades, bool isTimeout) {
        market::StopSpinner();
        if (self) self->OnReply(query, ok, std::move(trades), isTimeout);
    };
    const TradeAPI trades(GameServices::Current().api());
    if (rejected) {
        // The rejected list has its own operation, which takes the cursor as text and returns an
        // additional string. The wrapper drops that string so that both routes end in the same
        // onReply.
        trades.GetMyTrades(tradeBody, std::to_string(query.cursor), TradeListModel::PAGE_SIZE,
                           [onReply](bool ok, std::vector<TradeResponse> list, std::string, bool isTimeout) {
                               onReply(ok, std::move(list), isTimeout);
                           });
    } else {
        trades.GetTradesList(tradeFilterType, query.cursor, TradeListModel::PAGE_SIZE, tradeBody, query.status, onReply);
    }
}

void AllTradesView::OnReply(const TradeListModel::Query& query, bool ok, std::vector<TradeResponse> trades, bool isTimeout) {
    if (!ok) {
        if (!_model.Fail(query)) return;  // a later query took its place
        if (!isTimeout) return;
        // The flag replaces tells a reload from a next page, so the retry repeats the right kind.
        // It begins a new query with the model and does not resend the old one.
        market::TimedOut([self = engine::Ref(this), replaces = query.replaces] {
            if (!self) return;
            if (replaces) return self->OnAPICallTradeList();
            self->OnAPICall();
        });
        return;
    }
    // The model refuses a reply whose query is no longer current; the table then keeps its rows.
    if (!_model.Apply(query, std::move(trades), GameServices::Current().ServerNow())) return;
    Reload();
}

void AllTradesView::Reload() {
    if (noTradesObject) noTradesObject->SetActive(_model.Trades().empty());
    // The empty notice is updated even while the view is hidden, but the table is reloaded only
    // when active in the hierarchy.
    if (tableView && gameObject().activeInHierarchy()) tableView->Reload();
}

void AllTradesView::BindRow(engine::GameObject& cell, int index) {
    auto* row = cell.GetComponent<TradeMatchTradeCell>();
    const auto& rows = _model.Trades();
    if (!row || index < 0 || index >= static_cast<int>(rows.size())) return;
    // The row keeps the model's key as well as its data, because Refresh with mode 0 finds the row
    // to drop by key and not by index.
    row->listKey = _model.KeyAt(static_cast<std::size_t>(index));
    row->SetData(rows[static_cast<std::size_t>(index)], this, false);
    // Stays after the last use of rows, which refers to the model's own list, as asking for a page
    // can lead to that list being changed.
    if (_model.AsksNextPageAt(index)) OnAPICall();
}

}  // namespace game
