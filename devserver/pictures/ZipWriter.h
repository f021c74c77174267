#pragma once

#include <string>
#include <utility>
#include <vector>

namespace devserver {

// A zip archive (deflated) of the files, each a name and its bytes; empty when libarchive fails.
std::string ZipArchive(const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace devserver
