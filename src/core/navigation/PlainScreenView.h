#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/core/navigation/ScreenId.h"

#include "engine/resources/Resources.h"

#include <string>

namespace game {

// The main screen of a content scene whose feature is not built yet: its title, and ready at once.
class PlainScreenView : public MosvalBase {
public:
    ScreenId screenId = ScreenId::None;  // set by the template

protected:
    void Start() override;
};

// The plain main screen named name (its template's root) for the screen id.
engine::Resources::Builder PlainScreenBuilder(const std::string& name, ScreenId id);
// Registers a plain main-screen template under "Prefabs/Views/" for every content scene whose
// path is still free: call it after the features have registered their screens.
void RegisterPlainScreenTemplates();

}  // namespace game
