#pragma once

#include <optional>
#include <string>

namespace app {

// The app's command line; see HelpText().
struct AppOptions {
    std::string configPath;
    std::string dataDir;
    std::string cacheDir;
    bool headless = false;
    std::optional<double> seconds;
    std::string scriptPath;
    std::string tracePath;
    std::string screenshotPath;
    int width = 1080;
    int height = 1920;
    std::string payload;
    bool help = false;
};

struct ParsedCommandLine {
    AppOptions options;
    std::string error;  // empty when the command line is valid
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);
std::string HelpText();

}  // namespace app
