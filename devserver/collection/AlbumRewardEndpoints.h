#pragma once

namespace devserver {

class DevServer;

// The group counters with the completion rewards they make claimable, and the claim, which the
// state remembers: the first group of each collection has its reward ready to claim once.
// Installed before the collection endpoints, whose counters these replace.
void InstallAlbumRewardEndpoints(DevServer& server);

}  // namespace devserver
