/*
 * Keeps one list of sound effects from which the enum, the name table, the clip fields and the
 * table of pointers to those fields are made. Each use passes its own macro as X, which the list
 * applies to every pair: X(button_tap, 3) becomes the enumerator button_tap = 3, the name
 * "button_tap" and a Clip field called button_tap. The name also picks the sound file, so renaming
 * an entry changes which file is looked for. The value is the index into both tables, so the
 * entries have to stay in order without gaps.
 */
#pragma once

#include <string_view>

namespace game {

// The effects of the app's sound catalogue, each with its value. The list names both the
// enumerators and the clip fields of PlaySoundManager.
#define HUDDLE_SOUND_EFFECTS(X)               \
    X(generic_tap, 0)                         \
    X(store_card_flip, 1)                     \
    X(level_Up, 2)                            \
    X(button_tap, 3)                          \
    X(tab_tap, 4)                             \
    X(trade_card_select, 5)                   \
    X(home_launch, 6)                         \
    X(swipe_cards_album, 7)                   \
    X(generic_popup, 8)                       \
    X(pack_Purchase, 9)                       \
    X(coins_Purchase, 10)                     \
    X(claim_Coins, 11)                        \
    X(screen_Transition, 12)                  \
    X(box_Opening, 13)                        \
    X(trade_card_deSelect, 14)                \
    X(generic_swipe, 15)                      \
    X(comboClip, 16)                          \
    X(vip_Transition, 17)                     \
    X(pack_opening_slash, 18)                 \
    X(module_unlock, 19)                      \
    X(achievementUnlocked, 20)                \
    X(activity_rewards_tab, 21)               \
    X(bottom_modules_tap, 22)                 \
    X(deal_banner_tap, 23)                    \
    X(daily_streak_reward_popup, 24)          \
    X(activity_module_tap, 25)                \
    X(collection_year_swipe, 26)              \
    X(collection_subcollection_swipe, 27)     \
    X(collection_select, 28)                  \
    X(collection_filter, 29)                  \
    X(collection_view_card, 30)               \
    X(notification_drawer_open_close, 31)     \
    X(packbattle_intro, 32)                   \
    X(collection_minimise_card, 33)           \
    X(collection_wishlist, 34)                \
    X(cardhunter_tap_tower, 35)               \
    X(mysterybox_box_appear, 36)              \
    X(mysterybox_box_disappear, 37)           \
    X(mysterybox_box_zoomin, 38)              \
    X(mysterybox_fumble, 39)                  \
    X(mysterybox_ball_move, 40)               \
    X(mysterybox_golden_ball, 41)             \
    X(mysterybox_jackpot_yard, 42)            \
    X(mysterybox_safe_yard, 43)               \
    X(mysterybox_reward_reveal, 44)           \
    X(mysterybox_tap_box, 45)                 \
    X(mysterybox_final_rewards_popup, 46)     \
    X(coins_deduct, 47)                       \
    X(mysterybox_levels_side_animation, 48)   \
    X(mysterybox_ItsAFumble, 49)              \
    X(mysterybox_ItsABigWin, 50)              \
    X(mysterybox_ItsATouchdown, 51)           \
    X(mysterybox_big_win_crowd, 52)           \
    X(packOpening_Regular_Card_Reveal, 53)    \
    X(packOpening_Limited_Card_Reveal, 54)    \
    X(packOpening_cards_comeout, 55)          \
    X(packOpening_InsertAndLimitedText, 56)   \
    X(spinWheelRewardSelected, 57)            \
    X(MiniGames_GridMiss, 58)                 \
    X(MiniGames_GridHit, 59)                  \
    X(MiniGames_BallKick, 60)                 \
    X(MiniGames_UiCross, 61)                  \
    X(MiniGames_UiTick, 62)                   \
    X(MiniGames_GridHighlight, 63)            \
    X(MiniGames_Streak3, 64)                  \
    X(MiniGames_Streak5, 65)                  \
    X(MiniGames_Streak10, 66)                 \
    X(MiniGames_ButtonClick, 67)              \
    X(MiniGames_OnStreak, 68)

// The values are written out, yet each has to equal its position in the list, which a
// static_assert beside the name table checks. An entry put in the middle means renumbering all
// that follow; one added at the end, with 69 as its value, leaves the present values as they are.
enum class ESoundEffect {
#define HUDDLE_SOUND_EFFECT_ENUMERATOR(name, value) name = value,
    HUDDLE_SOUND_EFFECTS(HUDDLE_SOUND_EFFECT_ENUMERATOR)
#undef HUDDLE_SOUND_EFFECT_ENUMERATOR
};

// The last value plus one: 0 to 68 makes 69. It is kept by hand and has to go up with each new
// entry, or the build stops at the size check. The loading loop and the range checks use it as
// their upper bound.
constexpr int SOUND_EFFECT_COUNT = 69;

// The effect's name, which is also its clip's file name; "" for a value outside the list.
std::string_view SoundEffectName(ESoundEffect effect);

}  // namespace game
