/*
 * Holds the state behind the filter panel without drawing it: choosing a mode rebuilds the rows
 * that mode shows, taps change their marks, and the marks are turned into a request body and
 * analytics values. Rows carry only a title, so Body finds the matching record by that title to
 * get an id, and the record lists must stay in step with the rows. A mode has to be set before
 * albums arrive, since it decides whether and how many are kept. Tapping an album or collection
 * only reports which list to load; the caller hands the result to SetCollections or
 * SetCollectionGroups.
 */
#include "src/collection/filter/FilterSelection.h"

#include "src/collection/CollectionAPI.h"
#include "src/model/CardPositions.h"
#include "src/net/APIHandler.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace game {

namespace {

using FilterSelectionMode = FilterType;

bool Has(std::initializer_list<FilterSelectionMode> modes, FilterSelectionMode mode) { return std::find(modes.begin(), modes.end(), mode) != modes.end(); }

bool BuildsTeams(FilterSelectionMode m) {
    return Has({FilterSelectionMode::All, FilterSelectionMode::Collection, FilterSelectionMode::Trade, FilterSelectionMode::Auction, FilterSelectionMode::MyAuction, FilterSelectionMode::TradeCardIWant,
                FilterSelectionMode::TradeCardIGive, FilterSelectionMode::CardHunter},
               m);
}
bool BuildsAlbums(FilterSelectionMode m) {
    return Has({FilterSelectionMode::All, FilterSelectionMode::Contest, FilterSelectionMode::Trade, FilterSelectionMode::Auction, FilterSelectionMode::MyAuction, FilterSelectionMode::TradeCardIWant,
                FilterSelectionMode::TradeCardIGive, FilterSelectionMode::CardHunter},
               m);
}
bool BuildsPositions(FilterSelectionMode m) { return Has({FilterSelectionMode::All, FilterSelectionMode::Collection, FilterSelectionMode::CardHunter}, m); }
bool BuildsLocks(FilterSelectionMode m) { return Has({FilterSelectionMode::All, FilterSelectionMode::Collection}, m); }
bool BuildsSorts(FilterSelectionMode m) {
    return Has({FilterSelectionMode::All, FilterSelectionMode::Collection, FilterSelectionMode::Contest, FilterSelectionMode::Auction, FilterSelectionMode::ContestColSpecific,
                FilterSelectionMode::TradeCardIGive, FilterSelectionMode::CardHunter},
               m);
}

// The place of a title is its sortByValue, so the order here must match the labels in SortLabel.
// CardHunter drops the last title, DUPLICATES, which leaves the values 0 to 3 of the others
// unchanged.
std::vector<std::string> SortTitles(FilterSelectionMode m) {
    if (m == FilterSelectionMode::Auction) return {"PRICE", "TIME REMAINING"};
    std::vector<std::string> titles = {"NEW", "POWER RANKING", "MULTIPLIER", "INSERTS", "DUPLICATES"};
    if (m == FilterSelectionMode::CardHunter) titles.pop_back();
    return titles;
}

template <typename Record>
std::vector<FilterSelection::Row> RowsOf(const std::vector<Record>& records, std::string Record::*title) {
    std::vector<FilterSelection::Row> rows;
    rows.reserve(records.size());
    for (const Record& record : records) rows.push_back({record.*title});
    return rows;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The analytics label of a sort value; the auction list sorts by price and time instead.
std::string SortLabel(FilterSelectionMode mode, int sortBy) {
    if (mode == FilterSelectionMode::Auction) {
        if (sortBy == 0) return "Price";
        if (sortBy == 1) return "TimeRemaining";
        return "";
    }
    static const std::array<const char*, 5> LABELS = {"New", "PowerRanking", "Multiplier", "Inserts", "Duplicates"};
    return sortBy >= 0 && sortBy < static_cast<int>(LABELS.size()) ? LABELS[sortBy] : "";
}

}  // namespace

bool FilterSelection::IsMultiSelect(int itemType) {
    return itemType == TEAM_ITEM || itemType == SUB_COLLECTION_ITEM || itemType == POSITION_ITEM ||
           itemType == LOCK_ITEM;
}

// Starts the mode afresh: rows, marks and sorts of the former mode are dropped before the new ones
// are made. _filterType is stored first because SetAlbums reads it. The default sort is kept
// twice, once as the working value and once for Reset to go back to.
void FilterSelection::SetType(FilterType type, int userLevel, int defaultSortBy, int defaultSortOrder,
                              std::vector<TeamDetailsModel> allTeams, std::vector<Album> albumList,
                              std::vector<std::string> tradeTitles) {
    _filterType = type;
    level = userLevel;
    sortBy = _defaultSortBy = defaultSortBy;
    sortOrder = _defaultSortOrder = defaultSortOrder;
    teams.clear();
    for (TeamDetailsModel& team : allTeams) {
        if (!team.hideInOb) teams.push_back(std::move(team));
    }
    for (auto& rows : _rows) rows.clear();
    _allMarks = {};
    if (BuildsTeams(type)) {
        for (const TeamDetailsModel& team : teams) _rows[TEAM_ITEM].push_back({team.FullTeamName()});
    }
    if (BuildsPositions(type)) {
        for (const char* position : POSITIONS) _rows[POSITION_ITEM].push_back({position});
    }
    if (BuildsLocks(type)) {
        for (const char* lock : LOCKS) _rows[LOCK_ITEM].push_back({lock});
    }
    sorts.clear();
    if (BuildsSorts(type)) {
        const std::vector<std::string> titles = SortTitles(type);
        for (std::size_t i = 0; i < titles.size(); ++i) sorts.push_back({titles[i], static_cast<int>(i)});
    }
    if (type == FilterSelectionMode::MyTrades) {
        for (std::string& title : tradeTitles) _rows[TRADE_STATUS_ITEM].push_back({std::move(title)});
    }
    if (BuildsAlbums(type)) SetAlbums(std::move(albumList));
}

void FilterSelection::SetAlbums(std::vector<Album> albumList) {
    if (!BuildsAlbums(_filterType)) return;
    albums = std::move(albumList);
    if (_filterType == FilterSelectionMode::Contest && albums.size() > 1) albums.resize(1);
    _rows[ALBUM_ITEM] = RowsOf(albums, &Album::album_name);
    selectedAlbumId.clear();
    // The first album starts chosen, row and id together; an empty list leaves the id empty and no
    // row chosen.
    if (!albums.empty()) {
        _rows[ALBUM_ITEM].front().isSelected = true;
        selectedAlbumId = albums.front()._id;
    }
}

void FilterSelection::SetCollections(std::vector<Collection> list) {
    // The order is by byte value, so "Zeta" comes before "alpha", and equal names keep the order
    // they arrived in.
    std::stable_sort(list.begin(), list.end(),
                     [](const Collection& a, const Collection& b) { return a.collection_name < b.collection_name; });
    collections = std::move(list);
    _rows[COLLECTION_ITEM] = RowsOf(collections, &Collection::collection_name);
}

void FilterSelection::SetCollectionGroups(std::vector<CollectionGroup> list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const CollectionGroup& a, const CollectionGroup& b) { return a.group_name < b.group_name; });
    collectionGroups = std::move(list);
    _rows[SUB_COLLECTION_ITEM] = RowsOf(collectionGroups, &CollectionGroup::group_name);
}

// Applies a tap and reports what the panel must load as a result. A kind or index out of range
// gives an outcome with no flag set and changes nothing, applyUsable included.
FilterSelection::TapOutcome FilterSelection::TapRow(int itemType, std::size_t index) {
    TapOutcome outcome;
    if (itemType < 0 || itemType >= static_cast<int>(KINDS) || index >= _rows[itemType].size()) return outcome;
    std::vector<Row>& rows = _rows[itemType];
    if (IsMultiSelect(itemType)) {
        rows[index].isSelected = !rows[index].isSelected;
    } else {
        // Clearing first and then setting means a second tap on the chosen row leaves it chosen,
        // unlike the toggle above.
        UnselectAll(itemType);
        rows[index].isSelected = true;
    }
    const Row& row = rows[index];
    applyUsable = true;
    switch (itemType) {
        case TEAM_ITEM:
        case SUB_COLLECTION_ITEM:
        case POSITION_ITEM:
            // The mark follows single taps too: with six positions, choosing the sixth sets it and
            // dropping one clears it. Testing the tapped row first spares the scan when it was
            // just switched off.
            _allMarks[itemType] = row.isSelected && std::all_of(rows.begin(), rows.end(), [](const Row& r) {
                                      return r.isSelected;
                                  });
            break;
        case ALBUM_ITEM: {
            const auto album = std::find_if(albums.begin(), albums.end(),
                                            [&](const Album& a) { return a.album_name == row.title; });
            if (album != albums.end() && album->_id != selectedAlbumId) {
                selectedAlbumId = album->_id;
                outcome.reloadCollections = true;
            }
            break;
        }
        case COLLECTION_ITEM: {
            // Set even when the same collection is tapped again, while loadSubCollections below
            // needs a change of id.
            outcome.subCollectionButton = true;
            const auto collection = std::find_if(collections.begin(), collections.end(),
                                                 [&](const Collection& c) { return c.collection_name == row.title; });
            if (collection != collections.end() && collection->collection_id != selectedCollectionId) {
                selectedCollectionId = collection->collection_id;
                outcome.loadSubCollections = true;
            }
            break;
        }
        default:
            break;
    }
    return outcome;
}

// Flips between all and none by the stored mark, not by counting rows. With two of six positions
// chosen the mark is false, so the first call chooses all six and the next clears them.
void FilterSelection::SelectAll(int itemType) {
    if (itemType == TEAM_ITEM || itemType == SUB_COLLECTION_ITEM || itemType == POSITION_ITEM || itemType == LOCK_ITEM) {
        const bool select = !_allMarks[itemType];
        for (Row& row : _rows[itemType]) row.isSelected = select;
        _allMarks[itemType] = select;
    }
    applyUsable = true;
}

// Only one sort is active at a time, so the other rows fall back to None. Tapping POWER RANKING
// from None gives sortBy 1 with sortOrder 2; a second tap keeps sortBy 1 and turns sortOrder to 1.
void FilterSelection::TapSort(std::size_t index) {
    if (index >= sorts.size()) return;
    for (std::size_t i = 0; i < sorts.size(); ++i) {
        if (i != index) sorts[i].status = CommonSortStatus::None;
    }
    SortRow& row = sorts[index];
    switch (row.status) {
        case CommonSortStatus::None: row.status = CommonSortStatus::Ascending; break;
        case CommonSortStatus::Ascending: row.status = CommonSortStatus::Descending; break;
        case CommonSortStatus::Descending: row.status = CommonSortStatus::None; break;
    }
    sortBy = row.sortByValue;
    sortStatus = row.status;
    sortOrder = row.status == CommonSortStatus::Ascending ? 2 : 1;
    applyUsable = true;
}

// Compares against the collection of the last fetch, not against the rows. An empty
// prevSelectedCollectionId, as after Reset, lets the fetch go ahead.
bool FilterSelection::StartSubCollectionFetch() {
    if (!prevSelectedCollectionId.empty() && prevSelectedCollectionId == selectedCollectionId) return false;
    prevSelectedCollectionId = selectedCollectionId;
    // The coming list starts with nothing chosen, so a mark left from the former collection would
    // make the next SelectAll clear rows instead of choosing them.
    _allMarks[SUB_COLLECTION_ITEM] = false;
    return true;
}

void FilterSelection::UnselectAll(int itemType) {
    for (Row& row : _rows[itemType]) row.isSelected = false;
}

// Clears the choices but keeps the rows. Album rows are not among the kinds unselected below, so
// the chosen album and selectedAlbumId stay paired.
void FilterSelection::Reset() {
    sortBy = _defaultSortBy;
    sortOrder = _defaultSortOrder;
    applyUsable = false;
    _allMarks[TEAM_ITEM] = _allMarks[SUB_COLLECTION_ITEM] = _allMarks[POSITION_ITEM] = false;
    // With both ids empty, the next tap on a collection counts as a change in TapRow and passes
    // StartSubCollectionFetch, even for the collection chosen before.
    selectedCollectionId.clear();
    prevSelectedCollectionId.clear();
    for (int kind : {TEAM_ITEM, SUB_COLLECTION_ITEM, POSITION_ITEM, COLLECTION_ITEM, LOCK_ITEM, TRADE_STATUS_ITEM}) {
        UnselectAll(kind);
    }
    for (SortRow& row : sorts) row.status = CommonSortStatus::None;
}

// Teams, collections and sub-collections go out as ids found by title, albums and locks by their
// text. A chosen row that needs an id but matches no record is left out.
FilterBody FilterSelection::Body() const {
    std::vector<std::string> teamIds;
    for (const Row& row : _rows[TEAM_ITEM]) {
        if (!row.isSelected) continue;
        const auto team = std::find_if(teams.begin(), teams.end(),
                                       [&](const TeamDetailsModel& t) { return t.FullTeamName() == row.title; });
        if (team != teams.end()) teamIds.push_back(std::to_string(team->id));
    }
    std::vector<std::string> albumNames;
    for (const Row& row : _rows[ALBUM_ITEM]) {
        if (row.isSelected) albumNames.push_back(row.title);
    }
    std::string collectionId;
    for (const Row& row : _rows[COLLECTION_ITEM]) {
        if (!row.isSelected) continue;
        const auto collection = std::find_if(collections.begin(), collections.end(),
                                             [&](const Collection& c) { return c.collection_name == row.title; });
        if (collection != collections.end()) collectionId = collection->collection_id;
    }
    std::vector<std::string> groupIds;
    for (const Row& row : _rows[SUB_COLLECTION_ITEM]) {
        if (!row.isSelected) continue;
        const auto group = std::find_if(collectionGroups.begin(), collectionGroups.end(),
                                        [&](const CollectionGroup& g) { return g.group_name == row.title; });
        if (group != collectionGroups.end()) groupIds.push_back(group->_id);
    }
    std::vector<std::string> positions;
    for (const Row& row : _rows[POSITION_ITEM]) {
        if (row.isSelected) CardPositions::AddSelectedPosition(row.title, positions);
    }
    std::vector<std::string> locks;
    for (const Row& row : _rows[LOCK_ITEM]) {
        if (!row.isSelected) continue;
        // A TRADE row stands for two lock values: choosing TRADE and AUCTION gives "bid", "trade",
        // "auction".
        if (row.title == "TRADE") locks.push_back("bid");
        locks.push_back(Lower(row.title));
    }
    return CollectionAPI::GetFilterBody(teamIds, albumNames, collectionId, groupIds, positions, level, sortBy, sortOrder,
                                     locks, false);
}

// Works on the built body, so a chosen row counts only if its record was found. Other modes return
// false at once unless the host has set needsCollectionCombination.
bool FilterSelection::MissesCollectionCombination() const {
    if (_filterType != FilterType::TradeCardIWant && !needsCollectionCombination) return false;
    const FilterBody body = Body();
    return body.attributes.collections.empty() || body.attributes.groups.empty();
}

// Names the kinds from the body but takes the sort from the current sortBy, so call it before the
// selection changes again. Albums and level are not reported.
nlohmann::ordered_json FilterSelection::FilterUsedParameters(const std::string& module, const FilterBody& body) const {
    const FilterBodyAttributes& a = body.attributes;
    std::string selectBy;
    if (!a.teams.empty()) selectBy += "Team,";
    if (!a.collections.empty()) selectBy += "Collection,";
    if (!a.groups.empty()) selectBy += "Sub Collection,";
    if (!a.positions.empty()) selectBy += "Position,";
    if (!a.lock_type.empty()) selectBy += "Locked Cards,";
    // Each name brings its own comma, so the last is cut: "Team,Position," becomes
    // "Team,Position". The check is needed because pop_back on an empty string is undefined.
    if (!selectBy.empty()) selectBy.pop_back();
    return {{"Module", module}, {"SortBy", SortLabel(_filterType, sortBy)}, {"SelectBy", selectBy}};
}

// Taps keep at most one trade status chosen, so after them the list holds one title, and after
// Reset none.
std::vector<std::string> FilterSelection::SelectedTradeStatuses() const {
    std::vector<std::string> titles;
    for (const Row& row : _rows[TRADE_STATUS_ITEM]) {
        if (row.isSelected) titles.push_back(row.title);
    }
    return titles;
}

}  // namespace game
