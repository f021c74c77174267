#pragma once

#include "layering/check/CompileDatabase.h"
#include "layering/check/Crossing.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace layering {

// A small tree of its own in the temporary folder, removed with the object.
struct FixtureTree {
    FixtureTree() {
        static int count = 0;
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        top = std::filesystem::temp_directory_path() / ("layering-" + std::to_string(stamp) + "-" + std::to_string(++count));
        std::filesystem::create_directories(top);
    }
    ~FixtureTree() {
        std::error_code ignored;
        std::filesystem::remove_all(top, ignored);
    }
    FixtureTree(const FixtureTree&) = delete;
    FixtureTree& operator=(const FixtureTree&) = delete;

    std::string Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((top / path).parent_path());
        std::ofstream(top / path, std::ios::binary) << text;
        return Path(path);
    }
    std::string Path(const std::string& path) const { return (top / path).generic_string(); }

    // A unit of target compiling file with the tree's top (and for tests, tests/ first) as include folders.
    CompileUnit Unit(const std::string& target, const std::string& file) const {
        CompileUnit unit;
        unit.target = target;
        unit.file = Path(file);
        if (file.rfind("tests/", 0) == 0) unit.includeDirs.push_back(Path("tests"));
        unit.includeDirs.push_back(top.generic_string());
        return unit;
    }

    std::filesystem::path top;
};

// "rule file:line what" of each crossing, the form the tests compare.
inline std::vector<std::string> Brief(const std::vector<Crossing>& crossings) {
    std::vector<std::string> lines;
    for (const Crossing& c : crossings) lines.push_back(c.rule + " " + c.file + ":" + std::to_string(c.line) + " " + c.what);
    return lines;
}

}  // namespace layering
