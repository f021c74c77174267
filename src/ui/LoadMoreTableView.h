#pragma once

#include "src/ui/TableView.h"

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

#include <functional>
#include <string>

namespace game {

// A table that pages: a load-more button at the end of the content asks the owner for the
// next page, at most maxPageCount times (-1: no limit).
class LoadMoreTableView : public TableView {
public:
    void Reload() override;
    // Reload keeping the scroll position.
    void ReloadLoadMore();
    // LoadMore, then the button at the new end.
    void RefreshLoadMore();
    // Bound to the load-more button.
    virtual void LoadMoreAction();
    // Owners call it when a reply holds fewer than limit rows, or none.
    void DisableLoadMore();
    void AdjustLoadMoreButton();
    int PageNo() const { return pageNo; }
    void SetPageNo(int value) { pageNo = value; }

    engine::Ref<engine::RectTransform> loadMore;  // the button's rectangle
    engine::Ref<engine::RectTransform> content;   // holds the cells
    std::function<std::string(TableView& table)> OnGetURL;
    std::function<bool(TableView& table)> OnAPICall;
    int pageNo = 0;
    int limit = 10;  // the page size owners compare a reply against
    int maxPageCount = 5;

protected:
    void Awake() override;
};

}  // namespace game
