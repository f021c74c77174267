/*
 * Keeps received requests in a bounded queue and mirrors each one to a file when one is open. One
 * mutex guards both, so file lines follow the order of the queue. Clear empties the queue alone;
 * the file keeps its lines.
 */
#include "devserver/http/RequestLog.h"

#include "devserver/http/DevReply.h"
#include "devserver/http/LogRedaction.h"

namespace devserver {

bool RequestLog::OpenFile(const std::filesystem::path& path) {
    std::lock_guard lock(_mutex);
    // An ofstream that is already open refuses a second open, so the earlier file is closed first.
    if (_file.is_open()) _file.close();
    _file.open(path, std::ios::binary | std::ios::app);
    return _file.is_open();
}

void RequestLog::Add(const DevRequest& request) {
    std::lock_guard lock(_mutex);
    _entries.push_back(request);
    while (_entries.size() > MAX_LOGGED_REQUESTS) _entries.pop_front();
    if (_file.is_open()) {
        _file << DumpJson(RequestToJson(request, true)) << '\n';
        // Flushed per request, so the file can be followed while the server runs.
        _file.flush();
    }
}

void RequestLog::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

std::vector<DevRequest> RequestLog::Entries() const {
    std::lock_guard lock(_mutex);
    return {_entries.begin(), _entries.end()};
}

nlohmann::ordered_json RequestLog::RedactedJson() const {
    auto records = nlohmann::ordered_json::array();
    // Entries locks and copies, so the JSON is built without holding the mutex; locking here as
    // well would deadlock.
    for (const auto& request : Entries()) records.push_back(RequestToJson(request, true));
    return records;
}

nlohmann::ordered_json RequestToJson(const DevRequest& request, bool redact) {
    auto headers = nlohmann::ordered_json::array();
    for (const auto& [name, value] : request.headers) {
        headers.push_back({name, redact && IsSecretName(name) ? std::string(REDACTED) : value});
    }
    return {
        {"method", request.method},
        {"path", request.path},
        {"query", request.query},
        {"headers", std::move(headers)},
        {"body", redact ? RedactBody(request.body) : request.body},
    };
}

}  // namespace devserver
