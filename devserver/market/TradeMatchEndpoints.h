#pragma once

namespace devserver {

class DevServer;

// The trade-match search: the users who own a catalogue card, ten a page.
void InstallTradeMatchEndpoints(DevServer& server);

}  // namespace devserver
