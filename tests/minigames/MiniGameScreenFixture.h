#pragma once

#include "common/DevServerScreenFixture.h"

#include "src/base/AppConfig.h"
#include "src/core/navigation/ScreenId.h"

#include <functional>
#include <string>

namespace game::testing {

// A mini-game screen in a scene frame against the devserver on loopback, with 1000 coins.
class MiniGameScreenTest : public testing_support::DevServerScreenTest {
protected:
    // Points the settings at the devserver (configure adds the screen's own), registers the
    // templates and opens the screen.
    void Open(const std::function<void(AppConfig&, const std::string& base)>& configure,
              const std::function<void()>& registerTemplates, const char* path, ScreenId id) {
        Start(configure, "mini-games", 1000);
        registerTemplates();
        OpenScreen(path, id);
    }
};

}  // namespace game::testing
