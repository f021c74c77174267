#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/core/navigation/ScreenId.h"

namespace game {

// The main screen of a content scene whose feature is not built yet: its title, and ready at once.
class PlainScreenView : public MosvalBase {
public:
    ScreenId screenId = ScreenId::None;  // set by the template

protected:
    void Start() override;
};

// Registers a plain main-screen template under "Prefabs/Views/" for every content scene.
void RegisterPlainScreenTemplates();

}  // namespace game
