/*
 * Turns an effect's value into its name through a table made from the shared list, whose order is
 * checked when compiling.
 */
#include "src/platform/ESoundEffect.h"

#include <array>

namespace game {

namespace {

struct Entry {
    std::string_view name;
    int value;
};

constexpr std::array EFFECTS = {
#define HUDDLE_SOUND_EFFECT_ENTRY(name, value) Entry{#name, value},
    HUDDLE_SOUND_EFFECTS(HUDDLE_SOUND_EFFECT_ENTRY)
#undef HUDDLE_SOUND_EFFECT_ENTRY
};

// SoundEffectName uses the value as an index, so a gap or swap in the list would give wrong names.
constexpr bool ValuesRunInOrder() {
    for (int i = 0; i < static_cast<int>(EFFECTS.size()); ++i)
        if (EFFECTS[static_cast<std::size_t>(i)].value != i) return false;
    return true;
}
static_assert(EFFECTS.size() == SOUND_EFFECT_COUNT);
static_assert(ValuesRunInOrder(), "the values run 0, 1, 2, ... in list order");

}  // namespace

std::string_view SoundEffectName(ESoundEffect effect) {
    const int value = static_cast<int>(effect);
    if (value < 0 || value >= SOUND_EFFECT_COUNT) return {};
    return EFFECTS[static_cast<std::size_t>(value)].name;
}

}  // namespace game
