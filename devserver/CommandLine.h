#pragma once

#include "devserver/DevServer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace devserver {

// The devserver's command line, read.
struct CommandLine {
    DevServerOptions options;
    bool help = false;
    std::string error;  // what was wrong with the arguments; empty when they were fine
};

// Reads the arguments after the program name; options take "--name value" or "--name=value".
CommandLine ParseCommandLine(const std::vector<std::string>& args, std::filesystem::path defaultDataDir);

// The --help text.
std::string Usage();

}  // namespace devserver
