/*
 * Drives the filter state through its public calls and checks what it lists, marks and sends, with
 * no screen or server. Each test starts from SetType, which fixes the mode, level, starting sort,
 * teams, albums and trade statuses. Taps then change the marks that Rows and Sorts report. Body
 * turns those marks into the request, and FilterUsedParameters turns the same body into the
 * event's names. Collections and sub-collections come later, through SetCollections and
 * SetCollectionGroups, so their tests must supply them before tapping their rows.
 */
#include "src/collection/filter/FilterSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The third team has hideInOb set, so two rows are expected wherever teams are listed. Ids and
// names differ on purpose: rows show market and name, while the body sends the id as text.
std::vector<TeamDetailsModel> Teams() {
    std::vector<TeamDetailsModel> teams(3);
    teams[0] = {.id = 7, .name = "Hawks", .market = "Bay"};
    teams[1] = {.id = 9, .name = "Owls", .market = "Lake"};
    teams[2] = {.id = 11, .name = "Hidden", .market = "Nowhere"};
    teams[2].hideInOb = true;
    return teams;
}

// The newest year comes first. The tests rely on this order, since the first album is the one
// selected at the start and row 1 is "a23".
std::vector<Album> Albums() { return {{"a24", "2024", ""}, {"a23", "2023", ""}}; }

// Level 12 comes back in the body's "level" field, and the two zeros are the starting sortBy and
// sortOrder. The three statuses give MyTrades its three rows.
FilterSelection Selection(FilterType type) {
    FilterSelection selection;
    selection.SetType(type, 12, 0, 0, Teams(), Albums(), {"ACTIVE", "COMPLETED", "REJECTED"});
    return selection;
}

// Reduces rows to their titles so that a whole list, order included, is compared in one check.
std::vector<std::string> Titles(const std::vector<FilterSelection::Row>& rows) {
    std::vector<std::string> titles;
    for (const auto& row : rows) titles.push_back(row.title);
    return titles;
}

// Each line gives a mode, the number of rows expected per item kind and the exact sort titles in
// order. A zero means that the mode does not offer that kind at all, although SetType was handed
// the same teams, albums and statuses.
TEST(FilterSelectionTest, EachModeBuildsItsRows) {
    struct Case {
        FilterType type;
        std::size_t teams, albums, positions, locks, trades;
        std::vector<std::string> sorts;
    } cases[] = {
        {FilterType::All, 2, 2, 6, 3, 0, {"NEW", "POWER RANKING", "MULTIPLIER", "INSERTS", "DUPLICATES"}},
        {FilterType::Collection, 2, 0, 6, 3, 0, {"NEW", "POWER RANKING", "MULTIPLIER", "INSERTS", "DUPLICATES"}},
        {FilterType::Contest, 0, 1, 0, 0, 0, {"NEW", "POWER RANKING", "MULTIPLIER", "INSERTS", "DUPLICATES"}},
        {FilterType::Trade, 2, 2, 0, 0, 0, {}},
        {FilterType::Auction, 2, 2, 0, 0, 0, {"PRICE", "TIME REMAINING"}},
        {FilterType::MyAuction, 2, 2, 0, 0, 0, {}},
        {FilterType::MyTrades, 0, 0, 0, 0, 3, {}},
        {FilterType::ContestColSpecific, 0, 0, 0, 0, 0, {"NEW", "POWER RANKING", "MULTIPLIER", "INSERTS", "DUPLICATES"}},
        {FilterType::TradeCardIWant, 2, 2, 0, 0, 0, {}},
        {FilterType::TradeCardIGive, 2, 2, 0, 0, 0, {"NEW", "POWER RANKING", "MULTIPLIER", "INSERTS", "DUPLICATES"}},
        {FilterType::CardHunter, 2, 2, 6, 0, 0, {"NEW", "POWER RANKING", "MULTIPLIER", "INSERTS"}},
    };
    for (const Case& c : cases) {
        const FilterSelection s = Selection(c.type);
        // The enum's number is printed on failure, because the loop would otherwise not tell which
        // mode broke.
        const int mode = static_cast<int>(c.type);
        EXPECT_EQ(s.Rows(TEAM_ITEM).size(), c.teams) << mode;
        EXPECT_EQ(s.Rows(ALBUM_ITEM).size(), c.albums) << mode;
        EXPECT_EQ(s.Rows(POSITION_ITEM).size(), c.positions) << mode;
        EXPECT_EQ(s.Rows(LOCK_ITEM).size(), c.locks) << mode;
        EXPECT_EQ(s.Rows(TRADE_STATUS_ITEM).size(), c.trades) << mode;
        std::vector<std::string> sorts;
        for (const auto& row : s.Sorts()) sorts.push_back(row.title);
        EXPECT_EQ(sorts, c.sorts) << mode;
    }
    const FilterSelection all = Selection(FilterType::All);
    // A team title is market, space, name in capitals, so "Bay" and "Hawks" become "BAY HAWKS".
    // The hidden team leaves no gap in the row indexes.
    EXPECT_EQ(Titles(all.Rows(TEAM_ITEM)), (std::vector<std::string>{"BAY HAWKS", "LAKE OWLS"}));
    EXPECT_EQ(Titles(all.Rows(POSITION_ITEM)), (std::vector<std::string>{"QB", "WR", "RB", "DEF", "TE", "K"}));
    // An album is selected without any tap, so a fresh filter already has a year to send.
    EXPECT_TRUE(all.Rows(ALBUM_ITEM)[0].isSelected);
    EXPECT_EQ(all.selectedAlbumId, "a24");
    EXPECT_EQ(Selection(FilterType::Contest).Rows(ALBUM_ITEM)[0].title, "2024");
}

// Taps on one row go None, Ascending, Descending, None, with sortOrder 2 for ascending and 1 for
// descending. The third tap clears the row's status but leaves sortBy at 3 and sortOrder at 1, so
// the status and the sent values must not be derived from each other.
TEST(FilterSelectionTest, ASortRowCyclesAndKeepsItsValueWhenBackToNone) {
    FilterSelection s = Selection(FilterType::All);
    const std::vector<std::pair<CommonSortStatus, int>> steps = {
        {CommonSortStatus::Ascending, 2}, {CommonSortStatus::Descending, 1}, {CommonSortStatus::None, 1}};
    for (const auto& [status, order] : steps) {
        s.TapSort(3);
        EXPECT_EQ(s.Sorts()[3].status, status);
        EXPECT_EQ(s.sortBy, 3);
        EXPECT_EQ(s.sortOrder, order);
    }
    // Sort rows exclude one another: row 1 becomes ascending, and the tap on row 4 puts it back to
    // None. Row 4 starts its own cycle at Ascending.
    s.TapSort(1);
    s.TapSort(4);
    EXPECT_EQ(s.Sorts()[1].status, CommonSortStatus::None);
    EXPECT_EQ(s.Sorts()[4].status, CommonSortStatus::Ascending);
    EXPECT_TRUE(s.applyUsable);
}

TEST(FilterSelectionTest, TheBodyCarriesTheSelectionAndTheEventNamesIt) {
    FilterSelection s = Selection(FilterType::All);
    // The whole text is compared, so field order, field names and the empty defaults are all part
    // of the check. The album goes out by its name "2024", not its id "a24", and is_L_N is true
    // while no sort is chosen.
    EXPECT_EQ(ToJsonText(s.Body()),
              R"({"attributes":{"level":12,"keyword":"","albumNames":["2024"],"teams":[],"collections":"",)"
              R"("collectionIds":[],"groups":[],"positions":[],"sortBy":0,"sortOrder":0,"is_featured":false,)"
              R"("is_L_N":true,"filter_card_type":0,"usr_crds_cnt":0,"lock_type":[],"src_typ":"","filterBy":0,)"
              R"("safe_cards":true}})");
    // The preselected album does not count as a choice of the player, so SelectBy stays empty.
    // With sortBy 0 the event names the sort "New".
    EXPECT_EQ(s.FilterUsedParameters("Collections", s.Body()).dump(),
              R"({"Module":"Collections","SortBy":"New","SelectBy":""})");

    // Team row 1 is the Owls, sent as "9". One tap on lock row 1 sends two values, "bid" and
    // "trade", so lock rows and lock_type entries do not match one to one. Sorting by row 4 turns
    // is_L_N off.
    s.TapRow(TEAM_ITEM, 1);
    s.TapRow(POSITION_ITEM, 0);
    s.TapRow(LOCK_ITEM, 1);
    s.TapSort(4);
    const FilterBody body = s.Body();
    EXPECT_EQ(body.attributes.teams, std::vector<std::string>{"9"});
    EXPECT_EQ(body.attributes.positions, std::vector<std::string>{"QB"});
    EXPECT_EQ(body.attributes.lock_type, (std::vector<std::string>{"bid", "trade"}));
    EXPECT_FALSE(body.attributes.is_L_N);
    // SelectBy joins the kinds that were used, not the chosen values, with commas and no spaces.
    EXPECT_EQ(s.FilterUsedParameters("Collections", body).dump(),
              R"({"Module":"Collections","SortBy":"Duplicates","SelectBy":"Team,Position,Locked Cards"})");

    FilterSelection auction = Selection(FilterType::Auction);
    // Sort names depend on the mode. Index 1 is "POWER RANKING" in most lists but "TIME REMAINING"
    // for auctions, and the event writes it without the space.
    auction.TapSort(1);
    EXPECT_EQ(auction.FilterUsedParameters("Auction", auction.Body())["SortBy"], "TimeRemaining");
}

TEST(FilterSelectionTest, AlbumsAndCollectionsChooseWhatIsListed) {
    FilterSelection s = Selection(FilterType::All);
    // The collections arrive as Stars, Icons and are listed by name, so row 1 below is Stars,
    // "c2". Taps go by the sorted row, not by the order of arrival.
    s.SetCollections({{.collection_id = "c2", .collection_name = "Stars"}, {.collection_id = "c1", .collection_name = "Icons"}});
    EXPECT_EQ(Titles(s.Rows(COLLECTION_ITEM)), (std::vector<std::string>{"Icons", "Stars"}));

    // The first choice of a collection asks the caller to load its sub-collections and to show
    // their button. TapRow does not load anything itself; it reports what is to be done.
    auto outcome = s.TapRow(COLLECTION_ITEM, 1);
    EXPECT_TRUE(outcome.loadSubCollections);
    EXPECT_TRUE(outcome.subCollectionButton);
    EXPECT_TRUE(s.StartSubCollectionFetch());
    s.SetCollectionGroups({{._id = "g2", .group_name = "Rookies"}, {._id = "g1", .group_name = "Legends"}});
    // The "all" mark follows single taps here: off with one of two rows chosen, on once both are.
    // Lock rows behave differently, as the last test shows.
    s.TapRow(SUB_COLLECTION_ITEM, 0);
    EXPECT_FALSE(s.AllMarked(SUB_COLLECTION_ITEM));
    s.TapRow(SUB_COLLECTION_ITEM, 1);
    EXPECT_TRUE(s.AllMarked(SUB_COLLECTION_ITEM));
    // The ids come out as g1, g2 although the groups were supplied as g2, g1. The collection is
    // sent by its id.
    EXPECT_EQ(s.Body().attributes.groups, (std::vector<std::string>{"g1", "g2"}));
    EXPECT_EQ(s.Body().attributes.collections, "c2");

    // The same collection again fetches nothing.
    EXPECT_FALSE(s.TapRow(COLLECTION_ITEM, 1).loadSubCollections);
    // The second tap leaves nothing pending, so a caller asking whether to start a fetch is told
    // no.
    EXPECT_FALSE(s.StartSubCollectionFetch());

    // Another album reloads the collections and leaves the sub-collections as they were.
    EXPECT_FALSE(s.TapRow(ALBUM_ITEM, 0).reloadCollections);
    EXPECT_TRUE(s.TapRow(ALBUM_ITEM, 1).reloadCollections);
    EXPECT_EQ(s.selectedAlbumId, "a23");
    EXPECT_FALSE(s.Rows(ALBUM_ITEM)[0].isSelected);
    // The new list replaces the old one and carries no selection over, while the sub-collection
    // rows keep their marks until new groups are set.
    s.SetCollections({{.collection_id = "c9", .collection_name = "Gold"}});
    EXPECT_FALSE(s.Rows(COLLECTION_ITEM)[0].isSelected);
    EXPECT_TRUE(s.Rows(SUB_COLLECTION_ITEM)[1].isSelected);
}

// The cards-I-want list needs a collection and one of its sub-collections; no other mode asks for
// a pair of choices.
TEST(FilterSelectionTest, TheCardsIWantListMissesItsCombinationUntilACollectionAndASetAreChosen) {
    // Follows one panel through each state of the pair: neither chosen, collection alone, both,
    // set removed, set restored by SelectAll, and both cleared by Reset.
    FilterSelection want = Selection(FilterType::TradeCardIWant);
    EXPECT_TRUE(want.MissesCollectionCombination());
    want.SetCollections({{.collection_id = "c1", .collection_name = "Icons"}});
    want.TapRow(COLLECTION_ITEM, 0);
    EXPECT_TRUE(want.MissesCollectionCombination()) << "a collection without a set";
    want.SetCollectionGroups({{._id = "g1", .group_name = "Legends"}, {._id = "g2", .group_name = "Rookies"}});
    want.TapRow(SUB_COLLECTION_ITEM, 1);
    EXPECT_FALSE(want.MissesCollectionCombination());
    want.TapRow(SUB_COLLECTION_ITEM, 1);  // the set unselected again
    EXPECT_TRUE(want.MissesCollectionCombination());
    want.SelectAll(SUB_COLLECTION_ITEM);
    EXPECT_FALSE(want.MissesCollectionCombination());
    want.Reset();
    EXPECT_TRUE(want.MissesCollectionCombination());

    for (FilterType type : {FilterType::All, FilterType::Trade, FilterType::TradeCardIGive, FilterType::Auction}) {
        EXPECT_FALSE(Selection(type).MissesCollectionCombination()) << static_cast<int>(type);
    }

    // A host may ask the same of another mode (an open trade's want list on the give panel).
    FilterSelection asked = Selection(FilterType::TradeCardIGive);
    // The rule hangs on this flag rather than on the mode, so once it is set the give panel passes
    // through the same states as the want list.
    asked.needsCollectionCombination = true;
    EXPECT_TRUE(asked.MissesCollectionCombination());
    asked.SetCollections({{.collection_id = "c1", .collection_name = "Icons"}});
    asked.TapRow(COLLECTION_ITEM, 0);
    EXPECT_TRUE(asked.MissesCollectionCombination());
    asked.SetCollectionGroups({{._id = "g1", .group_name = "Legends"}});
    asked.TapRow(SUB_COLLECTION_ITEM, 0);
    EXPECT_FALSE(asked.MissesCollectionCombination());
}

TEST(FilterSelectionTest, SelectAllAndResetKeepWhatTheyShould) {
    FilterSelection s;
    // The starting sort is 1 with order 2, not zeros, so that Reset can be seen to return to these
    // values rather than to nothing.
    s.SetType(FilterType::All, 3, 1, 2, Teams(), Albums(), {});
    s.SelectAll(LOCK_ITEM);
    EXPECT_TRUE(s.AllMarked(LOCK_ITEM));
    s.TapRow(LOCK_ITEM, 0);
    EXPECT_TRUE(s.AllMarked(LOCK_ITEM));  // only the "all" toggle moves the lock mark
    s.SelectAll(TEAM_ITEM);
    // Selecting all teams sends the listed ones, 7 and 9. The hidden team 11 stays out of the
    // request.
    EXPECT_EQ(s.Body().attributes.teams, (std::vector<std::string>{"7", "9"}));
    s.TapRow(ALBUM_ITEM, 1);
    s.TapSort(2);

    // Reset drops the team and lock choices and restores sort 1 with order 2 in place of the
    // tapped sort 2. It keeps the chosen album, so the body still names "2023". The lock "all"
    // mark also stays on while lock_type is empty: the mark and the rows are separate state.
    s.Reset();
    EXPECT_EQ(s.sortBy, 1);
    EXPECT_EQ(s.sortOrder, 2);
    EXPECT_FALSE(s.applyUsable);
    EXPECT_TRUE(s.AllMarked(LOCK_ITEM));
    EXPECT_FALSE(s.AllMarked(TEAM_ITEM));
    EXPECT_TRUE(s.Rows(ALBUM_ITEM)[1].isSelected);
    EXPECT_EQ(s.Sorts()[2].status, CommonSortStatus::None);
    const FilterBody body = s.Body();
    EXPECT_TRUE(body.attributes.teams.empty());
    EXPECT_TRUE(body.attributes.lock_type.empty());
    EXPECT_EQ(body.attributes.albumNames, std::vector<std::string>{"2023"});
}

}  // namespace
}  // namespace game
