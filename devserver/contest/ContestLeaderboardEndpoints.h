#pragma once

namespace devserver {

class DevServer;

// The contests' leaderboards by rank range (the asking user's rows apart), a ranked team's
// card-by-card points and what a team won.
void InstallContestLeaderboardEndpoints(DevServer& server);

}  // namespace devserver
