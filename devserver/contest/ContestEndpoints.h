#pragma once

namespace devserver {

class DevServer;

// Contest seasons and contests (free, limited, paid, VIP), the user's eligible cards by position
// a page at a time, reservation and coin payment with state, team creation and update.
void InstallContestEndpoints(DevServer& server);

}  // namespace devserver
