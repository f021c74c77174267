#pragma once

namespace game {

// What each feature offers the others, registered in every world's feature registry, and the
// hub's start-up of the features. Safe to repeat.
void RegisterFeaturesWithHub();
// The features' pop-up templates the hub opens from its first frame on.
void RegisterFeatureHubTemplates();

}  // namespace game
