#pragma once

namespace engine {

// Whether the device can reach the internet at all. A desktop reports reachable; tests and a
// future mobile backend set it.
class Reachability {
public:
    bool IsReachable() const { return _reachable; }
    void SetReachable(bool reachable) { _reachable = reachable; }

private:
    bool _reachable = true;
};

}  // namespace engine
