/*
 * Finds, reads and deletes a single encrypted login file. Its place is worked out from the
 * configured token path on every call, so nothing is cached and each answer reflects the disk at
 * that moment.
 */
#include "src/net/TokenStore.h"

#include "src/base/AppConfig.h"
#include "src/base/FileEncryptor.h"
#include "src/base/JsonRecord.h"

#include "engine/log/Log.h"

#include <filesystem>

namespace game {

bool TokenStore::TokenFileExists() {
    const AppConfig* config = AppConfig::Instance();
    std::error_code ec;
    return config && std::filesystem::is_regular_file(FileEncryptor::EncryptedPath(config->TokenPath()), ec);
}

std::optional<TokenModel> TokenStore::ReadStoredToken() {
    if (!TokenFileExists()) return std::nullopt;
    // A file that cannot be decrypted or read counts as no login.
    auto token = TryParseRecord<TokenModel>(FileEncryptor::Read(AppConfig::Instance()->TokenPath()));
    if (!token) engine::Log::Warning("TokenStore", "the stored login cannot be read; treated as logged out");
    return token;
}

void TokenStore::DeleteTokenFile() {
    const AppConfig* config = AppConfig::Instance();
    // Passing an error code selects the overload that does not throw, so deleting a file that is
    // already gone passes quietly.
    std::error_code ignored;
    if (config) std::filesystem::remove(FileEncryptor::EncryptedPath(config->TokenPath()), ignored);
}

}  // namespace game
