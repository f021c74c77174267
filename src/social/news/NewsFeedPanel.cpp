/*
 * Runs the base start first, then reports the activity and tells any scene handler that loading is
 * done.
 */
#include "src/social/news/NewsFeedPanel.h"

#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/SceneHandler.h"

namespace game {

void NewsFeedPanel::Start() {
    MosvalBase::Start();
    AnalyticsManager::FireActivity("NewsFeed");
    if (SceneHandler) SceneHandler->OnSceneLoaded();
}

}  // namespace game
