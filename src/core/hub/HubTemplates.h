#pragma once

namespace game {

class GameManager;

// Registers the templates the hub's services show: the spinner, the registration prompt and
// the store, coins, VIP and covers pop-ups.
void RegisterHubTemplates();

// The first scene's hub: the object "GameManager" with its configured values, and the push
// component's object "NotificationManager". Both are kept across scene loads. Registers the
// hub's templates when they are not yet.
GameManager& CreateHub();

}  // namespace game
