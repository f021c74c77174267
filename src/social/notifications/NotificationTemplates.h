#pragma once

namespace game {

// The notification list and its row.
void RegisterNotificationTemplates();

}  // namespace game
