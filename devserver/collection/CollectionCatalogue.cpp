/*
 * Generates the whole sample album in memory by arithmetic on one running design number, so every
 * run yields the same data. Build walks years, collections, groups and cards in nested loops and
 * makes each child's id by extending its parent's, as in a2022, a2022-c1 and a2022-c1-g1. Instance
 * builds it once and hands out the same constant object. The owned vector runs parallel to cards,
 * so design m<n> sits at position n-1 in both.
 */
#include "devserver/collection/CollectionCatalogue.h"

#include <array>

namespace devserver {

namespace {

using nlohmann::ordered_json;

// These two counts index COLLECTION_NAMES and GROUP_NAMES, so neither may exceed the size of its
// array.
constexpr int COLLECTIONS_PER_ALBUM = 3;
constexpr int GROUPS_PER_COLLECTION = 4;
// Equal to the number of positions, so each group's twelve consecutive designs cover every entry
// of POSITIONS once.
constexpr int CARDS_PER_GROUP = 12;

const std::array<const char*, 3> YEARS = {"2022", "2023", "2024"};
const std::array<const char*, 3> COLLECTION_NAMES = {"Rookies", "Legends", "Gridiron Gold"};
const std::array<const char*, 4> GROUP_NAMES = {"Offense", "Defense", "Special Teams", "Stars"};
const std::array<const char*, 3> TEAM_NAMES = {"New England Minutemen", "Green Bay Cheesemakers", "League Stars"};
const std::array<const char*, 12> POSITIONS = {"QB", "RB", "WR", "WR/RS", "TE", "DE", "CB", "RS", "K", "P", "OL", "LB"};
const std::array<const char*, 10> FIRST = {"Sam", "Alex", "Jordan", "Casey", "Riley", "Drew", "Quinn", "Avery", "Jules", "Rowan"};
const std::array<const char*, 11> LAST = {"Reed", "Cruz", "Hale", "Moss", "Park", "Stone", "Vega", "Lane", "Ford", "Wade", "Cole"};

ordered_json AlbumCard(int n, const std::string& collectionId, const std::string& groupId, const std::string& groupName) {
    const int team = n % 3;
    // Every fifth design is a limited insert, every seventh an unlimited one, every eleventh a
    // numbered base card; the rest are base cards with an open run.
    std::string type = "base";
    std::string limit = "99999";
    // The order decides designs with several divisors: 35 is Gold because 5 is tested before 7,
    // and 77 is Holo with the open limit because 7 is tested before 11.
    if (n % 5 == 0) {
        type = "Gold";
        limit = "250";
    } else if (n % 7 == 0) {
        type = "Holo";
    } else if (n % 11 == 0) {
        limit = "500";
    }
    const std::string meta = "m" + std::to_string(n);
    // Each stat lies between 300 and 999: for n=20, speed is 300 + 740 % 700 = 340. The factors
    // share no divisor with 700, so no two of the 432 designs have the same value in one stat. The
    // day of the creation date runs from 10 to 27, so it has two digits and is valid in September.
    return {
        {"card_meta_id", meta},
        {"player_global_id", 5000 + n},
        {"player_first_name", FIRST[n % FIRST.size()]},
        {"player_last_name", LAST[(n / 3) % LAST.size()]},
        {"card_name", std::string(FIRST[n % FIRST.size()]) + " #" + std::to_string(n)},
        {"card_type", type},
        {"card_limit", limit},
        {"team_id", team + 1},
        {"team_name", TEAM_NAMES[team]},
        {"player_position", POSITIONS[n % POSITIONS.size()]},
        {"speed", 300 + (n * 37) % 700},
        {"skill", 300 + (n * 53) % 700},
        {"power", 300 + (n * 71) % 700},
        {"hands", 300 + (n * 29) % 700},
        {"strength", 300 + (n * 43) % 700},
        {"power_rank", 1 + n % 200},
        {"multiplier", 1 + n % 4},
        {"image_url", "{{server}}/images/cards/" + std::to_string(n) + ".png?w=600&h=840"},
        {"thumb_image_url", "{{server}}/images/cards/" + std::to_string(n) + ".png?w=200&h=280"},
        {"is_video", false},
        {"collection_id", collectionId},
        {"group_id", groupId},
        {"group_name", groupName},
        {"created_date_time", "2024-09-" + std::to_string(10 + n % 18) + "T12:00:00Z"},
    };
}

CollectionCatalogue Build() {
    CollectionCatalogue c;
    c.albums = ordered_json::array();
    c.collections = ordered_json::array();
    c.groups = ordered_json::array();
    c.cards = ordered_json::array();
    // Never reset between groups, which keeps card_meta_id unique over the whole album: the first
    // group holds m1 to m12, the second m13 to m24, and the last ends at m432.
    int n = 1;
    for (std::size_t a = 0; a < YEARS.size(); ++a) {
        const std::string albumId = "a" + std::string(YEARS[a]);
        c.albums.push_back({{"_id", albumId}, {"album_name", YEARS[a]}, {"created_date_time", "2024-01-01T00:00:00Z"}});
        for (int k = 0; k < COLLECTIONS_PER_ALBUM; ++k) {
            // Other code takes the year from characters 1 to 4 of this id, so the single letter
            // and the four-digit year must stay in front.
            const std::string collectionId = albumId + "-c" + std::to_string(k + 1);
            c.collections.push_back({{"_id", collectionId},
                                     {"collection_name", std::string(COLLECTION_NAMES[k]) + " " + YEARS[a]},
                                     {"order_of_listing", k + 1},
                                     {"abs_collection_image_url", "{{server}}/images/collections/" + collectionId + ".png"},
                                     {"no_of_cards", GROUPS_PER_COLLECTION * CARDS_PER_GROUP},
                                     {"album_id", albumId},
                                     {"album_name", YEARS[a]}});
            for (int g = 0; g < GROUPS_PER_COLLECTION; ++g) {
                const std::string groupId = collectionId + "-g" + std::to_string(g + 1);
                // The last group of each collection starts locked and names the collection's first
                // group in unlck_grps.
                const bool locked = g == GROUPS_PER_COLLECTION - 1;
                ordered_json group = {{"_id", groupId},
                                      {"group_name", GROUP_NAMES[g]},
                                      {"collection_id", collectionId},
                                      {"abs_group_image_url", "{{server}}/images/groups/" + groupId + ".png"},
                                      {"group_cards_count", CARDS_PER_GROUP},
                                      {"ord", g + 1},
                                      {"unlck_grps", locked ? ordered_json::array({collectionId + "-g1"}) : ordered_json::array()},
                                      {"unlck_pct", locked ? 50 : 0},
                                      {"is_lcked", locked ? 1 : 0},
                                      {"user_group_count", 0},
                                      {"rules", ordered_json::array({{{"rule_id", groupId + "-r1"},
                                                                      {"rule_desc", "COMPLETE THE SET"},
                                                                      {"rule_desc2", "EARN 500 COINS"},
                                                                      {"rewards", {{{"value", 500}, {"type", "coins"}, {"count", 1}}}}}})}};
                c.groups.push_back(group);
                for (int i = 0; i < CARDS_PER_GROUP; ++i, ++n) {
                    c.cards.push_back(AlbumCard(n, collectionId, groupId, GROUP_NAMES[g]));
                    // Must be pushed together with the card, or the positions drift apart. Every
                    // fourth design from m3 on is missing, and multiples of 6 have two copies;
                    // those are even, so the two cases never meet. Each group therefore has 9 of
                    // its 12 designs owned.
                    c.owned.push_back(n % 4 == 3 ? 0 : (n % 6 == 0 ? 2 : 1));
                }
            }
        }
    }
    return c;
}

}  // namespace

const CollectionCatalogue& CollectionCatalogue::Instance() {
    // Built on the first call; C++ guarantees that concurrent first calls initialise a local
    // static once. Callers copy a record before adding fields to it.
    static const CollectionCatalogue catalogue = Build();
    return catalogue;
}

}  // namespace devserver
