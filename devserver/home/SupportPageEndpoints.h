#pragma once

namespace devserver {

class DevServer;

// The FAQ and privacy-policy pages that the settings show in the app, as small HTML pages.
void InstallSupportPageEndpoints(DevServer& server);

}  // namespace devserver
