#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class TemplateBuilder;

// A screen or pop-up template: a function that builds its object tree.
struct Template {
    std::string path;
    std::function<GameObject&(TemplateBuilder&)> build;
};

// An asynchronous template load; `asset` is null when the path is unknown.
class ResourceRequest : public AsyncOperation {
public:
    const Template* asset = nullptr;
};

// Templates by resource path ("Prefabs/Views/HomePanel") and files from assets/ by path.
class Resources {
public:
    using Builder = std::function<GameObject&(TemplateBuilder&)>;

    static void RegisterTemplate(const std::string& path, Builder build);
    static void UnregisterTemplate(const std::string& path);
    static const Template* Load(const std::string& path);
    // Every registered path, in order.
    static std::vector<std::string> TemplatePaths();
    // Completes on a later frame.
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
    // Builds the template; the tree keeps its local layout under parent. Null for an unknown path.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    static GameObject& Instantiate(const Template& tmpl, GameObject* parent = nullptr);

    // assets/ files: the folder defaults to the source tree's assets/ or $HUDDLE_ASSETS.
    static void SetAssetsRoot(std::string folder);
    static const std::string& AssetsRoot();
    // The first existing file of path + each extension, e.g. {".png", ".jpg"}.
    static std::optional<std::string> FindAsset(const std::string& path, std::initializer_list<const char*> extensions);
    static std::optional<std::string> LoadText(const std::string& path);
};

}  // namespace engine
