/*
 * Marks raycast data dirty when a mask is switched on or off.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/UiVersion.h"

namespace engine {

void Mask::OnEnable() { detail::MarkRaycastDirty(); }
void Mask::OnDisable() { detail::MarkRaycastDirty(); }

}  // namespace engine
