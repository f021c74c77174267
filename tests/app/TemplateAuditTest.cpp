#include "engine/testing/ControlAudit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace game {
void RegisterGameContent();
}  // namespace game

namespace {

// Tap areas that lie over what they stand for, so they draw nothing of their own.
const std::set<std::string> TAP_AREAS = {
    "TopPanel/TopPanelinfo/Level_group/LevelButton",  // over the level ring and its number
    "TopPanel/BlackBg",                               // the dim beside the open drawer closes it
    "StorePackAnimSet/CardTapArea",                   // over the revealed card it flips
    "MysteryBoxPanel/GamePage/TopPanel/RewardButton",  // over the reward counters it totals
};

// Every button and toggle of the app's templates shows a label, an icon or a picture.
TEST(TemplateAuditTest, EveryControlOfTheAppsTemplatesShowsSomething) {
    game::RegisterGameContent();
    for (const engine::BlankControl& blank : engine::AuditRegisteredTemplates()) {
        if (TAP_AREAS.count(blank.path)) continue;
        ADD_FAILURE() << blank.templatePath << ": " << blank.path << " shows nothing";
    }
}

}  // namespace
