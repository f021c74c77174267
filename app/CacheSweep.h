#pragma once

#include <string>

namespace app {

// Removes, under the temporary-cache folder, the empty files a killed run leaves: a download's
// temporary that never got its bytes, and a picture of 0 bytes (which no image is, and which a
// downloader would take as already fetched). Symbolic links are neither followed nor removed.
// Returns how many files went.
int RemoveBrokenCacheFiles(const std::string& folder);

}  // namespace app
