/*
 * Formats a crossing as one report line, leaving out the number when it is not positive.
 */
#include "layering/check/Crossing.h"

namespace layering {

std::string Describe(const Crossing& crossing) {
    std::string where = crossing.file;
    if (crossing.line > 0) where += ":" + std::to_string(crossing.line);
    return where + ": layering [" + crossing.rule + "]: " + crossing.message;
}

}  // namespace layering
