#pragma once

#include "src/core/navigation/MosvalBase.h"

namespace game {

// The news scene's main screen; its NewsFeedViewController does the work.
class NewsFeedPanel : public MosvalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Views/NewsFeedPanel";

protected:
    void Start() override;
};

// Registers the news screen over its plain placeholder.
void RegisterNewsFeedTemplates();

}  // namespace game
