#pragma once

#include "src/collection/filter/FilterType.h"
#include "src/model/Album.h"
#include "src/model/CollectionLists.h"
#include "src/model/FilterBody.h"
#include "src/net/TeamsZipModel.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace game {

// What the filter and sort panel holds apart from its rows on screen: the rows of its mode with
// their selection, the sort rows' cycle, the album and collection whose lists are shown, and
// the request body and analytics built from them. The panel draws what it says.
class FilterSelection {
public:
    struct Row {
        std::string title;
        bool isSelected = false;
    };
    struct SortRow {
        std::string title;
        int sortByValue = 0;
        CommonSortStatus status = CommonSortStatus::None;
    };
    // What a row tap asks of the panel.
    struct TapOutcome {
        bool reloadCollections = false;    // a new album was chosen
        bool loadSubCollections = false;   // a new collection was chosen and is not listed yet
        bool subCollectionButton = false;  // a collection row was tapped
    };

    static constexpr std::array<const char*, 6> POSITIONS = {"QB", "WR", "RB", "DEF", "TE", "K"};
    static constexpr std::array<const char*, 3> LOCKS = {"CONTEST", "TRADE", "AUCTION"};

    // The rows of the mode; teams hidden in onboarding are left out, albums come newest first.
    void SetType(FilterType type, int level, int defaultSortBy, int defaultSortOrder, std::vector<TeamDetailsModel> teams,
                 std::vector<Album> albums, std::vector<std::string> tradeTitles);
    // Album rows once the hub's album list has come (Contest mode keeps the newest only).
    void SetAlbums(std::vector<Album> albums);
    // The collections of selectedAlbumId, by name; none selected.
    void SetCollections(std::vector<Collection> collections);
    // The sub-collections of selectedCollectionId, by name; none selected.
    void SetCollectionGroups(std::vector<CollectionGroup> groups);

    TapOutcome TapRow(int itemType, std::size_t index);
    void SelectAll(int itemType);
    void TapSort(std::size_t index);
    // Called before a sub-collection fetch; false when that collection is listed already.
    bool StartSubCollectionFetch();
    void Reset();

    // The body of the current selection.
    FilterBody Body() const;
    // The parameters of the "FilterUsed" event for a body built from this selection.
    nlohmann::ordered_json FilterUsedParameters(const std::string& module, const FilterBody& body) const;
    std::vector<std::string> SelectedTradeStatuses() const;
    // Whether the selection lacks what its mode needs before APPLY: the cards-I-want list (and a
    // host that asks for it, such as an open trade's want picker) needs a collection and at least
    // one of its sub-collections.
    bool MissesCollectionCombination() const;

    std::vector<Row>& Rows(int itemType) { return _rows.at(itemType); }
    const std::vector<Row>& Rows(int itemType) const { return _rows.at(itemType); }
    const std::vector<SortRow>& Sorts() const { return sorts; }
    bool AllMarked(int itemType) const { return _allMarks.at(itemType); }
    static bool IsMultiSelect(int itemType);

    FilterType _filterType = FilterType::All;
    std::vector<TeamDetailsModel> teams;
    std::vector<Album> albums;
    std::vector<Collection> collections;
    std::vector<CollectionGroup> collectionGroups;
    std::vector<SortRow> sorts;
    std::string selectedAlbumId;
    std::string selectedCollectionId;
    std::string prevSelectedCollectionId;
    int level = 0;
    int sortBy = 0;
    int sortOrder = 0;
    CommonSortStatus sortStatus = CommonSortStatus::None;
    int _defaultSortBy = 0;
    int _defaultSortOrder = 0;
    bool applyUsable = false;
    bool needsCollectionCombination = false;  // set by the host, whatever the mode

private:
    static constexpr std::size_t KINDS = 7;

    void UnselectAll(int itemType);

    std::array<std::vector<Row>, KINDS> _rows;
    std::array<bool, KINDS> _allMarks{};
};

}  // namespace game
