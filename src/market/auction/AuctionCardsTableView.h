#pragma once

#include "src/market/MarketFilter.h"
#include "src/market/auction/AuctionCardPicker.h"
#include "src/model/Album.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <memory>
#include <vector>

namespace engine {
class InputField;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class AuctionCreation;

// The card grid of a new auction over its AuctionCardPicker: a tile per row with an auction
// button, the album year bar, the search box (0.75 s after the last change) and the flip swipe.
class AuctionCardsTableView : public engine::Behaviour {
public:
    static constexpr float SEARCH_DELAY = 0.75f;
    static constexpr float ALBUM_DELAY = 0.2f;

    // Makes the picker; the creation screen calls it before anything else.
    void Setup(AuctionCreation* owner);
    bool HasPicker() const { return _picker != nullptr; }
    AuctionCardPicker& Picker() { return *_picker; }

    void Reload();
    // The year bar lists albums (newest first); a tap lists that album's cards.
    void SetAlbum(const std::vector<Album>& albums);
    void SetSelectedAlbumName(const std::string& album_name);
    void OnSearchEnter(const std::string& value);
    // The auction button of the tile at index.
    void OnAuctionButton(int index);
    // The copy list of row index: a copy's button picks it or takes it back (false when nothing
    // changed); closing the list redraws the row's tile.
    bool ToggleCopy(int index, const Card& copy, bool isPicked);
    void CopyListClosed(int index);
    engine::GameObject* Tile(int index) const;
    void OnDragEnded(float dx, float dy);
    bool isFront = true;

    engine::Ref<engine::GameObject> content, tileCache;  // set by the template
    engine::Ref<engine::GameObject> noCardObject, yearContent, yearCache;
    engine::Ref<engine::InputField> searchInputField;
    engine::Ref<engine::ScrollRect> scroll;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BindTile(int index);

    std::unique_ptr<AuctionCardPicker> _picker;
    MarketFilter _filter;
    engine::Ref<AuctionCreation> _owner;
    std::vector<engine::Ref<engine::GameObject>> _tiles;
};

// Hands the end of a drag on the auction grid to the grid.
class AuctionPickerSwipe : public engine::Behaviour, public engine::IEndDragHandler {
public:
    void OnEndDrag(engine::PointerEventData& eventData) override;
    engine::Ref<AuctionCardsTableView> picker;  // set by the template
};

}  // namespace game
