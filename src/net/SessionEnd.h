#pragma once

namespace game {

// The app's log-out, which OK on a 401 reply's alert runs. The hub offers it; without it the
// REST client forgets the stored login itself (token file and cache).
class SessionEnd {
public:
    virtual void Logout() = 0;

protected:
    ~SessionEnd() = default;
};

}  // namespace game
