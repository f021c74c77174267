#pragma once

namespace devserver {

class DevServer;

// The VIP tab's dynamic-pack purchase: its flat body, sold for coins like any catalogue pack.
void InstallVIPPurchaseEndpoints(DevServer& server);

}  // namespace devserver
