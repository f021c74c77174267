#pragma once

namespace devserver {

class DevServer;

// Log-in (guest, e-mail and password, social id) issuing bearer tokens, registration (a guest
// who signs up keeps what it had), the password and the own record with its details form.
void InstallAccountEndpoints(DevServer& server);

}  // namespace devserver
