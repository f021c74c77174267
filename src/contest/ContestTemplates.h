#pragma once

namespace game {

// The contest screens over the plain one of the same resource name: the contest list, the
// team builder with its grid tiles, and the captain screen.
void RegisterContestTemplates();

// Each sub-feature's templates.
void RegisterContestHubTemplates();
void RegisterContestBuilderTemplates();
void RegisterContestCaptainTemplates();
void RegisterContestRewardTemplates();
void RegisterContestDetailsTemplates();
void RegisterContestLineUpTemplates();
void RegisterContestTutorialTemplate();
void RegisterContestChatTemplates();

}  // namespace game
