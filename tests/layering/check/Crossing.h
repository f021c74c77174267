#pragma once

#include <string>

namespace layering {

// One place where the code steps out of its layer. rule: "include" (a file uses a file of a
// target its own does not link), "macro" (an include whose name a macro makes), "symbol" (a
// library needs a symbol only an unlinked library defines), "prefab" (a template path spelled
// outside the target that registers it).
struct Crossing {
    std::string rule;
    std::string file;  // relative to the top; for "symbol", the library's target
    int line = 0;      // 0 when there is none (a symbol)
    std::string what;  // the included file, the macro, the symbol or the path
    std::string message;
};

// "file:line: layering [rule]: message", the form compilers use so that editors can jump to it.
std::string Describe(const Crossing& crossing);

}  // namespace layering
