#include "src/ui/Poolable.h"

#include "engine/core/GameObject.h"

namespace game {

void Poolable::OnDisable() {
    // A plain deactivation clears the object's active flag and a disable clears enabled first;
    // a disable with both still set comes from the object (or this component) being destroyed.
    if (gameObject().activeInHierarchy() && enabled()) _tornDown = true;
}

}  // namespace game
