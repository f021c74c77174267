#pragma once

namespace devserver {

class DevServer;

// The card lists that page: the missing cards of a sub-collection by time-stamp cursor, and the
// vault's cards by 0-based page with a search keyword. Installed before the collection
// endpoints, whose unpaged forms of the same routes they replace.
void InstallCardListEndpoints(DevServer& server);

}  // namespace devserver
