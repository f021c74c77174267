#pragma once

namespace devserver {

class DevServer;

// The mystery-box yard game with state per account: the next free game, the dealt drive (a
// fixed deal, so that a scripted drive knows where the fumbles lie), paid entries and continues
// taken from the coins, the goal-line baskets and a claim that pays out coins and deals packs.
void InstallMysteryBoxEndpoints(DevServer& server);

}  // namespace devserver
