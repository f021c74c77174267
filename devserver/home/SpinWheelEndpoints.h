#pragma once

namespace devserver {

class DevServer;

// The spin wheel with state per account: both wheels (seeded from the sample reply), the spins
// held and the clock of the next free spins; a claim grants the landed segment and puts a new
// one in its place, a purchase trades coins for spins. Requests without a session get the
// sample replies as they stand.
void InstallSpinWheelEndpoints(DevServer& server);

}  // namespace devserver
