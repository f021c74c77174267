/*
 * Keeps scene builders by build index and carries out loads and unloads from a frame hook, not
 * inside the caller. Requests pass through Queue into a list tied to the current world; Advance
 * counts their frames down and hands them to Activate or Unload. The registry, the frame setting
 * and both events are shared by all worlds, while the list is dropped when the current world
 * changes. A scene must stay registered until its load activates, because Activate looks it up
 * with at(), which throws for an unknown index.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <map>
#include <vector>

namespace engine {

namespace {

struct Entry {
    std::string name;
    SceneManager::Builder build;
};

std::map<int, Entry>& SceneRegistry() {
    static std::map<int, Entry> registry;
    return registry;
}

int g_loadFrames = 2;

// One queued request. When unload is set, mode and framesLeft play no part.
struct Load {
    std::shared_ptr<AsyncOperation> op;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    int framesLeft = 0;
};

// Loads in flight for the current world, advanced once a frame before Start and Update.
struct Loads {
    unsigned long long world = 0;
    Subscription hook;
    std::vector<Load> list;
};

// Declared early because Current installs a hook that calls Advance, and Advance calls Current.
void Advance();

Loads& Current() {
    static Loads loads;
    World& world = World::Current();
    if (loads.world != world.Id()) {
        // Operations queued for the previous world are dropped without being completed.
        loads.list.clear();
        loads.world = world.Id();
        loads.hook = world.AddFrameHook(FramePhase::EarlyUpdate, [] { Advance(); });
    }
    return loads;
}

void Activate(const Load& load) {
    World& world = World::Current();
    const Entry& entry = SceneRegistry().at(load.buildIndex);
    if (load.mode == LoadSceneMode::Single) {
        // Collected first, so that unloading cannot disturb the walk over the world's scenes.
        std::vector<Scene*> old;
        for (const auto& s : world.Scenes())
            if (s.get() != &world.KeptScene()) old.push_back(s.get());
        for (Scene* s : old) {
            // Raised before the unload, while listeners can still look at the scene.
            SceneManager::sceneUnloaded().Raise(*s);
            world.UnloadScene(*s);
        }
    }
    Scene& scene = world.CreateScene(entry.name, load.buildIndex);
    Scene& previousActive = world.ActiveScene();
    // The new scene is active while its builder and lifecycle run. After an additive load the role
    // goes back to the previous scene, if that is still loaded and has a build index of 0 or more.
    world.SetActiveScene(scene);
    {
        World::ConstructionScope scope;
        entry.build(scene);
    }
    // The check for each root is needed because the lifecycle of an earlier root may have
    // destroyed a later one.
    for (GameObject* root : scene.GetRootGameObjects())
        if (root->IsAlive()) world.RunLifecycle(*root);
    if (load.mode == LoadSceneMode::Additive && previousActive.isLoaded() && previousActive.buildIndex() >= 0)
        world.SetActiveScene(previousActive);
    // The operation is complete before sceneLoaded listeners run.
    load.op->Complete();
    SceneManager::sceneLoaded().Raise(scene, load.mode);
}

void Unload(const Load& load) {
    World& world = World::Current();
    // If the scene is not loaded, no event is raised, but the operation still completes so that
    // its holder does not wait forever.
    if (Scene* scene = SceneManager::GetSceneByBuildIndex(load.buildIndex)) {
        SceneManager::sceneUnloaded().Raise(*scene);
        world.UnloadScene(*scene);
    }
    load.op->Complete();
}

void Advance() {
    auto& loads = Current();
    // Taken out whole, so requests made by a builder or listener do not change the list being
    // walked.
    auto list = std::move(loads.list);
    loads.list.clear();
    std::vector<Load> keep;
    for (auto& load : list) {
        if (load.unload) {
            Unload(load);
            continue;
        }
        if (load.framesLeft > 0) {
            --load.framesLeft;
            // With 2 load frames the step is 0.45: the first pass reaches 0.45, the second 0.9,
            // and the second also activates if allowed. A changed frame setting alters the step of
            // loads in flight, not their countdown.
            const float step = 0.9f / static_cast<float>(std::max(1, g_loadFrames));
            load.op->progress = std::min(0.9f, load.op->progress + step);
        }
        // Covers loads queued with 0 frames, which skip the climb, and evens out rounding in the
        // sum.
        if (load.framesLeft == 0) load.op->progress = 0.9f;
        if (load.framesLeft == 0 && load.op->allowSceneActivation) Activate(load);
        else keep.push_back(std::move(load));
    }
    // Loads started during this pass were appended to loads.list; they wait for the next frame.
    for (auto& l : keep) loads.list.push_back(std::move(l));
}

std::shared_ptr<AsyncOperation> Queue(int buildIndex, LoadSceneMode mode, bool unload, int frames) {
    // Only loads need a registered scene; an unload is queued for any index.
    if (!unload && !SceneManager::IsRegistered(buildIndex)) {
        Log::Error("scene", "no scene has build index " + std::to_string(buildIndex));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    Current().list.push_back({op, buildIndex, mode, unload, frames});
    return op;
}

}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder build) {
    SceneRegistry()[buildIndex] = {std::move(name), std::move(build)};
}
void SceneManager::ClearRegistry() { SceneRegistry().clear(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(SceneRegistry().size()); }
bool SceneManager::IsRegistered(int buildIndex) { return SceneRegistry().count(buildIndex) > 0; }

std::string SceneManager::NameOf(int buildIndex) {
    auto it = SceneRegistry().find(buildIndex);
    return it == SceneRegistry().end() ? std::string{} : it->second.name;
}

int SceneManager::BuildIndexOf(const std::string& name) {
    // The map is ordered by index, so of two scenes with the same name the lowest index wins.
    for (const auto& [index, entry] : SceneRegistry())
        if (entry.name == name) return index;
    return -1;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Queue(buildIndex, mode, false, g_loadFrames);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    // An unknown name becomes -1, which Queue refuses with null unless a scene is registered
    // there.
    return LoadSceneAsync(BuildIndexOf(name), mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { Queue(buildIndex, mode, false, 0); }
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { LoadScene(BuildIndexOf(name), mode); }

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    // The mode only fills the parameter, as Unload does not read it.
    return Queue(buildIndex, LoadSceneMode::Additive, true, 0);
}

Scene& SceneManager::GetActiveScene() { return World::Current().ActiveScene(); }

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (const auto& s : World::Current().Scenes())
        if (s->buildIndex() == buildIndex && buildIndex >= 0 && s->isLoaded()) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (const auto& s : World::Current().Scenes())
        if (s->name() == name && s->isLoaded()) return s.get();
    return nullptr;
}

// Negative counts become 0, which lets an asynchronous load activate on the first pass that
// handles it.
void SceneManager::SetLoadFrames(int frames) { g_loadFrames = std::max(0, frames); }
int SceneManager::LoadFrames() { return g_loadFrames; }

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() {
    // Created on first use, so subscribing works even during static initialisation.
    static Event<Scene&, LoadSceneMode> event;
    return event;
}

Event<Scene&>& SceneManager::sceneUnloaded() {
    static Event<Scene&> event;
    return event;
}

}  // namespace engine
