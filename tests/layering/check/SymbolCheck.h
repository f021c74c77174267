#pragma once

#include "layering/check/Crossing.h"
#include "layering/check/Layers.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace layering {

// What one static library defines for others and what it needs from outside itself.
struct ArchiveSymbols {
    std::unordered_set<std::string> defined;
    std::unordered_map<std::string, std::string> needed;  // symbol -> the first member needing it
};

// Reads `nm -P -A` of an archive ("lib.a[member.o]: name type [value size]").
ArchiveSymbols ParseSymbols(const std::string& nmOutput);

// Runs nm on the archive; nothing when it fails.
std::optional<std::string> ListSymbols(const std::string& nm, const std::string& archive);

// A library needs no symbol that only libraries it does not link define: a hand-written
// declaration of a sibling's function is caught here though no include shows it. Symbols no
// library of the map defines (the standard library's, the system's) are not judged.
std::vector<Crossing> CheckSymbols(const LayerMap& layers, const std::map<std::string, ArchiveSymbols>& archives);

}  // namespace layering
