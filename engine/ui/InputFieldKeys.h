#pragma once

namespace engine {

// The keys that edit a focused input field or move the focus between fields.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return, Tab, BackTab };

}  // namespace engine
