/*
 * Unpacks through a hidden sibling of the target: Open empties and creates it, the caller fills
 * it, MoveIn merges it into the target, and the destructor deletes what is left. Dropping the
 * object before MoveIn therefore leaves the target's contents untouched.
 */
#include "engine/formats/ZipStaging.h"

#include <system_error>

namespace engine::detail {

namespace fs = std::filesystem;

namespace {

// symlink_status does not follow links, so a link to a folder is replaced by the merge instead of
// entered.
bool IsRealFolder(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::directory;
}

// Moves one staged entry over what the target has of that name; a link in the target is
// replaced, never followed.
bool MoveEntry(const fs::path& from, const fs::path& to, std::string& reason) {
    std::error_code ec;
    // A missing file sets ec too.
    const bool present = fs::symlink_status(to, ec).type() != fs::file_type::not_found;
    ec.clear();
    if (present) fs::remove_all(to, ec);
    if (ec) {
        reason = ec.message();
        return false;
    }
    fs::rename(from, to, ec);
    if (!ec) return true;
    // Another file system under the target: copy, then drop the staged copy.
    ec.clear();
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) {
        reason = ec.message();
        // The reason is saved first, since this cleanup of the partial copy reuses ec.
        fs::remove_all(to, ec);
        return false;
    }
    // A failure here is ignored: the entry is already in place, and the destructor tries the
    // removal again.
    fs::remove_all(from, ec);
    return true;
}

// Folders present on both sides are merged level by level, so target files the archive does not
// name survive. The staged argument stays the top folder throughout, so that a failed file is
// reported as a/b.txt.
void Merge(const fs::path& from, const fs::path& to, const fs::path& staged, std::vector<ZipEntryProblem>& failed) {
    std::error_code ec;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path source = it->path();
        const fs::path destination = to / source.filename();
        if (IsRealFolder(source) && IsRealFolder(destination)) {
            Merge(source, destination, staged, failed);
            continue;
        }
        std::string reason;
        if (!MoveEntry(source, destination, reason)) failed.push_back({fs::relative(source, staged).string(), reason});
    }
    if (ec) failed.push_back({fs::relative(from, staged).string(), ec.message()});
}

}  // namespace

// For /srv/out the staging folder is /srv/.out.unpacking.
ZipStaging::ZipStaging(fs::path target)
    : _target(std::move(target)), _folder(_target.parent_path() / ("." + _target.filename().string() + ".unpacking")) {}

ZipStaging::~ZipStaging() {
    std::error_code ec;
    fs::remove_all(_folder, ec);
}

std::optional<fs::path> ZipStaging::Open(std::string& error) {
    if (_target.filename().empty() || _target == _target.root_path()) {
        error = "target folder: no folder beside it to extract into";
        return std::nullopt;
    }
    std::error_code ec;
    // Leftovers of an interrupted run would otherwise be merged in with the new entries.
    fs::remove_all(_folder, ec);
    if (!ec) fs::create_directories(_folder, ec);
    const fs::path canonical = ec ? fs::path() : fs::canonical(_folder, ec);
    if (ec) {
        error = "extraction folder: " + ec.message();
        return std::nullopt;
    }
    return canonical;
}

void ZipStaging::MoveIn(std::vector<ZipEntryProblem>& failed) {
    std::error_code ec;
    fs::create_directories(_target, ec);
    // An existing folder is no error to create_directories, but a link at the target path is
    // refused even when it leads to a folder.
    if (ec || !IsRealFolder(_target)) {
        failed.push_back({_target.filename().string(), "target folder: " + (ec ? ec.message() : "not a folder")});
        return;
    }
    Merge(_folder, _target, _folder, failed);
}

}  // namespace engine::detail
