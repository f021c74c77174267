/*
 * Runs an HTTP server on the loopback address and hands its requests to Answer, which tries
 * registered handlers, route files, plain files and placeholder images in turn until one gives a
 * reply. Requests and replies are converted between the library's types and the server's own at
 * the edge. The routes and the JSON state that handlers share are guarded by one recursive mutex.
 * Listening happens on a background thread that Start launches and Stop joins.
 */
#include "devserver/DevServer.h"

#include "devserver/http/RecordingServer.h"
#include "devserver/http/RequestChecks.h"
#include "devserver/http/UrlParts.h"
#include "devserver/pictures/PngEncoder.h"

#include <fcntl.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>

namespace devserver {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr const char* LOG_PATH = "/__log";
// The library refuses a body above 64 MiB itself, before Answer sees the request.
constexpr size_t MAX_BODY_BYTES = 64 * 1024 * 1024;
constexpr int DEFAULT_IMAGE_SIDE = 64;

// SO_REUSEADDR lets a restarted server bind a port whose old connections still linger in
// TIME_WAIT. FD_CLOEXEC keeps a program started by exec from inheriting the listening socket and
// holding the port.
void ListenSocketOptions(socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    ::fcntl(sock, F_SETFD, FD_CLOEXEC);
}

DevRequest FromLibrary(const httplib::Request& req) {
    DevRequest request;
    request.method = req.method;
    // The raw target is split at its first '?', so the path keeps its percent-escapes:
    // "/a%20b?w=3" gives "/a%20b" and "w=3".
    size_t question = req.target.find('?');
    request.path = req.target.substr(0, question);
    if (question != std::string::npos) request.query = req.target.substr(question + 1);
    request.headers = RecordingServer::CurrentHeaderLines();
    request.body = req.body;
    return request;
}

void ToLibrary(const DevReply& reply, httplib::Response& res) {
    res.status = reply.status;
    std::string contentType = reply.contentType;
    for (const auto& [name, value] : reply.headers) {
        if (EqualsIgnoreCase(name, "Content-Type")) {
            // A Content-Type header overrides the contentType field. It goes out through
            // set_content below, not set_header, so the type is set in one place.
            contentType = value;
        } else if (!EqualsIgnoreCase(name, "Content-Length")) {  // the library counts the body
            res.set_header(name, value);
        }
    }
    res.set_content(reply.body, contentType);
}

// A server that hands every request of every method to serve.
std::unique_ptr<RecordingServer> NewServer(const httplib::Server::Handler& serve) {
    auto server = std::make_unique<RecordingServer>();
    server->set_socket_options(ListenSocketOptions);
    server->set_payload_max_length(MAX_BODY_BYTES);
    server->Get(".*", serve);  // also answers HEAD
    server->Post(".*", serve);
    server->Put(".*", serve);
    server->Patch(".*", serve);
    server->Delete(".*", serve);
    server->Options(".*", serve);
    return server;
}

bool IsValidStatus(int status) {
    return status >= 100 && status <= 599;
}

bool EndsWithImageExtension(const std::string& name) {
    size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string_view extension(name.c_str() + dot);
    return EqualsIgnoreCase(extension, ".png") || EqualsIgnoreCase(extension, ".jpg") ||
           EqualsIgnoreCase(extension, ".jpeg");
}

// Text that is missing, malformed or too big for a long long gives the default side, while a
// number that parses is clamped: "0" and "-5" both give 1.
int ImageSide(const std::optional<std::string>& text) {
    if (!text) return DEFAULT_IMAGE_SIDE;
    long long value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) return DEFAULT_IMAGE_SIDE;
    return static_cast<int>(std::clamp<long long>(value, 1, MAX_PNG_SIDE));
}

// A colour of middling brightness drawn from the path, so that different images differ.
Rgb ColourOf(const std::string& path) {
    // This is 32-bit FNV-1a over the path's bytes, so a path keeps its colour from one run to the
    // next.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : path) hash = (hash ^ c) * 16777619u;
    // Seven bits of the hash on top of 64 keep a channel within 64 to 191: low bits of 0x7F give
    // 64 + 127 = 191.
    auto channel = [&](int shift) { return static_cast<std::uint8_t>(64 + ((hash >> shift) & 0x7F)); };
    return {channel(0), channel(8), channel(16)};
}

}  // namespace

// _data reads _options, not the moved-from parameter, so _options has to stay declared before
// _data in the class.
DevServer::DevServer(DevServerOptions options) : _options(std::move(options)), _data(_options.dataDir) {}

DevServer::~DevServer() {
    // Destroying a std::thread that is still joinable ends the program, and the listening thread
    // uses this object, so it must be joined first.
    Stop();
}

bool DevServer::Start(std::string& error) {
    if (_server) {
        error = "already running";
        return false;
    }
    std::error_code ec;
    // The error_code overload reports an unreadable path as false instead of throwing.
    if (!std::filesystem::is_directory(_options.dataDir, ec)) {
        error = "data folder " + _options.dataDir.string() + " is not a folder";
        return false;
    }
    if (_options.logFile && !_log.OpenFile(*_options.logFile)) {
        error = "cannot open log file " + _options.logFile->string();
        return false;
    }
    auto server = NewServer([this](const httplib::Request& req, httplib::Response& res) {
        ToLibrary(Answer(FromLibrary(req)), res);
    });
    int port = _options.port;
    bool bound = false;
    if (port == 0) {
        port = server->bind_to_any_port(HOST);
        bound = port > 0;
    } else {
        bound = server->bind_to_port(HOST, port);
    }
    if (!bound) {
        error = "cannot listen on " + std::string(HOST) + ":" + std::to_string(_options.port);
        return false;
    }
    // An earlier run leaves this true. It is reset before the thread starts, because a reset
    // afterwards could wipe out the thread's own true and leave the loop below waiting forever.
    _listenEnded = false;
    // The thread gets a raw pointer because ownership moves to _server further down; the server
    // object itself stays where it is.
    _thread = std::thread([this, listening = server.get()] {
        listening->listen_after_bind();
        _listenEnded = true;
    });
    // Stop only takes effect once the library counts the server as running.
    while (!server->is_running() && !_listenEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!server->is_running()) {
        // The thread still refers to the local server, which is destroyed on return, so it is
        // joined first.
        _thread.join();
        error = "the server stopped at once";
        return false;
    }
    _server = std::move(server);
    _port = port;
    return true;
}

void DevServer::Stop() {
    if (!_server) return;
    // stop() makes listen_after_bind return, which lets the join finish. Only then may the server
    // that the thread was using be destroyed.
    _server->stop();
    if (_thread.joinable()) _thread.join();
    _server.reset();
    _port = 0;
}

void DevServer::Handle(std::string method, const std::string& pattern, Handler handler) {
    std::lock_guard lock(_stateMutex);
    _routes.push_back({std::move(method), RoutePattern(pattern), std::move(handler)});
}

void DevServer::WithState(const std::function<void(nlohmann::ordered_json& state)>& fn) {
    std::lock_guard lock(_stateMutex);
    fn(_state);
}

DevReply DevServer::Answer(DevRequest request) {
    // This comes before the logging below, so reading or clearing the log leaves no entry of its
    // own.
    if (request.path == LOG_PATH) return AnswerLogRequest(request);
    _log.Add(request);
    // The log keeps HEAD, but from here on the request is matched as a GET, so GET handlers and
    // files answer it too. The library leaves the body out when sending.
    if (request.method == "HEAD") request.method = "GET";
    // Refused before any handler: a deeper value would be copied and compared recursively.
    if (NestsTooDeep(request.body)) return UnreadableBody();
    auto segments = SplitPath(request.path);
    if (auto reply = CallHandler(request, segments)) return WithOwnAddress(std::move(*reply));
    if (auto reply = _data.FindRoute(request.method, segments)) return WithOwnAddress(std::move(*reply));
    if (request.method == "GET") {
        // A plain file goes out as stored, without the address replacement that handler and route
        // replies get.
        if (auto reply = _data.FindFile(segments)) return *reply;
        if (auto reply = PlaceholderImage(request, segments)) return *reply;
    }
    return DevReply::Error(404, "Not found");
}

// Route files and handlers write "{{server}}" where a URL names this server, whatever port it got;
// it becomes the address being served. Only text bodies: a picture is never rewritten.
DevReply DevServer::WithOwnAddress(DevReply reply) const {
    if (!reply.HasTextBody()) return reply;
    reply.body = ReplaceServerPlaceholder(std::move(reply.body), std::string("http://") + HOST + ":" + std::to_string(_port));
    return reply;
}

DevReply DevServer::AnswerLogRequest(const DevRequest& request) {
    if (request.method == "GET" || request.method == "HEAD") return DevReply::Json(200, _log.RedactedJson());
    if (request.method == "DELETE") {
        _log.Clear();
        DevReply reply;
        reply.status = 204;
        return reply;
    }
    return DevReply::Error(405, "Method not allowed");
}

std::optional<DevReply> DevServer::CallHandler(DevRequest& request, const std::vector<std::string>& segments) {
    // Held until the handler returns, so that one request's changes to _state cannot interleave
    // with another's and _routes cannot change during the search.
    std::lock_guard lock(_stateMutex);
    const Route* best = nullptr;
    std::map<std::string, std::string> params;
    for (const auto& route : _routes) {
        // A later route must have strictly fewer parameters to replace the best one, so a tie goes
        // to the earlier registration. "/cards/new" with none beats "/cards/{id}" with one,
        // whichever was registered first.
        if (route.method != request.method || (best && best->pattern.ParamCount() <= route.pattern.ParamCount())) continue;
        if (auto matched = route.pattern.Match(segments)) {
            best = &route;
            params = std::move(*matched);
        }
    }
    if (!best) return std::nullopt;
    request.params = std::move(params);
    // Registering a route can reallocate _routes, so best must not be used once the handler is
    // running.
    Handler handler = best->handler;  // a copy: the handler may register others
    try {
        DevReply reply = handler(request, _state);
        // A status outside 100 to 599 is reported on stderr and falls through to the 500 at the
        // end, as do the two general catches.
        if (IsValidStatus(reply.status)) return reply;
        std::fprintf(stderr, "devserver: handler for %s %s gave status %d\n", request.method.c_str(),
                     request.path.c_str(), reply.status);
    } catch (const BadValue& e) {
        return DevReply::Error(400, e.what());
    } catch (const nlohmann::ordered_json::type_error&) {
        // type_error derives from std::exception, so this catch has to stand before the general
        // one, or the client would get 500 instead of 400.
        return DevReply::Error(400, "A value of the request has the wrong type");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "devserver: handler for %s %s failed: %s\n", request.method.c_str(),
                     request.path.c_str(), e.what());
    } catch (...) {
        std::fprintf(stderr, "devserver: handler for %s %s failed\n", request.method.c_str(), request.path.c_str());
    }
    return DevReply::Error(500, "Handler failed");
}

std::optional<DevReply> DevServer::PlaceholderImage(const DevRequest& request,
                                                    const std::vector<std::string>& segments) const {
    // The emptiness test must come first, because back() on an empty vector is undefined.
    if (segments.empty() || !request.path.starts_with(_options.imagePrefix) || !EndsWithImageExtension(segments.back())) {
        return std::nullopt;
    }
    DevReply reply;
    reply.contentType = "image/png";
    // Each side falls back on its own: "/images/a.png?w=32" gives a picture 32 wide and 64 high.
    reply.body = EncodeSolidPng(ImageSide(request.QueryValue("w")), ImageSide(request.QueryValue("h")),
                                ColourOf(request.path));
    return reply;
}

}  // namespace devserver
