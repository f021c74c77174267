#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Scenes by build index, each a builder function that creates the scene's root objects.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(int buildIndex, std::string name, Builder build);
    static void ClearRegistry();
    static int sceneCountInBuildSettings();
    static bool IsRegistered(int buildIndex);
    static std::string NameOf(int buildIndex);
    static int BuildIndexOf(const std::string& name);

    // Progress climbs to 0.9 over LoadFrames() frames and holds there until
    // allowSceneActivation; activation builds the scene (Single unloads every other scene but
    // the kept objects). Null for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the start of the next frame (never under the caller's feet).
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    static Scene& GetActiveScene();
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static Scene* GetSceneByName(const std::string& name);

    static void SetLoadFrames(int frames);
    static int LoadFrames();

    static Event<Scene&, LoadSceneMode>& sceneLoaded();
    static Event<Scene&>& sceneUnloaded();
};

}  // namespace engine
