/*
 * Reads the list of tolerated crossings and subtracts it from those found. Parse sorts lines into
 * entries and malformed ones; Filter returns the crossings no entry matches, then the malformed
 * lines, then the entries that matched nothing.
 */
#include "layering/check/PendingList.h"

#include <sstream>

namespace layering {

PendingList PendingList::Parse(const std::string& text, const std::string& listPath) {
    PendingList list;
    list._path = listPath;
    std::stringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Counted before notes and blank lines are skipped, so errors point at the real line of
        // the list.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::stringstream fields(line);
        Entry entry;
        entry.line = number;
        // Skipping the blanks here lets what start at its first word and keep its inner spaces:
        // "include src/a.cpp b c" gives the what "b c". With fewer fields, what stays empty.
        fields >> entry.rule >> entry.file >> std::ws;
        std::getline(fields, entry.what);
        while (!entry.what.empty() && (entry.what.back() == ' ' || entry.what.back() == '\t')) entry.what.pop_back();
        if (entry.what.empty()) {
            list._malformed.push_back({"pending", listPath, number, line, "an entry is \"rule file what\": " + line});
            continue;
        }
        list._entries.push_back(std::move(entry));
    }
    return list;
}

std::vector<Crossing> PendingList::Filter(const std::vector<Crossing>& found) const {
    std::vector<Crossing> left;
    std::vector<bool> used(_entries.size(), false);
    for (const Crossing& crossing : found) {
        bool tolerated = false;
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            const Entry& entry = _entries[i];
            // The crossing's line is not compared, so an entry still matches after code moves
            // within its file. The loop goes on after a match, so that duplicate entries all count
            // as used.
            if (entry.rule == crossing.rule && entry.file == crossing.file && entry.what == crossing.what) {
                used[i] = true;
                tolerated = true;
            }
        }
        if (!tolerated) left.push_back(crossing);
    }
    left.insert(left.end(), _malformed.begin(), _malformed.end());
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (used[i]) continue;
        const Entry& entry = _entries[i];
        left.push_back({"pending", _path, entry.line, entry.what,
                        "no longer a crossing (" + entry.rule + " " + entry.file + " " + entry.what +
                            "): remove the line, the list only shrinks"});
    }
    return left;
}

}  // namespace layering
