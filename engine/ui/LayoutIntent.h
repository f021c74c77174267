#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// What a template means its object's layout to be, where the layout check cannot tell from the
// components alone: the screen's fixed bars, the layer pop-ups open on, a container whose
// children a script places in rows or cells, and the rules it is meant to break (for the object
// and everything under it).
class LayoutIntent : public Component {
public:
    enum class Role {
        None,
        Chrome,      // a bar fixed on the screen (top bar, bottom menu): no control belongs under it
        PopUpLayer,  // its children, but the chrome, are pop-ups
        Rows,        // its children stand in one column
        Columns,     // its children stand in one row
        Cells,       // its children stand in a grid of equal cells
    };
    // Rules the subtree is meant to break.
    enum Leeway : unsigned {
        MayOverlap = 1,    // a fanned stack of cards
        MayLeaveScreen = 2,  // a carousel's neighbours
        MayCutText = 4,    // a text that ellipsizes or scrolls
    };

    Role role = Role::None;
    unsigned leeway = 0;

    // go's own role; None when it declares none.
    static Role RoleOf(const GameObject& go);
    // Whether go or one of its ancestors declares that leeway.
    static bool Allows(const GameObject& go, Leeway what);
};

// Declares go's role (and keeps any leeway it has).
LayoutIntent& DeclareLayoutRole(GameObject& go, LayoutIntent::Role role);
// Lets go and its subtree break a rule.
LayoutIntent& DeclareLayoutLeeway(GameObject& go, unsigned leeway);

}  // namespace engine
