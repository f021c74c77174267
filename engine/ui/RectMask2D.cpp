/*
 * Turning the mask on or off marks the pointer hit-test data stale.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/UiVersion.h"

namespace engine {

void RectMask2D::OnEnable() { detail::MarkRaycastDirty(); }
void RectMask2D::OnDisable() { detail::MarkRaycastDirty(); }

}  // namespace engine
