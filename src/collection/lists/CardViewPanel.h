#pragma once

#include "src/collection/lists/CardListRules.h"
#include "src/core/navigation/MosvalBase.h"
#include "src/model/Album.h"
#include "src/model/Card.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Toggle;
}  // namespace engine

namespace game {

class BookmarkView;
class GridExample;
class SmallCardView;
class SmallHaveCardView;

// The cards of one sub-collection in three tabs, ALL (0), HAVE (1) and NEED (2), each a paged
// grid; in list mode the tabs are hidden and the panel hosts the all-cards list instead.
class CardViewPanel : public MosvalBase {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Album/CardsViewPanel";
    static constexpr char LIST_VIEW_PATH[] = "AllCardTableView/Panel";

    // With NEED rows the sub-collection opens; without, list mode.
    void SetData(std::optional<std::vector<Card>> needCardsList, std::vector<Card> userCardList, bool canShowSort,
                 const std::string& collectionId, const std::string& groupId, const std::string& collectionName,
                 const std::string& subCollectioName);
    void SetAlbum(const std::vector<Album>& albums);
    void RefreshData();
    void SelectTab(int type);
    void OnWishlistAction(bool isAdded, const Card& card);
    void CallAllUserAPI(const std::vector<MetaCards>& catalogue);

    // The rows of a tab (CardPanelPaging::Table).
    std::vector<Card>& ListOf(int table);
    // Paging, called by a grid after it fills a cell.
    void OnCellFilled(GridExample& grid, int index);
    void FetchNextPage(GridExample& grid);
    const std::string& CollectionId() const { return _collectionId; }
    const std::string& GroupId() const { return _groupId; }
    bool HasOpenCollection() const { return !_groupId.empty(); }

    // Set by the template.
    engine::Ref<engine::RectTransform> tabSelectionTrans;
    std::array<engine::Ref<engine::Toggle>, 3> allTabs;
    engine::Ref<engine::GameObject> tabPanel, bookmarkPanel;
    engine::Ref<SmallCardView> needCardTableViewPanel, allCardsTableViewPanel;
    engine::Ref<SmallHaveCardView> haveCardsTableViewPanel;
    engine::Ref<BookmarkView> bookmarkTableViewPanel;

    std::string _collectionName, _groupName;
    std::string groupName;
    CardPanelPaging paging;
    int noOfSameCards = 0;
    int totalHaveCards = 0, totalHaveCardsWithoutDups = 0;
    std::vector<Card> allCardsListNew, needCardsListNew, haveCardsListNew;
    std::vector<Card> bookMarkList;
    std::vector<Card> wishCards;
    std::vector<Card> need;

protected:
    void Awake() override;

private:
    void WireGrid(GridExample& grid);
    void OnGridEnabled(GridExample& grid);
    void LoadWishList();
    void OnWishList(bool success, std::vector<Card> wishes, bool isTimeout);
    void OpenListMode(bool canShowSort);
    void ShowTabs(bool tabs);
    void FetchHave(GridExample& grid, bool forAll);
    void FetchNeed(GridExample& grid, bool forAll);
    void OnHavePage(engine::Ref<GridExample> grid, bool forAll, std::vector<Card> rows);
    void OnNeedPage(engine::Ref<GridExample> grid, bool forAll, std::vector<MetaCards> rows);
    void JoinAllPage(GridExample& grid);
    void EndFetch(GridExample& grid);
    void FailedPage(GridExample& grid, bool isTimeout, void (CardViewPanel::*retry)(GridExample&, bool), bool forAll);
    void ReportPercent() const;

    std::string _collectionId, _groupId;
    std::vector<Card> _openingNeed;  // the NEED rows handed in, for a reload of the wish list
};

}  // namespace game
