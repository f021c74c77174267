#pragma once

namespace devserver {

class DevServer;

// The home screen's endpoints: the module list (seeding the user's claimed modules), the
// first-unlock update that records a claimed module, and the promotion banners.
void InstallHomeEndpoints(DevServer& server);

}  // namespace devserver
