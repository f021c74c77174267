#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// One command of a drive script: wait S, waitfor TEXT [S], tap TARGET, press TARGET, release,
// type TARGET TEXT, drag TARGET DX DY, back, screenshot FILE, dump. Arguments with spaces may be
// quoted with "...".
struct ScriptCommand {
    enum class Kind { Wait, WaitFor, Tap, Press, Release, Type, Drag, Back, Screenshot, Dump } kind = Kind::Wait;
    std::string target;  // TEXT of waitfor, TARGET of tap, press and type, FILE of screenshot
    std::string text;    // TEXT of type
    double seconds = 0;  // wait, and the limit of waitfor
    double dx = 0, dy = 0;  // drag: pixels to the right and down
    int line = 0;
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error;  // empty when the whole script parsed
};

// Blank lines and lines starting with '#' are skipped.
ScriptParseResult ParseScript(const std::string& text);

constexpr double DEFAULT_WAITFOR_SECONDS = 10;
// The longest wait or waitfor: a longer time is cut to it, so no script waits without end.
constexpr double MAX_WAIT_SECONDS = 86400;
// The longest drag, each way, in pixels.
constexpr double MAX_DRAG_PIXELS = 10000;

}  // namespace engine
