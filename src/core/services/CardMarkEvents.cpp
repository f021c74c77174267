/*
 * Finds the current world's card-mark events, which screens raise and listen to directly.
 */
#include "src/core/services/CardMarkEvents.h"

#include "engine/ui/PerWorld.h"

namespace game {

CardMarkEvents::CardMarkEvents(engine::World&) {}

CardMarkEvents& CardMarkEvents::Current() { return engine::detail::CurrentOf<CardMarkEvents>(); }

}  // namespace game
