/*
 * Hands out the current world's CardMarks from a per-world store.
 */
#include "src/core/services/CardMarks.h"

#include "engine/ui/PerWorld.h"

namespace game {

namespace {
// Built on first use, so static initialisation order does not matter.
engine::detail::PerWorld<CardMarks>& AllMarks() {
    static engine::detail::PerWorld<CardMarks> all;
    return all;
}
}  // namespace

CardMarks::CardMarks(engine::World&) {}

CardMarks& CardMarks::Current() { return AllMarks().Get(); }

}  // namespace game
