#pragma once

#include <string>

namespace game {

// A runtime permission by its full platform name; one shared record per permission.
struct AndroidPermission {
    std::string permissionValue;

    static const AndroidPermission READ_EXTERNAL_STORAGE;
    static const AndroidPermission WRITE_EXTERNAL_STORAGE;
};

inline const AndroidPermission AndroidPermission::READ_EXTERNAL_STORAGE{"android.permission.READ_EXTERNAL_STORAGE"};
inline const AndroidPermission AndroidPermission::WRITE_EXTERNAL_STORAGE{"android.permission.WRITE_EXTERNAL_STORAGE"};

}  // namespace game
