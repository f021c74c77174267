#pragma once

#include "src/home/Achievement.h"
#include "src/model/Card.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class RemoteImageBehaviour;

// One achievement on the profile: its name, the tier the user works on and the progress.
class ProfileAchievementRow : public engine::Behaviour {
public:
    void Load(const Achievement& achievement);
    // The tier shown: the first ready to claim, else the first not claimed, else the last.
    static const AchievementTier* CurrentTier(const Achievement& achievement);
    static bool HasClaimableTier(const Achievement& achievement);

    engine::Ref<engine::Text> nameText;  // set by the template
    engine::Ref<engine::Text> tierText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::GameObject> claimable;
};

// One showcase card on the profile: its picture and name.
class ProfileShowcaseRow : public engine::Behaviour {
public:
    void Load(const Card& card);

    engine::Ref<engine::Text> nameText;  // set by the template
    engine::Ref<RemoteImageBehaviour> picture;
};

// Registers the profile's rows and overlays: achievement and showcase rows, the team list
// with its rows, and the nick-name panel.
void RegisterProfileOverlayTemplates();

}  // namespace game
