/*
 * Checks, reads and deletes the two token files through shared helpers, each given the AppConfig
 * getter that names the file. Stored maps the plain path to that of the encrypted file, used for
 * checks and deletion, while reading hands the plain path to FileEncryptor. Without an AppConfig
 * the path is empty, which counts as a missing file.
 */
#include "src/signin/login/LoginScreenFiles.h"

#include "src/base/AppConfig.h"
#include "src/base/FileEncryptor.h"
#include "src/base/JsonRecord.h"

#include <filesystem>
#include <string>

namespace game {

namespace {

std::string Stored(std::string (AppConfig::*path)() const) {
    const AppConfig* config = AppConfig::Instance();
    return config ? FileEncryptor::EncryptedPath((config->*path)()) : std::string();
}

bool Exists(const std::string& file) {
    // The error_code overload turns a file system error into "no file" instead of an exception.
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

void Remove(const std::string& file) {
    std::error_code ignored;
    if (!file.empty()) std::filesystem::remove(file, ignored);
}

std::optional<TokenModel> Read(std::string (AppConfig::*path)() const) {
    // Also covers a missing AppConfig, so Instance can be dereferenced below.
    if (!Exists(Stored(path))) return std::nullopt;
    return TryParseRecord<TokenModel>(FileEncryptor::Read((AppConfig::Instance()->*path)()));
}

}  // namespace

bool LoginScreenFiles::TokenExists() { return Exists(Stored(&AppConfig::TokenPath)); }

std::optional<TokenModel> LoginScreenFiles::ReadToken() { return Read(&AppConfig::TokenPath); }

void LoginScreenFiles::DeleteToken() { Remove(Stored(&AppConfig::TokenPath)); }

bool LoginScreenFiles::LinkTokenExists() { return Exists(Stored(&AppConfig::LinkTokenPath)); }

std::optional<TokenModel> LoginScreenFiles::ReadLinkToken() { return Read(&AppConfig::LinkTokenPath); }

void LoginScreenFiles::DeleteLinkToken() { Remove(Stored(&AppConfig::LinkTokenPath)); }

}  // namespace game
