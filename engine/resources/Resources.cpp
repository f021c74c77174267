/*
 * Keeps a process-wide registry of templates by path, builds object trees from them, and reads
 * asset files below one root folder. Instantiating by path and LoadAsync both look the template up
 * through Load. Asynchronous requests wait in a list tied to the current world until a frame hook
 * completes them. A pointer from Load, including a request's asset, is valid only until its path
 * is registered again, replaced or unregistered.
 */
#include "engine/resources/Resources.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/TemplateBuilder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace engine {

namespace {

std::map<std::string, std::unique_ptr<Template>>& Registry() {
    static std::map<std::string, std::unique_ptr<Template>> registry;
    return registry;
}

std::string DefaultAssetsRoot() {
    if (const char* env = std::getenv("HUDDLE_ASSETS"); env && *env) return env;
    return std::string(HUDDLE_SOURCE_DIR) + "/assets";
}

std::string& AssetsRootRef() {
    // The environment is read once, on first use; a later change to HUDDLE_ASSETS has no effect.
    static std::string root = DefaultAssetsRoot();
    return root;
}

// Pending asynchronous loads of the current world, completed from its next frame on.
struct PendingLoads {
    unsigned long long world = 0;
    Subscription hook;
    std::vector<std::pair<std::shared_ptr<ResourceRequest>, long long>> requests;
};

PendingLoads& Pending() {
    static PendingLoads pending;
    World& world = World::Current();
    // On a change of world the old requests are dropped without being completed, and the hook
    // moves to the new world.
    if (pending.world != world.Id()) {
        pending.requests.clear();
        pending.world = world.Id();
        pending.hook = world.AddFrameHook(FramePhase::EarlyUpdate, [] {
            auto& p = Pending();
            // Taken out first, so that a LoadAsync made while a request completes can append to
            // p.requests without disturbing this loop.
            auto due = std::move(p.requests);
            p.requests.clear();
            const long long frame = World::Current().clock().frameCount;
            for (auto& [request, startFrame] : due) {
                // A request made in frame 7 is put back if the hook still sees frame 7, and
                // completes in frame 8.
                if (frame > startFrame) request->Complete();
                else p.requests.emplace_back(std::move(request), startFrame);
            }
        });
    }
    return pending;
}

}  // namespace

bool Resources::RegisterTemplate(const std::string& path, Builder build, std::source_location where) {
    // The default argument is evaluated at the call site, so the owner is the function that called
    // RegisterTemplate.
    return RegisterTemplate(path, std::move(build), std::string(where.function_name()));
}

bool Resources::RegisterTemplate(const std::string& path, Builder build, const std::string& owner) {
    // For a new path the lookup inserts a null slot, which passes the test below and is filled at
    // once.
    auto& slot = Registry()[path];
    if (slot && !slot->owner.empty() && slot->owner != owner) {
        Log::Error("Resources", "template " + path + " is registered by " + slot->owner +
                                    "; a second registration by " + owner + " is refused");
        return false;
    }
    slot = std::make_unique<Template>(Template{path, std::move(build), owner});
    return true;
}

void Resources::ReplaceTemplate(const std::string& path, Builder build) {
    auto& slot = Registry()[path];
    // Copied before the assignment below destroys the template that holds it.
    std::string owner = slot ? slot->owner : std::string();
    slot = std::make_unique<Template>(Template{path, std::move(build), std::move(owner)});
}

std::string Resources::TemplateOwner(const std::string& path) {
    const Template* tmpl = Load(path);
    return tmpl ? tmpl->owner : std::string();
}

void Resources::UnregisterTemplate(const std::string& path) { Registry().erase(path); }

const Template* Resources::Load(const std::string& path) {
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : it->second.get();
}

std::vector<std::string> Resources::TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& [path, tmpl] : Registry()) paths.push_back(path);
    return paths;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>();
    // The lookup happens now and only completion waits, so asset is already set on return. A
    // request for an unknown path completes too, with a null asset.
    request->asset = Load(path);
    Pending().requests.emplace_back(request, World::Current().clock().frameCount);
    return request;
}

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) {
    const Template* tmpl = Load(path);
    return tmpl ? &Instantiate(*tmpl, parent) : nullptr;
}

GameObject& Resources::Instantiate(const Template& tmpl, GameObject* parent) {
    World& world = World::Current();
    GameObject* root = nullptr;
    {
        // The scope closes before RunLifecycle, so the lifecycle starts on a whole tree that is
        // already under its parent.
        World::ConstructionScope scope;
        TemplateBuilder builder;
        root = &tmpl.build(builder);
        if (parent) root->SetParent(parent);
    }
    world.RunLifecycle(*root);
    return *root;
}

void Resources::SetAssetsRoot(std::string folder) { AssetsRootRef() = std::move(folder); }
const std::string& Resources::AssetsRoot() { return AssetsRootRef(); }

std::optional<std::string> Resources::FindAsset(const std::string& path,
                                                std::initializer_list<const char*> extensions) {
    if (path.find("..") != std::string::npos) return std::nullopt;  // stays inside assets/
    std::error_code ec;
    for (const char* ext : extensions) {
        const std::string file = AssetsRoot() + "/" + path + ext;
        // With the error_code, a path that cannot be examined counts as not found and the next
        // extension is tried.
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    // The order is the priority: "data/cards" is tried as it stands, then as data/cards.json, then
    // as data/cards.txt.
    auto file = FindAsset(path, {"", ".json", ".txt"});
    if (!file) return std::nullopt;
    // Binary mode keeps line endings as they are in the file.
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
