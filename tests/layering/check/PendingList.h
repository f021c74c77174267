#pragma once

#include "layering/check/Crossing.h"

#include <string>
#include <vector>

namespace layering {

// The crossings known today and being removed: one line each, "rule file what" (what runs to the
// line's end); blank lines and lines starting with '#' are notes. The list may only shrink: an
// entry that matches no crossing is itself an error, so a fixed crossing leaves the list too.
class PendingList {
public:
    struct Entry {
        int line = 0;
        std::string rule, file, what;
    };

    // Nothing is tolerated by an empty list. A line with fewer than three fields is refused.
    static PendingList Parse(const std::string& text, const std::string& listPath);

    // The crossings the list does not name, and the list's own errors (stale or malformed lines)
    // as crossings of rule "pending" at the list's lines.
    std::vector<Crossing> Filter(const std::vector<Crossing>& found) const;

private:
    std::string _path;
    std::vector<Entry> _entries;
    std::vector<Crossing> _malformed;
};

}  // namespace layering
