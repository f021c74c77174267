#pragma once

namespace game {

class GameManager;

// Registers the templates the hub's own services show: the spinner and the registration prompt.
// The features' pop-ups the hub opens are registered by the root beside it.
void RegisterHubTemplates();

// The first scene's hub: the object "GameManager" with its configured values, and the push
// component's object "NotificationManager". Both are kept across scene loads. Registers the
// hub's templates when they are not yet.
GameManager& CreateHub();

}  // namespace game
