/*
 * Formats a random libuuid value as text.
 */
#include "engine/formats/Guid.h"

#include <uuid/uuid.h>

namespace engine {

std::string NewGuid() {
    uuid_t id;
    uuid_generate_random(id);
    // 36 characters and the NUL.
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}

}  // namespace engine
