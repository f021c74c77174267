/*
 * Checks that a list of ten thousand cards stays cheap in memory and in live tiles. The first test
 * adds up the estimated bytes of sample rows and holds the sum under a limit. The second scrolls
 * the All tab frame by frame, keeps the highest number of active tiles seen, and then checks that
 * the tiles on show belong to the rows scrolled to.
 */
#include "collection/CardListFixture.h"

#include "src/collection/cards/SmallCardCell.h"
#include "src/collection/lists/SmallCardView.h"

#include "engine/ui/Toggle.h"

#include <chrono>
#include <cstdio>

namespace game::testing {
namespace {

// Heap bytes a text holds beyond the record itself (none while it fits in place).
std::size_t Heap(const std::string& text) { return text.capacity() > 15 ? text.capacity() + 1 : 0; }

// Estimates the full cost of one card. sizeof already covers the string and vector objects inside
// the record, so only what they hold outside it is added: a text of capacity 15 adds 0, one of
// capacity 30 adds 31. A text member added to Card must be listed here too, or its heap bytes go
// uncounted.
std::size_t Bytes(const Card& card) {
    std::size_t bytes = sizeof(Card);
    for (const std::string* text : {&card.id, &card._id, &card.card_id, &card.image_url, &card.thumb_image_url,
                                    &card.group_id, &card.collection_id, &card.group_name, &card.card_limit,
                                    &card.card_meta_id, &card.player_position, &card.card_name, &card.card_desc,
                                    &card.team_name, &card.created_date_time, &card.locked_under, &card.card_type,
                                    &card.player_first_name, &card.player_last_name, &card.user_id, &card.video_url,
                                    &card.updated_date_time})
        bytes += Heap(*text);
    bytes += Heap(card.CardId());  // the record caches its id once asked
    for (const auto* list : {&card.card_ids, &card.keep_safe_card_ids}) {
        // Capacity is used and not size, because reserved slots take memory even while empty.
        bytes += list->capacity() * sizeof(std::string);
        for (const std::string& text : *list) bytes += Heap(text);
    }
    return bytes;
}

// Builds a row with texts of lifelike length, most too long to fit in place, so that the estimate
// includes their heap blocks.
Card SampleRow(int i) {
    Card card;
    // Adding 100000 keeps the number at six digits for all ten thousand rows: row 7 ends in 100007
    // and row 9999 in 109999. Each id is thus unique and 26 characters long.
    card.card_meta_id = "6512f0c2a8b4e1d2c3f4" + std::to_string(100000 + i);
    card.card_id = card.card_meta_id + "-copy1";
    card.image_url = "https://cdn.example.com/cards/2024/rookies/quarterbacks/" + std::to_string(i) + ".png?w=600&h=840";
    card.thumb_image_url = "https://cdn.example.com/cards/2024/rookies/quarterbacks/" + std::to_string(i) + ".png?w=200&h=280";
    card.group_id = "6512f0c2a8b4e1d2c3f4a5b6";
    card.collection_id = "6512f0c2a8b4e1d2c3f4a5b7";
    card.group_name = "QUARTERBACKS";
    card.card_name = "JORDAN REED #" + std::to_string(i);
    card.team_name = "NEW ENGLAND MINUTEMEN";
    card.created_date_time = "2024-09-10T12:00:00.000Z";
    card.player_first_name = "Jordan";
    card.player_last_name = "Reed";
    card.card_type = "base";
    card.card_limit = "99999";
    card.card_ids = {card.card_id};
    return card;
}

using CardListScaleTest = CardListTest;

TEST_F(CardListScaleTest, TenThousandRowsTakeUnderTwentyMegabytes) {
    std::vector<Card> rows;
    rows.reserve(10000);
    std::size_t bytes = 0;
    for (int i = 0; i < 10000; ++i) {
        rows.push_back(SampleRow(i));
        // Measures the card as it lies in the vector, after the move, and not the temporary it
        // came from.
        bytes += Bytes(rows.back());
    }
    // The limit is 20971520 bytes, which leaves about 2097 bytes for each of the 10000 rows.
    EXPECT_LT(bytes, 20u * 1024 * 1024);
    std::printf("10000 rows: %.1f MB\n", static_cast<double>(bytes) / (1024 * 1024));
}

TEST_F(CardListScaleTest, OnlyTheRowsInViewHoldTilesWhileTheAllTabOfTenThousandScrolls) {
    CardViewPanel& panel = OpenPanel(0, 10000);
    panel.allTabs[CardPanelPaging::ALL]->SetIsOn(true);
    Frames(2);
    GridExample& grid = *panel.allCardsTableViewPanel->tableView;
    ASSERT_EQ(grid.GetItemsCount(), 10000);
    // Counts only active children that carry a SmallCardCell, so hidden tiles and other objects in
    // the content do not add to the number.
    auto liveTiles = [&] {
        int live = 0;
        for (const auto& child : grid.scrollRect->content->gameObject().children())
            live += child->activeSelf() && child->GetComponent<SmallCardCell>() ? 1 : 0;
        return live;
    };
    // Starts from the count before scrolling, so the first view is held to the same limit as the
    // later ones.
    int most = liveTiles();
    const auto start = std::chrono::steady_clock::now();
    constexpr int FRAMES = 300;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // Moves 97 units a frame, so the last frame, 299, stands at 29003.
        grid.scrollRect->content->SetAnchoredPosition({0, static_cast<float>(frame) * 97.0f});
        Frames(1);
        most = std::max(most, liveTiles());
    }
    const double perFrame =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / FRAMES;
    // The time is only printed, since it depends on the machine and the build; it includes the
    // counting of tiles as well as the frames.
    std::printf("scrolling 10000 rows: %.3f ms a frame (this build)\n", perFrame);
    EXPECT_GT(most, 0);
    // The tiles in view now are those of rows far down the list (about row 67 of 29000 / 430).
    int lowest = 10000;
    for (const auto& child : grid.scrollRect->content->gameObject().children())
        if (auto* tile = child->GetComponent<SmallCardCell>(); tile && child->activeSelf()) lowest = std::min(lowest, tile->index);
    // Row 67 with three tiles a row begins at index 201, inside the range of 180 to 219. Starting
    // lowest at 10000 makes the upper check fail if no tile is active.
    EXPECT_GE(lowest, 180);
    EXPECT_LT(lowest, 220);
    EXPECT_LE(most, 3 * 6);  // three tiles a row, at most the rows of the viewport and one more
}

}  // namespace
}  // namespace game::testing
