#pragma once

#include "common/DevServerScreenFixture.h"
#include "minigames/RecordedSounds.h"

#include "src/base/AppConfig.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/ScreenId.h"

#include <functional>
#include <string>

namespace game::testing {

// A mini-game screen in a scene frame against the devserver on loopback, with 1000 coins; its
// sounds play into a recording.
class MiniGameScreenTest : public testing_support::DevServerScreenTest {
protected:
    // Points the settings at the devserver (configure adds the screen's own), registers the
    // templates and opens the screen.
    void Open(const std::function<void(AppConfig&, const std::string& base)>& configure,
              const std::function<void()>& registerTemplates, const char* path, ScreenId id) {
        Start(configure, "mini-games", 1000);
        GameServices::Current().Attach(&api, &data, &sounds.catalogue);
        registerTemplates();
        OpenScreen(path, id);
    }
    ~MiniGameScreenTest() override { GameServices::Current().Attach(&api, &data, nullptr); }  // the sounds go first

    RecordedSounds sounds;  // a member of the derived fixture: gone before the harness's world
};

}  // namespace game::testing
