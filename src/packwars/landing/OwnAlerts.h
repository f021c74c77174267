#pragma once

#include "src/core/navigation/AlertModel.h"

namespace game::packwars_alerts {

// Queues a dialog of pack wars and remembers it as pack wars' own until a button closes it.
void Open(AlertModel model);
// The dialog on screen, when it is one of pack wars' own, is closed with its left button.
// Another screen's dialog stays. True when one was closed.
bool CloseStray();

}  // namespace game::packwars_alerts
