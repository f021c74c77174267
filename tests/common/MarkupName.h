#pragma once

#include "src/base/TextCase.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// A name another user may choose, written as rich text: drawn rich it would read "HUGERED",
// huge and red; drawn plain it reads as typed.
inline constexpr const char* MARKUP_NAME = "<size=150>HUGE</size><color=#FF0000FF>RED</color>";

// The label reads exactly typed on screen, its tags shown rather than applied.
inline ::testing::AssertionResult ShowsAsTyped(const engine::Text* label, const std::string& typed) {
    if (!label) return ::testing::AssertionFailure() << "no label";
    if (label->VisibleText() != typed)
        return ::testing::AssertionFailure() << "reads \"" << label->VisibleText() << "\", typed \"" << typed << "\"";
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
