#pragma once

#include "devserver/http/DevReply.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

// The replies kept as files in the data folder, read afresh on every request so that files
// dropped in while the server runs are answered at once. The layout is in data/README.md:
// routes/<METHOD>/<path>.json for replies, files/<path> for files served as they are.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root) : _root(std::move(root)) {}

    // The reply of the route file for this method and these decoded path segments, if any.
    std::optional<DevReply> FindRoute(const std::string& method, const std::vector<std::string>& segments) const;
    // The file below files/ at these decoded path segments, byte for byte, if any.
    std::optional<DevReply> FindFile(const std::vector<std::string>& segments) const;

private:
    std::filesystem::path _root;
};

// The reply a route file describes (see data/README.md); a 500 reply naming the fault when the
// file is not valid.
DevReply ReplyFromRouteFile(const std::string& text, const std::string& fileName);

}  // namespace devserver
