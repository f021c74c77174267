/*
 * Rebuilds a battle's round log from the server's record as one player saw it, and words the
 * outcome. RoundsFromRecord passes each entry to WarDetails::RoundStatus in record order, and
 * Title compares the won and lost counts of such a log.
 */
#include "src/packwars/summary/BattleSummaryRules.h"

namespace game::battlesummary {

WarDetails RoundsFromRecord(const BattleInfo& battle, const std::string& userId) {
    WarDetails rounds;
    for (const CardsDistributed& entry : battle.cards_distributed) {
        // This only picks the side. An empty userId, or one that differs from wid, takes the l_
        // fields as the user's.
        const bool userWon = !userId.empty() && entry.wid == userId;
        Card player, opponent;
        player.thumb_image_url = userWon ? entry.w_cim : entry.l_cim;
        opponent.thumb_image_url = userWon ? entry.l_cim : entry.w_cim;
        player.card_id = userWon ? entry.w_cid : entry.l_cid;
        opponent.card_id = userWon ? entry.l_cid : entry.w_cid;
        const int mine1 = userWon ? entry.w_aone_v : entry.l_aone_v;
        const int mine2 = userWon ? entry.w_atwo_v : entry.l_atwo_v;
        const int theirs1 = userWon ? entry.l_aone_v : entry.w_aone_v;
        const int theirs2 = userWon ? entry.l_atwo_v : entry.w_atwo_v;
        // Widened: two 32-bit values from the server may not fit their sum.
        const long long mine = static_cast<long long>(mine1) + mine2;
        const long long theirs = static_cast<long long>(theirs1) + theirs2;
        // With 70 + 15 against 60 + 25, both sums are 85 and the round is a Draw, even when wid
        // names the user.
        const EBattleStatus status = mine == theirs ? EBattleStatus::Draw : mine > theirs ? EBattleStatus::Won : EBattleStatus::Loss;
        // A parameter that does not parse becomes none, and the round is still logged.
        rounds.RoundStatus(player, opponent, ParseParameter(entry.aone).value_or(ECardParameter::none),
                           ParseParameter(entry.atwo).value_or(ECardParameter::none), mine1, mine2, theirs1, theirs2, status);
    }
    return rounds;
}

std::string Title(const WarDetails& rounds) {
    if (rounds.winRounds > rounds.lostRounds) return "BATTLE SUMMARY - YOU WON";
    if (rounds.lostRounds > rounds.winRounds) return "BATTLE SUMMARY - YOU LOST";
    return "BATTLE SUMMARY - GAME DRAWN";
}

std::string RoundsText(int count) { return std::to_string(count) + (count == 1 ? " ROUND" : " ROUNDS"); }

}  // namespace game::battlesummary
