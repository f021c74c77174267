#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace game {

// Lives in the first scene and relays the system permission dialog's answer to the hub.
class PermissionController : public engine::Behaviour {
public:
    // The runtime permissions the app knows; only WRITE_EXTERNAL_STORAGE is asked for.
    enum class OPTIONS { NONE = 0, READ_EXTERNAL_STORAGE = 1, WRITE_EXTERNAL_STORAGE = 2, MAX_OPTIONS = 3 };

    // Remembers the option and raises the system dialog for the permission of that name.
    static void grantPermission(OPTIONS option);
    // The option's name ("WRITE_EXTERNAL_STORAGE"), also remembered as the selection; ""
    // for a code outside the options.
    std::string getPermissionValue(int code);
    void initHelpText() {}
    void request() {}

    // The answer to the dialog: the hub's PermissionCallBack.
    void PermissionResponseCallback(bool isPermissionGranted);

    static inline OPTIONS selectedPermission = OPTIONS::NONE;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription _answers;
};

}  // namespace game
