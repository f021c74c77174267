#pragma once

namespace devserver {

class DevServer;

// Quests and achievements with tiers, one set per account, remembering what was claimed.
void InstallQuestEndpoints(DevServer& server);

}  // namespace devserver
