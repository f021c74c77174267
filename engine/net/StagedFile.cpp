/*
 * Writes a file in two stages: Create opens a uniquely named temporary in the target's own folder,
 * Write fills it, and Commit closes it and renames it over the target. An open _file means the
 * temporary still has to be dealt with; Commit, Discard and a move all set it to null, so the
 * destructor cleans up only what nobody finished. After Commit or Discard the object is spent, and
 * further writes return false.
 */
#include "engine/net/StagedFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

// Keeps the temporary's name within the file system's limit whatever the target's length.
constexpr std::size_t MAX_NAME_PART = 64;
// The letters mkostemp puts in place of the pattern's XXXXXX.
constexpr std::size_t UNIQUE_PART = 6;

std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

// Splits the path at its last slash and builds a hidden name in the same folder, which keeps the
// later rename within one directory. For example, "saves/map.bin" gives the pattern
// "saves/.map.bin.XXXXXX", and a bare "map.bin" gives "./.map.bin.XXXXXX". `error` is left
// untouched on success.
std::optional<StagedFile> StagedFile::Create(const std::string& targetPath, std::string& error) {
    const std::size_t slash = targetPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : targetPath.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? targetPath : targetPath.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        error = "no file name in download path";
        return std::nullopt;
    }
    std::string pattern = folder + (slash == std::string::npos ? "/." : ".") +
                          name.substr(0, MAX_NAME_PART) + ".XXXXXX";
    // mkostemp overwrites the X letters in place, so it needs a writable, NUL-terminated buffer;
    // afterwards the buffer holds the real name.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0) {
        error = ErrnoText("cannot create download file");
        return std::nullopt;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        // The message is built before close and unlink, either of which may change errno.
        error = ErrnoText("cannot open download file");
        ::close(fd);
        ::unlink(buffer.data());
        return std::nullopt;
    }
    return StagedFile(file, buffer.data(), targetPath);
}

bool StagedFile::IsTemporaryName(std::string_view fileName) {
    // The shortest match has 9 characters: a dot, one character of the target's name, a dot and 6
    // unique ones, as in ".a.bC3dE9". There `dot` is 9 - 6 - 1 = 2. Only the shape of the name is
    // tested, not the file itself.
    if (fileName.size() < UNIQUE_PART + 3 || fileName.front() != '.') return false;
    const std::size_t dot = fileName.size() - UNIQUE_PART - 1;
    if (fileName[dot] != '.') return false;
    const std::string_view unique = fileName.substr(dot + 1);
    return std::all_of(unique.begin(), unique.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

StagedFile::StagedFile(std::FILE* file, std::string tempPath, std::string targetPath)
    : _file(file), _tempPath(std::move(tempPath)), _targetPath(std::move(targetPath)) {}

// Assignment calls Discard first, which does nothing here because _file starts out null.
StagedFile::StagedFile(StagedFile&& other) noexcept { *this = std::move(other); }

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        Discard();
        // The source gives up its file, so its destructor will not remove the temporary that now
        // belongs here.
        _file = std::exchange(other._file, nullptr);
        _tempPath = std::move(other._tempPath);
        _targetPath = std::move(other._targetPath);
    }
    return *this;
}

StagedFile::~StagedFile() { Discard(); }

bool StagedFile::Write(const void* data, std::size_t size) {
    // A zero size succeeds without touching `data`, which may then be null. Output is buffered, so
    // success here doesn't yet mean the bytes reached the disk.
    return _file && (size == 0 || std::fwrite(data, 1, size, _file) == size);
}

bool StagedFile::Commit(std::string& error) {
    if (!_file) {
        error = "download file already closed";
        return false;
    }
    // fclose flushes what is still buffered, so a full disk may show up only here; its result
    // decides whether the rename may happen. _file is null from this point on, which stops the
    // destructor from closing it again.
    const bool closed = std::fclose(std::exchange(_file, nullptr)) == 0;
    if (!closed) {
        error = ErrnoText("cannot write download file");
    } else if (std::rename(_tempPath.c_str(), _targetPath.c_str()) != 0) {
        error = ErrnoText("cannot move download into place");
    } else {
        return true;
    }
    ::unlink(_tempPath.c_str());
    return false;
}

void StagedFile::Discard() {
    if (!_file) return;
    std::fclose(std::exchange(_file, nullptr));
    ::unlink(_tempPath.c_str());
}

}  // namespace engine
