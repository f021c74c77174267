/*
 * Picks the icon glyph for a reward kind with a plain switch; two kinds share the lock, and kinds
 * not listed fall back to the gift.
 */
#include "src/minigames/MiniGameRewardGlyph.h"

#include "src/ui/Icons.h"

namespace game {

const char* MiniGameRewardGlyph(CommonRewardType kind) {
    switch (kind) {
        case CommonRewardType::Coins: return icon::Coins;
        case CommonRewardType::Pack: return icon::Cards;
        case CommonRewardType::VIP: return icon::Star;
        case CommonRewardType::Sleeves:
        case CommonRewardType::HardCovers: return icon::Lock;
        case CommonRewardType::Fumble: return "\xee\x80\x80";  // error
        default: return icon::Gift;
    }
}

}  // namespace game
