#pragma once

namespace game {

class FeatureRegistry;

// What social offers the other features: the chat sessions and the count of unread
// notifications (the push service offers itself while it is enabled).
void OfferSocial(FeatureRegistry& registry);
// Once, when the first scene makes the hub: the push service's object.
void CreateSocialHubObjects();
// Social's long-lived parts at the hub's start: the forum channel names, the pop-ups.
void AttachSocialToHub();

}  // namespace game
