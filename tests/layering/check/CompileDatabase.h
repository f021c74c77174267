#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace layering {

// One compile of the build: the file the compiler is given (a source or a unity batch that
// includes sources) and what decides how its includes resolve. Paths are absolute.
struct CompileUnit {
    std::string target;  // the CMake target, from the object's folder "<target>.dir"
    std::string file;
    std::vector<std::string> quoteDirs;   // -iquote: for "..." only, before -I
    std::vector<std::string> includeDirs; // -I
    std::vector<std::string> systemDirs;  // -isystem, -idirafter
    std::vector<std::string> forcedIncludes;  // -include, read before the file
    std::map<std::string, std::string> defines;  // -D (less -U)
};

// The entries of compile_commands.json; nothing when the text is no such file.
std::optional<std::vector<CompileUnit>> ParseCompileDatabase(const std::string& text);

// A command line split as a POSIX shell would: quotes group, a backslash escapes.
std::vector<std::string> SplitCommand(const std::string& command);

// The unit a command line describes, relative paths taken from directory.
CompileUnit UnitOfCommand(const std::vector<std::string>& arguments, const std::string& directory, const std::string& file);

}  // namespace layering
