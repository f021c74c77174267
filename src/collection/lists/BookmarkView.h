#pragma once

#include "src/model/Album.h"
#include "src/model/Card.h"
#include "src/model/FilterBody.h"
#include "src/ui/OwnGrid.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class AllCardsYearCell;
class AllCardsYearsScroll;
class BookmarkView;
class CommonFilterAndSort;

// The all-cards grid: rows from the list's search result in search mode, else its pages.
class CollectionBookMarkTable : public OwnGrid<Card> {
public:
    engine::Ref<BookmarkView> bookmarkView;  // set by the view
    bool isSearch = false;
};

// All the user's owned cards, one row per catalogue card, a page of 60 at a time, with a search
// field, the shared filter panel and, on the album, the bar of album years. Also the card
// hunter's card list.
class BookmarkView : public engine::Behaviour {
public:
    static constexpr char ALL_CARDS[] = "allCards";
    static constexpr char CARD_HUNTER[] = "card_hunter";
    static constexpr float FIRST_TAP_DELAY = 0.7f;
    static constexpr float ALBUM_LOAD_DELAY = 0.2f;

    void SetData(const std::vector<Card>& cardList, bool canShowSort, float positionY, const std::string& collectionName);
    void SetAlbum(const std::vector<Album>& albums);
    void SetSelectedAlbumName(const std::string& album_name);
    engine::Task GetCollection(std::string album_name);
    void CallAPI();
    void OnTextValueChange();
    void OnSearchWithFilterEnter(const std::string& text);
    void OnSearchEnter(const std::string& text);
    void DelayedSearch();
    void OnApplyFilter(FilterBody body, bool isFilterResetted);
    void KeepsafeAction(bool added, const Card& card);
    void ShowcaseAction(bool added, const Card& card);
    void RemoveCard(const Card& card);
    void PullToSearch();
    void TapFirstCell();
    // The rows the grid shows now.
    std::vector<Card>* ShownRows();
    int PageNo() const { return pageNo; }
    bool IsPagingOver() const { return isPagingOver; }

    // Set by the template.
    engine::Ref<engine::GameObject> content, noDataObject;
    engine::Ref<engine::Text> noDataText;
    engine::Ref<CollectionBookMarkTable> tableView;
    engine::Ref<engine::InputField> searchInputField;
    engine::Ref<engine::RectTransform> viewport;
    std::string albumCellItem = "Prefabs/Album/AllCardsYearCell";
    engine::Ref<AllCardsYearsScroll> m_AlbumYearScroll;
    engine::Ref<engine::GameObject> yearScrollObject;

    std::vector<Card> items, totalItems;
    std::optional<std::vector<Card>> searchedItems;
    engine::Vector2 onNoSearchViewportPosition{0, 90}, onSearchViewportPosition{0, 33};
    engine::Vector2 onNoSearchViewportSize{940, 1250}, onSearchViewportSize{940, 1130};
    bool _canShowSort = false;
    std::string keyword;
    std::optional<FilterBody> filterBody;
    engine::Ref<CommonFilterAndSort> handler;
    std::string _collectionName;
    bool isInCardHunter = false;
    bool isAllCardYearScrollEnabled = false;
    std::vector<engine::Ref<AllCardsYearCell>> allYearCells;
    engine::Ref<AllCardsYearCell> firstcell;
    std::vector<Album> _albums;
    engine::Vector2 startPoint{}, endPoint{};
    bool isFront = true;
    bool isDragging = false;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CreateFilter(float positionY);
    void ShowSearch(bool show);
    void OnPage(bool success, std::vector<Card> rows, bool isTimeout);
    void Rebuild();
    Card* FindRow(const Card& card);
    engine::Task TapFirstCellLater();

    int pageNo = 1;
    bool isPagingOver = false;
    engine::Subscription _keepSafe, _showcase, _filterApplied, _searchChanged;
};

}  // namespace game
