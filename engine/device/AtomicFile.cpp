/*
 * Writes a temporary sibling, flushes and closes it, then renames it over the target. The first
 * failure is the one reported, and the temporary file is then removed.
 */
#include "engine/device/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {

namespace {

std::string Reason(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        // A signal interrupted the call before anything was written, so it is repeated.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // A write may take only part: 4 of 10 bytes leaves 6 for the next round.
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view contents) {
    const std::filesystem::path target(path);
    std::error_code error;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    if (error) return "cannot create the folder: " + error.message();

    std::string pattern = path + ".tmp-XXXXXX";
    // mkstemp replaces the X characters in place, so it needs a writable, null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return Reason("cannot create a temporary file");

    std::optional<std::string> failure;
    if (!WriteAll(fd, contents))
        failure = Reason("cannot write");
    else if (::fsync(fd) != 0)
        failure = Reason("cannot flush");
    // Runs after a failed write too, to release the descriptor, but keeps the earlier reason.
    if (::close(fd) != 0 && !failure) failure = Reason("cannot close");
    if (!failure && std::rename(name.data(), path.c_str()) != 0) failure = Reason("cannot rename into place");
    if (failure) ::unlink(name.data());
    return failure;
}

}  // namespace engine
