#pragma once

#include "devserver/http/DataFolder.h"
#include "devserver/http/DevReply.h"
#include "devserver/http/DevRequest.h"
#include "devserver/http/RequestLog.h"
#include "devserver/http/RoutePattern.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace devserver {

class RecordingServer;

struct DevServerOptions {
    int port = 0;  // 0 picks a free port
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> logFile;
    // GET paths below this prefix that end in .png, .jpg or .jpeg get a placeholder image.
    std::string imagePrefix = "/images/";
    // The chat broker's password file, written as users get their broker passwords, and the
    // broker's process, told to read it again; no file: no per-user broker login.
    std::optional<std::filesystem::path> chatPasswordFile;
    int chatBrokerPid = 0;
    // The broker on which the room host keeps the pack-wars rooms; empty: no room host.
    std::string roomsBroker;
};

// A local stand-in for the game's REST servers, on 127.0.0.1 only. A request is answered by the
// first of: a registered handler, a route file, a file below files/, a placeholder image, 404.
// GET /__log lists the requests received (secrets redacted); DELETE /__log clears the list.
class DevServer {
public:
    // Runs with the shared state locked; handlers therefore run one at a time.
    using Handler = std::function<DevReply(const DevRequest& request, nlohmann::ordered_json& state)>;

    explicit DevServer(DevServerOptions options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds and serves on a background thread; false, with the reason in error, when the data
    // folder is missing, the log file cannot be opened or the port cannot be bound.
    bool Start(std::string& error);
    // Waits for the requests in flight; the server may be started again.
    void Stop();
    // The port being served, 0 when stopped.
    int Port() const { return _port; }
    const std::filesystem::path& dataDir() const { return _options.dataDir; }
    const DevServerOptions& options() const { return _options; }

    // Answers method and pattern ("/api/v1/cards/{id}") ahead of the data folder. Among the
    // patterns that match, the one with fewest {name} segments wins, then the first registered.
    void Handle(std::string method, const std::string& pattern, Handler handler);
    // Runs fn with the shared state locked.
    void WithState(const std::function<void(nlohmann::ordered_json& state)>& fn);

    // Every request received but those to /__log, oldest first, as sent.
    std::vector<DevRequest> Requests() const { return _log.Entries(); }
    void ClearRequests() { _log.Clear(); }

    // The reply to one request; called on the server's worker threads.
    DevReply Answer(DevRequest request);

private:
    struct Route {
        std::string method;
        RoutePattern pattern;
        Handler handler;
    };

    DevReply AnswerLogRequest(const DevRequest& request);
    DevReply WithOwnAddress(DevReply reply) const;
    std::optional<DevReply> CallHandler(DevRequest& request, const std::vector<std::string>& segments);
    std::optional<DevReply> PlaceholderImage(const DevRequest& request,
                                             const std::vector<std::string>& segments) const;

    DevServerOptions _options;
    DataFolder _data;
    RequestLog _log;
    // Recursive, so that a handler calling WithState or Handle does not deadlock.
    std::recursive_mutex _stateMutex;
    std::vector<Route> _routes;
    nlohmann::ordered_json _state = nlohmann::ordered_json::object();
    std::unique_ptr<RecordingServer> _server;
    std::thread _thread;
    std::atomic<bool> _listenEnded = false;
    int _port = 0;
};

}  // namespace devserver
