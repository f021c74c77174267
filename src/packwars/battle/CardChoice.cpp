/*
 * Picks cards by summing two parameter values, for the side that opens a round and for the side
 * that answers. PickCard chooses a card with its two best parameters, PickCardFromCardParameter
 * answers on those, and GetBestCardFromPlacedCards chains both into one projected pairing. The
 * lists passed in supply only ids; the values come from the deal held by reference, which must
 * outlive this object.
 */
#include "src/packwars/battle/CardChoice.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {

namespace {

// The order pairs are ranked in before sorting, and that equal values keep.
constexpr std::array<ECardParameter, 5> RANK_ORDER = {ECardParameter::speed, ECardParameter::strength,
                                                      ECardParameter::hands, ECardParameter::power,
                                                      ECardParameter::skill};

// Speed 80, skill 90, power 70, hands 80 and strength 60 rank as skill 90, speed 80, hands 80,
// power 70, strength 60.
std::array<std::pair<ECardParameter, int>, 5> RankedValues(const Card& card) {
    std::array<std::pair<ECardParameter, int>, 5> pairs{};
    for (std::size_t i = 0; i < RANK_ORDER.size(); ++i) pairs[i] = {RANK_ORDER[i], ParameterValue(&card, RANK_ORDER[i])};
    // The sort must be stable: equal values then keep RANK_ORDER, so speed stays ahead of hands at
    // 80 each.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return pairs;
}

}  // namespace

const Card* CardChoice::GetCardFromId(const std::string& cardId) const {
    const auto found = std::find_if(_all.begin(), _all.end(), [&](const Card& c) { return c.card_id == cardId; });
    // The pointer leads into the deal itself, so it dangles once that vector reallocates or is
    // destroyed.
    return found == _all.end() ? nullptr : &*found;
}

std::optional<CardChoice::Opening> CardChoice::PickCard(const std::vector<Card>& cards) const {
    const Card* best = nullptr;
    long bestScore = 0;
    for (const Card& listed : cards) {
        const Card* card = GetCardFromId(listed.card_id);
        if (!card) continue;
        const auto ranked = RankedValues(*card);
        const long score = static_cast<long>(ranked[0].second) + ranked[1].second;
        // Strictly greater, so the earlier card keeps a tie; the null test lets the first known
        // card in whatever its score.
        if (!best || score > bestScore) {
            best = card;
            bestScore = score;
        }
    }
    if (!best) return std::nullopt;
    const auto ranked = RankedValues(*best);
    return Opening{best->card_id, ranked[0].first, ranked[1].first};
}

std::string CardChoice::PickCardFromCardParameter(const std::vector<Card>& cards, ECardParameter first,
                                                  ECardParameter second) const {
    std::string chosen;
    long bestScore = 0;
    bool any = false;
    for (const Card& listed : cards) {
        const Card* card = GetCardFromId(listed.card_id);
        // An id missing from the deal gives a null card, which scores 0 instead of being skipped,
        // so it can still be chosen when no other card scores above 0.
        const long score = static_cast<long>(ParameterValue(card, first)) + ParameterValue(card, second);
        if (!any || score > bestScore) {
            chosen = listed.card_id;
            bestScore = score;
            any = true;
        }
    }
    return chosen;
}

std::optional<BPlacedCards> CardChoice::GetBestCardFromPlacedCards(std::vector<Card>& ownCards,
                                                                   std::vector<Card>& otherCards) const {
    const auto opening = PickCard(ownCards);
    if (!opening) return std::nullopt;
    const std::string otherId = PickCardFromCardParameter(otherCards, opening->first, opening->second);
    const Card* own = GetCardFromId(opening->cardId);
    const Card* other = GetCardFromId(otherId);
    // Leaves before anything is removed, so both lists are unchanged when no pairing comes out.
    if (!own || !other) return std::nullopt;
    const int ownSum = ParameterValue(own, opening->first) + ParameterValue(own, opening->second);
    const int otherSum = ParameterValue(other, opening->first) + ParameterValue(other, opening->second);
    BPlacedCards entry;
    entry.uocid = own->card_id;
    entry.uoid = own->user_id;
    entry.utcid = other->card_id;
    entry.utid = other->user_id;
    entry.aone = ParameterBodyName(opening->first);
    entry.atwo = ParameterBodyName(opening->second);
    // Sums of 170 against 165 give the own user's id; 165 against 165 gives an empty wid, not the
    // "DRAW" used for a played round.
    entry.wid = ownSum > otherSum ? own->user_id : ownSum < otherSum ? other->user_id : std::string();
    // Taking both cards out lets a repeated call pair the next ones, until a side runs out.
    RemoveCardById(ownCards, entry.uocid);
    RemoveCardById(otherCards, entry.utcid);
    return entry;
}

bool RemoveCardById(std::vector<Card>& cards, const std::string& cardId) {
    const auto found = std::find_if(cards.begin(), cards.end(), [&](const Card& c) { return c.card_id == cardId; });
    if (found == cards.end()) return false;
    cards.erase(found);
    return true;
}

}  // namespace game
