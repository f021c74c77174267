#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A file written under a temporary name beside its target and renamed over the target only on
// Commit, so readers never see it half written. Dropped uncommitted, the temporary is removed.
class StagedFile {
public:
    // Creates the temporary; nothing when the target's folder cannot take it (`error` says why).
    static std::optional<StagedFile> Create(const std::string& targetPath, std::string& error);

    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    // A name Create gives its temporaries (".target.XXXXXX"): one left behind by a killed run.
    static bool IsTemporaryName(std::string_view fileName);

    bool Write(const void* data, std::size_t size);
    // Closes and renames; on failure the temporary is gone and `error` says why.
    bool Commit(std::string& error);
    void Discard();

private:
    StagedFile(std::FILE* file, std::string tempPath, std::string targetPath);

    std::FILE* _file = nullptr;
    std::string _tempPath;
    std::string _targetPath;
};

}  // namespace engine
