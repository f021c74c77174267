#pragma once

#include "devserver/http/DevRequest.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace devserver {

// How many requests the log keeps in memory; older ones are dropped first.
constexpr size_t MAX_LOGGED_REQUESTS = 10000;

// The requests the devserver received, oldest first: whole in memory for tests in the same
// process; as JSON lines with secrets redacted in the optional file.
class RequestLog {
public:
    // Appends to the file from now on; false when it cannot be opened.
    bool OpenFile(const std::filesystem::path& path);
    void Add(const DevRequest& request);
    void Clear();
    std::vector<DevRequest> Entries() const;
    // The entries as a JSON array of records, secrets redacted.
    nlohmann::ordered_json RedactedJson() const;

private:
    mutable std::mutex _mutex;
    std::deque<DevRequest> _entries;
    std::ofstream _file;
};

// One request as a record: {"method", "path", "query", "headers": [[name, value], ...], "body"};
// with redact, secret header values and secret JSON body keys read "[redacted]".
nlohmann::ordered_json RequestToJson(const DevRequest& request, bool redact);

}  // namespace devserver
