#pragma once

#include "src/contest/builder/TeamPicks.h"
#include "src/contest/grid/EligibleCardList.h"
#include "src/contest/records/ContestFilterBody.h"
#include "src/model/FilterBody.h"
#include "src/contest/records/ContestRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class ContestCardTile;
class ContestTeamCreation;

// The eligible-card grid of the team builder: pages of the user's cards for the current
// position, the selection rules on a tap, search, and the seven pick lists of the team.
class ContestCardsTableView : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    // The next page is asked when the grid is scrolled this close to its end (0 to 1).
    static constexpr float NEXT_PAGE_AT = 0.1f;
    // Where the filter panel's switch stands under the builder.
    static constexpr float FILTER_Y = -1638;

    // The first list of a position, from the builder's own fetch.
    void Initialize(std::vector<Card> cards, const ContestData& contest, const ContestFilterBody& filter);
    // Completes the filter body for the position and fetches page pageNumber.
    void GetUserCards(int pageNumber, const std::string& position);
    void CallCardsAPI(const ContestFilterBody& body);
    // The next page unless paging is over.
    bool OnAPICall();
    // Empties the grid while the position changes.
    void Clear();
    // A tap on tile index: a pick through the rules, or an unpick of a copy picked here.
    void OnSelectCell(int index);
    // Drops the card from the current pick list and its lock marks; the tile it flies back to.
    ContestCardTile* RemoveCard(const Card& card);
    // Every change of the search field's text.
    void OnSearchEnter(const std::string& value);
    void Search();
    void DelayedSearch();
    // A sideways swipe over the grid turns every card tile to its other side.
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    const EligibleCardList& list() const { return _list; }
    const std::vector<engine::Ref<ContestCardTile>>& tiles() const { return _tiles; }

    TeamPicks picks;
    bool isFront = true;  // the side tiles show
    int cardCount = 0;
    std::optional<ContestFilterBody> filterBody;
    ContestData contest_data;
    std::string mSelectedPosition;
    std::string searchString;
    // Set by the template.
    engine::Ref<ContestTeamCreation> teamCreateView;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::InputField> searchInputField;
    engine::Ref<engine::GameObject> filterHolder;  // the builder the filter panel goes under

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The filter panel, once; it shows and hides with the grid.
    void CreateFilter();
    void OnApplyFilter(const FilterBodyAttributes& chosen, bool isReset);
    // Shows _list's cards, reusing the tiles there are.
    void Refresh();
    void OnReply(bool ok, std::vector<Card> cards, bool isTimeout, const ContestFilterBody& body);

    EligibleCardList _list;
    std::vector<engine::Ref<ContestCardTile>> _tiles;
    engine::Ref<engine::GameObject> _filterPanel;
    engine::Subscription _scrolled, _typed;
    engine::Vector2 _dragStart;
};

}  // namespace game
