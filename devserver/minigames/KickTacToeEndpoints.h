#pragma once

namespace devserver {

class DevServer;

// Kick-tac-toe with state per account: the free game every hour, paid games of ten kicks
// for coins, a reward for each goal (coins, a pack or VIP hours, by kick number) and a claim
// that pays the coins, deals the packs' cards and opens the next game.
void InstallKickTacToeEndpoints(DevServer& server);

}  // namespace devserver
