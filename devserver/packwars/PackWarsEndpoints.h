#pragma once

namespace devserver {

class DevServer;

// Pack battles: create one (against the bot or another user), deal five catalogue cards to
// each side, and keep the rounds posted.
void InstallPackWarsEndpoints(DevServer& server);

}  // namespace devserver
