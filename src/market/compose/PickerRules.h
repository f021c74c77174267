#pragma once

#include "src/model/Card.h"

#include <string>
#include <vector>

namespace game::compose {

constexpr int PAGE_CARDS = 60;
constexpr double SEARCH_DELAY = 0.75;

enum class SearchStep { Nothing, Now, Delayed };

// Empty or exactly 3 characters search at once, more after a pause, 1 or 2 nothing; leading
// blanks do not count.
SearchStep SearchStepFor(const std::string& value);
std::string TrimLeading(const std::string& value);

// Binding tile index of count rows asks for the next page.
bool ShouldPage(int index, int count, float velocity);

// A drag ending dx, dy from its start flips the tiles: near horizontal and longer than 100.
bool IsFlipSwipe(float dx, float dy);

// The copies of one catalogue card collapse into one row (the first copy stands for it) with
// card_count copies and, above one, sameCards listing them. Row order follows first copies.
std::vector<Card> GroupCopies(const std::vector<Card>& cards);

// The tile index the tutorial highlights among visible tiles: the first of the last row of 3.
int TutorialTileIndex(int visible);

}  // namespace game::compose
