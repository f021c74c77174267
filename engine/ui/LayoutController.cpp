/*
 * Keeps a controller registered for the layout pass from its enabling to its disabling.
 */
#include "engine/ui/LayoutController.h"

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutController::OnEnable() { LayoutRebuilder::Register(*this); }
void LayoutController::OnDisable() { LayoutRebuilder::Unregister(*this); }

}  // namespace engine
