#include "src/core/services/CardMarkEvents.h"

#include "engine/ui/PerWorld.h"

namespace game {

namespace {
engine::detail::PerWorld<CardMarkEvents>& AllMarks() {
    static engine::detail::PerWorld<CardMarkEvents> all;
    return all;
}
}  // namespace

CardMarkEvents::CardMarkEvents(engine::World&) {}

CardMarkEvents& CardMarkEvents::Current() { return AllMarks().Get(); }

}  // namespace game
