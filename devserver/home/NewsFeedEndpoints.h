#pragma once

namespace devserver {

class DevServer;

// The news feed (RSS 2.0 at "/feed/", four pages of articles, the last one short, and a
// search by "?s=").
void InstallNewsFeedEndpoints(DevServer& server);

}  // namespace devserver
