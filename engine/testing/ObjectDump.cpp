/*
 * Turns an object's components and texts into strings that fit on a single dump line. The two
 * public functions are independent and hold no state.
 */
#include "engine/testing/ObjectDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {
std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the buffer must go back through free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // When demangling fails, the raw name from type_info stands in.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}
}  // namespace

std::string ComponentNames(const GameObject& go) {
    std::string names;
    for (const auto& c : go.components()) {
        // The transform is recognised by its address, not its type.
        if (c.get() == &go.transform()) continue;
        if (!names.empty()) names += ',';
        names += ShortTypeName(typeid(*c));
    }
    return names;
}

std::string EscapeForDump(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (ch == '\n') out += "\\n";
        else if (ch == '\t') out += "\\t";
        else if (ch == '\r') continue;
        else out += ch;
    }
    return out;
}

}  // namespace engine
