#pragma once

#include "src/model/Card.h"
#include "src/ui/OwnGrid.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

#include <string>
#include <vector>

namespace engine {
class InputField;
}  // namespace engine

namespace game {

class StarredCardsTableView;

// The grid of one starred tab.
class StarredTable : public OwnGrid<Card> {};

// One tab of the starred lists: the wish list (0) or the kept-safe cards (1), paged, the
// kept-safe tab searchable, both following the full card's events.
class StarredCardsTableView : public engine::Behaviour {
public:
    enum Type { WISH_LIST = 0, KEEP_SAFE = 1 };

    void SetData(const std::vector<Card>& cards, int starred_type);
    void ReloadTable();
    void CallAPI();
    void OnTextValueChange();
    void OnSearchWithText(const std::string& text);
    void DelayedSearch();
    void PullToSearch();
    void WishListAction(bool added, const Card& card);
    void KeepSafeAction(bool added, const Card& card);
    void ShowcaseAction(bool added, const Card& card);
    bool IsPagingOver() const { return _pagingOver; }

    // Set by the template.
    engine::Ref<engine::GameObject> content, noDataObject;
    engine::Ref<engine::InputField> searchInputField;
    engine::Ref<StarredTable> tableView;
    engine::Ref<engine::RectTransform> viewport;

    std::vector<Card> items;
    engine::Vector2 onNoSearchViewportPosition{0, 0}, onSearchViewportPosition{0, -55};
    engine::Vector2 onNoSearchViewportSize{920, 1340}, onSearchViewportSize{920, 1230};
    std::string keyword;
    int starredType = WISH_LIST;
    int keepsafePage = 1;
    int wish_page = 1;
    engine::Vector2 startPoint{}, endPoint{};
    bool isFront = true;
    bool isDragging = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSearch(bool show);
    void OnPage(bool success, bool firstPage, std::vector<Card> rows, bool isTimeout);

    bool _pagingOver = false;  // an empty page came back: no page is asked until the list starts again
    bool _pageInFlight = false;
    engine::Subscription _wish, _keepSafe, _showcase, _searchChanged;
};

}  // namespace game
