#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/market/MarketFilter.h"
#include "src/market/auction/AuctionListModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class InputField;
class ScrollRect;
}  // namespace engine

namespace game {

// A grid of auction tiles: the featured, the full or the user's own list.
class AuctionListView : public MosvalBase {
public:
    void InitializeView();
    void GetAuctionsList();
    void OnSearchValue(const std::string& value);
    void OnApplyFilter(const FilterBody& body, bool isFilterResetted);
    void DeletedAuction(const std::string& auctionId);
    AuctionListModel& Model();
    // Rebinds the tiles from the model; new tiles are made as needed.
    void Reload();
    // The grid scrolled to verticalPosition (1 top, 0 end).
    void OnScrolled(float verticalPosition);
    static constexpr float NEXT_PAGE_AT = 0.1f;

    EAuctionType auction_type = EAuctionType::AllAuction;  // set by the template
    engine::Ref<engine::GameObject> content, cellCache, noAuctionObject;
    engine::Ref<engine::InputField> searchInputField;
    engine::Ref<engine::ScrollRect> scrollRect;
    bool isViewLoaded = false;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::unique_ptr<AuctionListModel> _model;
    MarketFilter _filter;
    std::vector<engine::Ref<engine::GameObject>> _tiles;
};

}  // namespace game
