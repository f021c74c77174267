#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// The settings file the app ships with (config/app.json of the checkout): every service on the
// devserver's loopback address.
std::filesystem::path ShippedSettingsFile();

// Its text with every loopback address ("http://127.0.0.1:<port>") at base instead.
std::string ShippedSettingsAt(const std::string& base);

// Writes that text to file, the settings a launched app reads with --config.
void WriteShippedSettingsAt(const std::filesystem::path& file, const std::string& base);

}  // namespace testing_support
