/*
 * Gathers the contest sub-features' template registrations into one call, so a caller need not
 * name them singly.
 */
#include "src/contest/ContestTemplates.h"

namespace game {

void RegisterContestTemplates() {
    RegisterContestHubTemplates();
    RegisterContestBuilderTemplates();
    RegisterContestCaptainTemplates();
    RegisterContestRewardTemplates();
    RegisterContestDetailsTemplates();
    RegisterContestTutorialTemplate();
    RegisterContestChatTemplates();
}

}  // namespace game
