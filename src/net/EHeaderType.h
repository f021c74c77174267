#pragma once

namespace game {

// Which set of headers a request carries (APIHandler::GetHeaders).
enum class EHeaderType {
    None = 0,
    Token = 1,
    Login = 2,
    Generic = 3,
    Basic = 4,
};

}  // namespace game
