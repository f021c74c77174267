#include "src/core/navigation/PlainScreenView.h"

#include "src/base/TextCase.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// The owner of the plain screens' templates.
constexpr char PLAIN_SCREENS[] = "plain screens";
}  // namespace

void PlainScreenView::Start() {
    MosvalBase::Start();
    // Comes after the base class has applied the skin, so the scene isn't reported ready with the
    // wrong look. Without a handler nothing is reported.
    if (SceneHandler) SceneHandler->OnSceneLoaded();
}

engine::Resources::Builder PlainScreenBuilder(const std::string& name, ScreenId id) {
    // Name and id are captured by value, because the builder is kept and runs after this function
    // has returned.
    return [name, id](engine::TemplateBuilder& b) -> engine::GameObject& {
        auto& root = b.Panel(name, engine::Stretch());
        root.AddComponent<engine::Image>().SetColor(Theme::Background);
        auto& view = root.AddComponent<PlainScreenView>();
        view.viewName = name;
        view.screenId = id;
        const std::string title = ToUpper(std::string(ScreenIdName(id)));
        // Between the top bar and the bottom menu, where the screen's content would be.
        auto& titleText = b.Text(root, "TitleText", title, engine::Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 200}));
        style::Label(titleText, FontRole::Title);
        return root;
    };
}

void RegisterPlainScreenTemplates() {
    // Counts through the enum as integers, so the content scenes must follow HomeScene without
    // gaps, up to SCENE_COUNT.
    for (int scene = static_cast<int>(SceneType::HomeScene); scene < SCENE_COUNT; ++scene) {
        const auto screen = MainScreenOf(static_cast<SceneType>(scene));
        if (!screen) continue;
        const std::string name(screen->templateName);
        const std::string path = std::string(VIEWS_PATH) + name;
        const std::string owner = engine::Resources::TemplateOwner(path);
        // A path these screens own already is registered again, so a second call doesn't mistake
        // its own templates for a feature's.
        if (!owner.empty() && owner != PLAIN_SCREENS) continue;  // a feature's own screen
        engine::Resources::RegisterTemplate(path, PlainScreenBuilder(name, screen->id), PLAIN_SCREENS);
    }
}

}  // namespace game
