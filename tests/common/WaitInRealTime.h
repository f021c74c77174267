#pragma once

#include <chrono>
#include <functional>

namespace testing_support {

// Repeats step until done holds or limit of real time has passed, resting pause after each
// step: loopback replies, brokers and other processes take real time, however fast the virtual
// frames run. done is asked first and once more at the limit; true when it held.
[[nodiscard]] bool WaitInRealTime(const std::function<void()>& step, const std::function<bool()>& done,
                                  std::chrono::duration<double> limit = std::chrono::seconds(10),
                                  std::chrono::duration<double> pause = std::chrono::microseconds(200));

// Repeats step for the whole of limit, resting pause after each: lets what is in flight land
// where nothing marks that it has.
void RunForRealTime(const std::function<void()>& step, std::chrono::duration<double> limit,
                    std::chrono::duration<double> pause = std::chrono::milliseconds(5));

}  // namespace testing_support
