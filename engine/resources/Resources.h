#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

namespace engine {

class TemplateBuilder;

// A screen or pop-up template: a function that builds its object tree, and who registered it.
struct Template {
    std::string path;
    std::function<GameObject&(TemplateBuilder&)> build;
    std::string owner;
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

    // A path has one owner: a registration by another owner is refused with an error naming
    // both, and the first stays (false then). The same owner registering again replaces its
    // own (a second start in one process), and a path without an owner is taken. The owner
    // defaults to the registering function.
    static bool RegisterTemplate(const std::string& path, Builder build,
                                 std::source_location where = std::source_location::current());
    static bool RegisterTemplate(const std::string& path, Builder build, const std::string& owner);
    // Swaps the path's builder for another (tests put fakes in place of real screens); the
    // path keeps its owner, whose next registration puts its own back. A stand-in on a free
    // path has no owner: the first registration takes the path.
    static void ReplaceTemplate(const std::string& path, Builder build);
    static void UnregisterTemplate(const std::string& path);
    // The owner of the path's template; empty when none is registered.
    static std::string TemplateOwner(const std::string& path);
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
