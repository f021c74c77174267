/*
 * Keeps one FeatureSeams per world in a function-local static, which is built when Current() is
 * first called.
 */
#include "src/core/seams/FeatureSeams.h"

#include "engine/ui/PerWorld.h"

namespace game {

namespace {
engine::detail::PerWorld<FeatureSeams>& All() {
    static engine::detail::PerWorld<FeatureSeams> all;
    return all;
}
}  // namespace

FeatureSeams::FeatureSeams(engine::World&) {}

FeatureSeams& FeatureSeams::Current() { return All().Get(); }

}  // namespace game
