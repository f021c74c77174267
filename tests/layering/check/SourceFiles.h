#pragma once

#include "layering/check/SourceScan.h"

#include <map>
#include <memory>
#include <string>

namespace layering {

// The files the checks read, each read once and scanned once per set of defines.
class SourceFiles {
public:
    // Nothing when the file cannot be read.
    const std::string* Text(const std::string& path);
    const ScannedSource* Scan(const std::string& path, const std::map<std::string, std::string>& defines = {});
    bool Exists(const std::string& path);

private:
    std::map<std::string, std::unique_ptr<std::string>> _texts;  // null: unreadable
    std::map<std::pair<std::string, std::string>, ScannedSource> _scans;
    std::map<std::string, bool> _exists;
};

}  // namespace layering
