#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Runs each operation with each id that names no path segment ("", "." and ".."), letting
// replies arrive with frames(); each run must add exactly 1 to failures (its callback once,
// failing).
inline void ExpectEachRefusedOnce(const std::vector<std::function<void(const std::string&)>>& operations,
                                  const int& failures, const std::function<void()>& frames) {
    for (const char* id : {"", ".", ".."}) {
        for (std::size_t i = 0; i < operations.size(); ++i) {
            const int before = failures;
            operations[i](id);
            frames();
            EXPECT_EQ(failures - before, 1) << "operation " << i << " with \"" << id << '"';
        }
    }
}

}  // namespace testing_support
