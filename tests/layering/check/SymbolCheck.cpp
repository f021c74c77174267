/*
 * Finds dependencies between static libraries that exist at link level but that the layer map does
 * not allow. ListSymbols captures nm's text for one archive, ParseSymbols reduces it to the
 * symbols that archive defines and those it still needs, and CheckSymbols compares these sets
 * across the archives of its map. The functions share no state, so the caller carries each result
 * to the next step.
 */
#include "layering/check/SymbolCheck.h"

#include <cxxabi.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace layering {

namespace {

// Global definitions: text, data, bss, read-only, weak and unique symbols, commons, indirect
// functions. Lower-case letters but u and i are local to their object.
bool Defines(char type) {
    // An undefined weak symbol (v or w) gives false here and is not a U in ParseSymbols either, so
    // it counts neither as defined nor as needed.
    switch (type) {
    case 'T': case 'D': case 'B': case 'R': case 'V': case 'W': case 'C': case 'G': case 'S': case 'u': case 'i':
        return true;
    default:
        return false;
    }
}

// A name the demangler rejects, such as a plain C function's, comes back unchanged. The demangler
// allocates its result with malloc, hence the free as deleter.
std::string Demangled(const std::string& symbol) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : symbol;
}

// Nothing is special to the shell inside single quotes except the quote itself, which has to be
// closed, escaped and reopened: a'b becomes 'a'\''b'.
std::string ShellQuoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

ArchiveSymbols ParseSymbols(const std::string& nmOutput) {
    ArchiveSymbols symbols;
    // Held back until the whole output is read, because a later member of the same archive may
    // define the symbol.
    std::unordered_map<std::string, std::string> undefined;
    std::size_t start = 0;
    while (start < nmOutput.size()) {
        auto end = nmOutput.find('\n', start);
        if (end == std::string::npos) end = nmOutput.size();
        const std::string_view line(nmOutput.data() + start, end - start);
        start = end + 1;
        // "archive[member]: name type ..."
        const auto close = line.find("]: ");
        // Searching backwards from the "]: " finds the member's own bracket even when the
        // archive's path contains a '['.
        const auto open = close == std::string_view::npos ? close : line.rfind('[', close);
        if (open == std::string_view::npos) continue;
        const auto nameEnd = line.find(' ', close + 3);
        if (nameEnd == std::string_view::npos || nameEnd + 1 >= line.size()) continue;
        if (nameEnd + 2 < line.size() && line[nameEnd + 2] != ' ') continue;  // the type is one letter
        const char type = line[nameEnd + 1];
        std::string name(line.substr(close + 3, nameEnd - close - 3));
        if (type == 'U') {
            // emplace leaves an existing entry alone, so the first member listed stays the one
            // named in the report.
            undefined.emplace(std::move(name), std::string(line.substr(open + 1, close - open - 1)));
        } else if (Defines(type)) {
            symbols.defined.insert(std::move(name));
        }
    }
    for (auto& [name, member] : undefined) {
        if (!symbols.defined.count(name)) symbols.needed.emplace(name, member);
    }
    return symbols;
}

std::optional<std::string> ListSymbols(const std::string& nm, const std::string& archive) {
    const std::string command = ShellQuoted(nm) + " -P -A " + ShellQuoted(archive) + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return std::nullopt;
    std::string output;
    std::array<char, 1 << 16> buffer;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) output.append(buffer.data(), n);
    // release() comes first so that the deleter does not close the stream a second time. The
    // explicit pclose is needed for nm's exit status: output from a failed run is dropped.
    if (pclose(pipe.release()) != 0) return std::nullopt;
    return output;
}

std::vector<Crossing> CheckSymbols(const LayerMap& layers, const std::map<std::string, ArchiveSymbols>& archives) {
    std::vector<Crossing> found;
    for (const auto& [target, symbols] : archives) {
        std::map<std::string, Crossing> mine;  // by symbol, for a stable order
        for (const auto& [symbol, member] : symbols.needed) {
            std::string owners;
            bool reachable = false;
            // One linked definer is enough to clear the symbol, whatever other archives define it
            // too. The owners are collected for the message and matter when none of them is
            // linked.
            for (const auto& [other, theirs] : archives) {
                if (other == target || !theirs.defined.count(symbol)) continue;
                if (layers.MayInclude(target, other)) {
                    reachable = true;
                    break;
                }
                owners += (owners.empty() ? "" : ", ") + other;
            }
            if (reachable || owners.empty()) continue;
            const std::string name = Demangled(symbol);
            const auto archive = layers.Archives().find(target);
            const std::string file = archive == layers.Archives().end() ? target : archive->second;
            mine.emplace(symbol, Crossing{"symbol", target, 0, name,
                                          file + "(" + member + ") needs " + name + ", defined only in " + owners +
                                              ", which " + target + " does not link"});
        }
        for (auto& [symbol, crossing] : mine) found.push_back(std::move(crossing));
    }
    return found;
}

}  // namespace layering
