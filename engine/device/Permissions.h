#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

// Runtime permissions by name ("android.permission.CAMERA", "location", ...). Answers come
// back through the callback on a later Poll, never during Request, as a system dialog would.
// The desktop grants everything; tests script what the user answers.
class Permissions {
public:
    // grantEverything: the desktop's answers; otherwise nothing is granted until asked.
    explicit Permissions(bool grantEverything = true) : _grantEverything(grantEverything) {}

    static Permissions& Instance();

    bool IsGranted(const std::string& permission) const;
    // The callback is called once, from a later Poll. A permission already granted, or one
    // the user said never to ask again about, is answered without asking.
    void Request(const std::string& permission, std::function<void(PermissionAnswer)> callback);
    // Delivers the answers to requests made before this call; once a frame.
    void Poll();

    // Sends the user to the app's page in the system settings; here it is only counted.
    void OpenAppSettings() { ++_settingsOpened; }
    int AppSettingsOpened() const { return _settingsOpened; }

    // Scripting: the user's next answers to requests for this permission, in order; until
    // then it is not granted. When none is left, the user grants on the desktop and denies
    // otherwise.
    void ScriptAnswers(const std::string& permission, std::vector<PermissionAnswer> answers);
    // The user changing the permission in the system settings.
    void SetGranted(const std::string& permission, bool granted);
    // Every permission the user was shown a dialog for, in order.
    const std::vector<std::string>& Asked() const { return _asked; }

private:
    enum class State { NotAsked, Granted, Denied, Blocked };
    struct Pending {
        std::string permission;
        std::function<void(PermissionAnswer)> callback;
        PermissionAnswer answer;
    };
    State StateOf(const std::string& permission) const;
    PermissionAnswer Ask(const std::string& permission);
    void Apply(const std::string& permission, PermissionAnswer answer);

    bool _grantEverything = true;
    std::map<std::string, State> _states;
    std::map<std::string, std::deque<PermissionAnswer>> _scripted;
    std::vector<Pending> _pending;
    std::vector<std::string> _asked;
    int _settingsOpened = 0;
};

}  // namespace engine
