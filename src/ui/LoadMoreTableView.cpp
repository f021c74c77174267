/*
 * Keeps a load-more button inside the table's content and turns a press into a request for the
 * next page. A reload ends by placing the button and enlarging the content to fit it; a press
 * takes the button out and hides it until AdjustLoadMoreButton runs again. The owner's two hooks
 * do the fetching, and without both of them a press does nothing.
 */
#include "src/ui/LoadMoreTableView.h"

#include "engine/core/GameObject.h"

namespace game {

void LoadMoreTableView::Awake() {
    TableView::Awake();
    if (loadMore) loadMore->gameObject().SetActive(false);
}

void LoadMoreTableView::Reload() {
    TableView::Reload();
    AdjustLoadMoreButton();
}

void LoadMoreTableView::AdjustLoadMoreButton() {
    auto* button = loadMore.get();
    auto* cells = content.get();
    if (!button || !cells) return;
    auto* outside = cells->gameObject().parent();
    // Moved out first so that childCount below does not count the button itself.
    button->gameObject().SetParent(outside);
    button->gameObject().SetActive(true);
    const engine::Vector2 size = cells->size();
    const float x = button->anchoredPosition().x;
    if (cells->gameObject().childCount() == 0) {
        button->gameObject().SetActive(false);
        return;
    }
    button->gameObject().SetParent(cells->gameObject());
    const float h = button->size().y;
    // With h = 80, a grid grows by 100 and puts the button at y = 60; otherwise the content grows
    // by 80 and the button sits at 40.
    if (isGridLayOutRequired) {
        button->SetAnchoredPosition({x, 0.75f * h});
        cells->SetSizeWithCurrentAnchors({size.x, size.y + 1.25f * h});
    } else {
        button->SetAnchoredPosition({x, 0.5f * h});
        cells->SetSizeWithCurrentAnchors({size.x, size.y + h});
    }
}

void LoadMoreTableView::ReloadLoadMore() {
    const engine::Vector2 position = content ? content->anchoredPosition() : engine::Vector2{};
    Reload();
    if (content) content->SetAnchoredPosition(position);
    AdjustLoadMoreButton();
}

void LoadMoreTableView::RefreshLoadMore() {
    LoadMore();
    AdjustLoadMoreButton();
}

void LoadMoreTableView::LoadMoreAction() {
    if (!OnGetURL || !OnAPICall) return;
    OnGetURL(*this);
    ClearCache();
    if (auto* button = loadMore.get()) {
        if (content) button->gameObject().SetParent(content->gameObject().parent());
        button->gameObject().SetActive(false);
    }
    // Starting at pageNo 0 with maxPageCount 5, five presses call OnAPICall and a sixth does not.
    // The number rises first, so the owner reads the new page inside the call.
    if (pageNo < maxPageCount || maxPageCount == -1) {
        pageNo += 1;
        OnAPICall(*this);
    }
}

void LoadMoreTableView::DisableLoadMore() {
    if (loadMore) loadMore->gameObject().SetActive(false);
}

}  // namespace game
