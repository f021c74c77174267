#pragma once

#include "engine/formats/ZipExtraction.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::detail {

// The folder an archive is extracted into before it may reach its target: beside the target,
// so that moving it in is a rename. One extraction into a target at a time (the caller's lock).
class ZipStaging {
public:
    // target: the canonical target folder, which need not exist yet.
    explicit ZipStaging(std::filesystem::path target);
    ZipStaging(const ZipStaging&) = delete;
    ZipStaging& operator=(const ZipStaging&) = delete;
    // Whatever is still staged goes.
    ~ZipStaging();

    // Clears what an interrupted run left and makes the folder; its canonical path, or the reason it failed.
    std::optional<std::filesystem::path> Open(std::string& error);
    // Moves everything staged into the target, replacing what has the same name there (folders
    // are merged). What cannot be moved is added to failed.
    void MoveIn(std::vector<ZipEntryProblem>& failed);

private:
    std::filesystem::path _target;
    std::filesystem::path _folder;
};

}  // namespace engine::detail
