/*
 * Answers requests from files below a root folder: route files that describe a reply, and plain
 * files sent byte for byte. Both lookups check the decoded segments before a path is built from
 * them. A route lookup walks the folders recursively, reads the file it finds and hands the text
 * to ReplyFromRouteFile. An empty optional means that nothing matched, while a file that was found
 * but can't be used gives a 500 reply.
 */
#include "devserver/http/DataFolder.h"

#include "devserver/http/RoutePattern.h"
#include "devserver/http/UrlParts.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace devserver {
namespace fs = std::filesystem;
namespace {

constexpr const char* ROUTES_FOLDER = "routes";
constexpr const char* FILES_FOLDER = "files";
constexpr const char* ROUTE_SUFFIX = ".json";

// An empty list is refused as well: all_of is true for no elements, and FindRouteBelow reads
// segments[index] without checking it.
bool AllSafe(const std::vector<std::string>& segments) {
    return !segments.empty() && std::all_of(segments.begin(), segments.end(), [](const std::string& s) {
        return IsSafeFileSegment(s);
    });
}

// The method becomes a folder name, so only plain capitals pass: GET does, while get or a text
// with a dot or slash does not.
bool IsMethodName(const std::string& method) {
    return !method.empty() && std::all_of(method.begin(), method.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// An empty file gives an empty text, not nullopt: inserting no characters sets the fail bit on
// bytes, while only the input stream is checked.
std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

// With the error_code overloads, a path that is missing or can't be examined counts as not wanted
// instead of throwing.
bool IsWanted(const fs::path& path, bool wantFile) {
    std::error_code ec;
    return wantFile ? fs::is_regular_file(path, ec) : fs::is_directory(path, ec);
}

// The {name} entries of a folder: route files ("{id}.json") or folders ("{id}"), sorted by name.
std::vector<fs::path> WildcardEntries(const fs::path& dir, bool wantFile) {
    std::vector<fs::path> found;
    std::error_code ec;
    // A missing folder gives an empty list, since the first error ends the loop.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        std::string name = path.filename().string();
        if (wantFile) {
            if (path.extension() != ROUTE_SUFFIX) continue;
            name = path.stem().string();
        }
        if (ParamName(name) && IsWanted(path, wantFile)) found.push_back(path);
    }
    // Directory order is unspecified; sorting makes the choice between two wildcard entries
    // repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

// Walks the folders by segment; an exact name is tried before the {name} entries.
std::optional<fs::path> FindRouteBelow(const fs::path& dir, const std::vector<std::string>& segments, size_t index) {
    bool last = index + 1 == segments.size();
    // Only the last segment names a file: for the segments cards and 7, cards is a folder and
    // 7.json the route file in it.
    fs::path exact = dir / (last ? segments[index] + ROUTE_SUFFIX : segments[index]);
    std::vector<fs::path> candidates;
    if (IsWanted(exact, last)) candidates.push_back(exact);
    for (auto& wildcard : WildcardEntries(dir, last)) candidates.push_back(std::move(wildcard));
    for (const auto& candidate : candidates) {
        if (last) return candidate;
        // A folder that matches but leads nowhere is not final. With users/me/ and
        // users/{id}/cards.json, the segments users, me, cards find nothing below me, and the loop
        // goes on to {id}.
        if (auto found = FindRouteBelow(candidate, segments, index + 1)) return found;
    }
    return std::nullopt;
}

std::string ContentTypeOf(const fs::path& path) {
    static const std::pair<const char*, const char*> TYPES[] = {
        {".zip", "application/zip"}, {".png", "image/png"},        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},     {".json", "application/json"}, {".xml", "application/xml"},
        {".txt", "text/plain; charset=utf-8"},
    };
    std::string extension = path.extension().string();
    for (const auto& [ext, type] : TYPES) {
        if (EqualsIgnoreCase(extension, ext)) return type;
    }
    return "application/octet-stream";
}

DevReply BadRouteFile(const std::string& fileName, const std::string& why) {
    std::fprintf(stderr, "devserver: bad route file %s: %s\n", fileName.c_str(), why.c_str());
    return DevReply::Error(500, "Bad route file " + fileName + ": " + why);
}

}  // namespace

std::optional<DevReply> DataFolder::FindRoute(const std::string& method,
                                              const std::vector<std::string>& segments) const {
    if (!IsMethodName(method) || !AllSafe(segments)) return std::nullopt;
    auto file = FindRouteBelow(_root / ROUTES_FOLDER / method, segments, 0);
    if (!file) return std::nullopt;
    // Faults name the file relative to the root, so the reply doesn't show where the data folder
    // lies.
    std::string fileName = file->lexically_relative(_root).string();
    auto text = ReadWholeFile(*file);
    if (!text) return BadRouteFile(fileName, "unreadable");
    return ReplyFromRouteFile(*text, fileName);
}

std::optional<DevReply> DataFolder::FindFile(const std::vector<std::string>& segments) const {
    if (!AllSafe(segments)) return std::nullopt;
    fs::path path = _root / FILES_FOLDER;
    for (const auto& segment : segments) path /= segment;
    // A folder at this path counts as no match, as only regular files are served.
    if (!IsWanted(path, true)) return std::nullopt;
    auto bytes = ReadWholeFile(path);
    if (!bytes) return DevReply::Error(500, "Unreadable file");
    DevReply reply;
    reply.contentType = ContentTypeOf(path);
    reply.body = std::move(*bytes);
    return reply;
}

DevReply ReplyFromRouteFile(const std::string& text, const std::string& fileName) {
    auto file = nlohmann::ordered_json::parse(text, nullptr, false);
    if (file.is_discarded()) return BadRouteFile(fileName, "not JSON");
    // Without a "body" key the whole file is the body, sent with 200. A file holding just
    // {"status": 404} is therefore sent as that object with HTTP 200.
    if (!file.is_object() || !file.contains("body")) return DevReply::Json(200, file);

    DevReply reply;
    if (file.contains("status")) {
        const auto& status = file["status"];
        // The range is checked as long long before narrowing to int; 4294967496 would otherwise
        // typically wrap to 200.
        if (!status.is_number_integer() || status.get<long long>() < 100 || status.get<long long>() > 599) {
            return BadRouteFile(fileName, "\"status\" is not an HTTP status");
        }
        reply.status = status.get<int>();
    }
    if (file.contains("headers")) {
        const auto& headers = file["headers"];
        if (!headers.is_object()) return BadRouteFile(fileName, "\"headers\" is not an object");
        for (const auto& [name, value] : headers.items()) {
            if (!value.is_string()) return BadRouteFile(fileName, "header " + name + " is not a text");
            reply.headers.emplace_back(name, value.get<std::string>());
        }
    }
    const auto& body = file["body"];
    // A string is sent as bare text without JSON quotes, and null leaves the body empty. A
    // Content-Type among the headers still wins over the type set here, through SentType.
    if (body.is_string()) {
        reply.contentType = "text/plain; charset=utf-8";
        reply.body = body.get<std::string>();
    } else if (!body.is_null()) {
        reply.body = DumpJson(body);
    }
    return reply;
}

}  // namespace devserver
