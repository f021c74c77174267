#pragma once

namespace game {

// Every template of the social feature: the social screen, the chats, the flag sheets and the
// notification list.
void RegisterSocialTemplates();

}  // namespace game
