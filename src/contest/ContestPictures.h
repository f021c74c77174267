#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <functional>
#include <string>

// The pictures the contest rows show: team logos from the teams archive and avatars from their
// URLs. Each arrives later; still (may be empty) says whether the row shows the same thing by
// then, so a reused row keeps its own picture.
namespace game::ContestPictures {

using Still = std::function<bool()>;

// The team's logo into image, shown when one exists; the image stays hidden until then.
void ShowTeamLogo(engine::Ref<engine::Image> image, const std::string& teamId, Still still = {});
// The avatar at URL into an avatar slot (MakeAvatarSlot); the slot shows the person glyph until
// it comes, and keeps it without one.
void ShowAvatar(engine::Ref<engine::Image> image, const std::string& URL, Still still = {});

}  // namespace game::ContestPictures
