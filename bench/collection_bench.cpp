/*
 * Times the reading of large JSON replies into records. The replies are generated as text before
 * the timed loops, so the figures cover parsing, and for the collection tree sorting too, but not
 * the making of the data. Field values derive from the row number, mostly through remainders, so
 * repeated runs read identical text. The two card benchmarks use the same text with different
 * parsers, which makes their throughputs directly comparable.
 */
#include "src/base/JsonRecord.h"
#include "src/model/AlbumOrders.h"
#include "src/model/Card.h"
#include "src/model/NewCollection.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using game::detail::Json;

// One card row as the card lists send it, every field filled.
Json CardRow(int n) {
    game::Card card;
    card.id = card._id = "65f0c0ffee" + std::to_string(n);
    card.card_id = "copy-" + std::to_string(n);
    card.image_url = "https://cdn.example.test/cards/full/" + std::to_string(n) + ".png";
    card.thumb_image_url = "https://cdn.example.test/cards/thumb/" + std::to_string(n) + ".png";
    // Remainders make rows share groups and collections: row 85 falls in group g5 and collection
    // c4.
    card.group_id = "g" + std::to_string(n % 40);
    card.collection_id = "c" + std::to_string(n % 9);
    card.group_name = "Special Teams";
    // Rows divisible by 5 get the limit 250 and, further down, the type "Gold"; the rest are base
    // cards. Keep the two conditions in step.
    card.card_limit = n % 5 ? "99999" : "250";
    card.player_global_id = 5000 + n;
    card.card_meta_id = "m" + std::to_string(n);
    card.player_position = "WR/RS";
    card.card_name = "Sam Reed #" + std::to_string(n);
    card.card_desc = "A receiver with the safest hands of the league";
    card.multiplier = 2;
    card.team_id = n % 32;
    card.speed = card.skill = card.power = card.hands = card.strength = 700 + n % 300;
    card.card_serial_number = n;
    card.power_rank = n % 200;
    card.team_name = "New England Minutemen";
    card.card_count = 1 + n % 3;
    card.haveIt = true;
    card.added_on = 1700000000000 + n;
    card.created_date_time = card.updated_date_time = "2024-09-10T12:00:00.000Z";
    card.locked_under = "none";
    card.card_type = n % 5 ? "base" : "Gold";
    card.player_first_name = "Sam";
    card.player_last_name = "Reed";
    card.user_id = "u-42";
    card.video_url = "https://cdn.example.test/cards/video/" + std::to_string(n) + ".mp4";
    card.card_ids = {"copy-a" + std::to_string(n), "copy-b" + std::to_string(n)};
    Json json;
    // The record's own to_json writes the row, so the keys are not spelled out a second time here.
    to_json(json, card);
    return json;
}

// Adds rows until their sizes reach the wanted number of bytes. The last row may overshoot, so the
// text is longer than asked by at most about one row and the envelope; 0 gives an empty data
// array.
std::string CardListReply(std::size_t bytes) {
    Json reply = {{"status", 200}, {"message", "OK"}, {"timestamp", "1700000000"}, {"data", Json::array()}};
    std::size_t size = 0;
    for (int n = 0; size < bytes; ++n) {
        Json row = CardRow(n);
        // The extra 1 counts the comma between rows. The size is taken before the row is moved
        // into the reply.
        size += row.dump().size() + 1;
        reply["data"].push_back(std::move(row));
    }
    return reply.dump();
}

// Puts 20 groups in a collection: 2000 groups make collections c0 to c99, and g45 belongs to c2.
// Pass a multiple of 20, since the division rounds down: with 30 groups, g20 to g29 would name c1
// while only c0 is listed.
std::string AllCollectionsReply(int groups) {
    Json collections = Json::array();
    for (int c = 0; c < groups / 20; ++c) {
        collections.push_back({{"_id", "c" + std::to_string(c)}, {"collection_name", "Collection " + std::to_string(c)},
                               {"order_of_listing", c % 7}, {"abs_collection_image_url", "https://cdn.example.test/c.png"},
                               {"no_of_cards", 240}, {"album_id", "a" + std::to_string(c % 3)}, {"album_name", "2024"}});
    }
    Json list = Json::array();
    for (int g = 0; g < groups; ++g) {
        // Names repeat after 97 groups and ord after 5, so g0 and g485 have equal values for both
        // and differ by id.
        list.push_back({{"_id", "g" + std::to_string(g)}, {"group_name", "Group " + std::to_string(g % 97)},
                        {"collection_id", "c" + std::to_string(g / 20)}, {"abs_group_image_url", "https://cdn.example.test/g.png"},
                        {"group_cards_count", 12}, {"ord", g % 5}, {"unlck_grps", {"g1", "g2"}}, {"unlck_pct", 50},
                        {"is_lcked", g % 4 == 0 ? 1 : 0}, {"user_group_count", 0},
                        {"rules", {{{"rule_id", "r" + std::to_string(g)}, {"rule_desc", "COMPLETE THE SET"},
                                    {"rewards", {{{"value", 500}, {"type", "coins"}, {"count", 1}}}},
                                    {"is_expires", 1}, {"expires_at", 1800000000}}}}});
    }
    Json reply = {{"status", 200}, {"message", "OK"}, {"timestamp", 1700000000}, {"ts", 1},
                  {"data", {{"collections", collections}, {"groups", list}}}};
    return reply.dump();
}

// A 5 MB card-list reply into Card records, end to end from its text, as the card lists read
// it (at least 150 MB/s is asked).
void BM_ParseCardListReply(benchmark::State& state) {
    const std::string text = CardListReply(5 * 1024 * 1024);
    for (auto _ : state) {
        auto reply = game::ParseUserCardResponse(text);
        if (!reply) state.SkipWithError("the reply did not parse");
        benchmark::DoNotOptimize(reply);
    }
    // Iterations times text length lets the library report bytes per second, the figure to hold
    // against the wanted rate.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseCardListReply)->Unit(benchmark::kMillisecond);

// The same through the JSON tree, the way every other reply is read: the measure to beat.
void BM_ParseCardListReplyThroughTheTree(benchmark::State& state) {
    const std::string text = CardListReply(5 * 1024 * 1024);
    for (auto _ : state) {
        auto reply = game::TryParseRecord<game::UserCardResponse>(text);
        if (!reply) state.SkipWithError("the reply did not parse");
        benchmark::DoNotOptimize(reply);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseCardListReplyThroughTheTree)->Unit(benchmark::kMillisecond);

// The all-collections reply of 2,000 groups, parsed and put in the album's orders.
void BM_BuildCollectionTree(benchmark::State& state) {
    const std::string text = AllCollectionsReply(2000);
    for (auto _ : state) {
        auto reply = game::TryParseRecord<game::NewCollectionResponse>(text);
        if (!reply) {
            state.SkipWithError("the reply did not parse");
            // SkipWithError only marks the run as failed; without the break the lines below would
            // dereference an empty reply.
            break;
        }
        // Parsing anew in each iteration gives the sorts the reply's own order, not a list sorted
        // the time before.
        game::AlbumOrders::SortCollections(reply->data.collections);
        game::AlbumOrders::SortGroups(reply->data.groups);
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(BM_BuildCollectionTree)->Unit(benchmark::kMillisecond);

}  // namespace
