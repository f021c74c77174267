/*
 * Gives tests the app's own settings file with its loopback addresses pointed at another server.
 */
#include "common/ShippedSettings.h"

#include "TestPaths.h"
#include "common/ReadAll.h"

#include <fstream>
#include <regex>

namespace testing_support {

std::filesystem::path ShippedSettingsFile() { return std::filesystem::path(HUDDLE_SOURCE_DIR) / "config" / "app.json"; }

std::string ShippedSettingsAt(const std::string& base) {
    // The match ends with the port, so the path after it is kept.
    return std::regex_replace(ReadAll(ShippedSettingsFile()), std::regex(R"(http://127\.0\.0\.1:[0-9]+)"), base);
}

void WriteShippedSettingsAt(const std::filesystem::path& file, const std::string& base) {
    std::ofstream(file) << ShippedSettingsAt(base);
}

}  // namespace testing_support
