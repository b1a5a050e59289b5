#pragma once

#include "games/presstoys/popit/shape_selector.hpp"

namespace games::popit {

/// Pops the bubbles of one shape. A bubble is popped exactly while its own renderer is off; its first
/// child then shows the popped look.
class popup3d : public Behaviour {
public:
    /// Since the shape was last shown or completed; a flip does not reset it.
    static inline int popcounter = 0;

    /// Its width fills the screen.
    Ref<SpriteRenderer> rink;
    /// The parent of the bubbles.
    Ref<Object> pops;
    int Totalpop = 0;
    /// 1, 2 or 3: which selector is told of the completion.
    int gamenumber = 1;
    Event<Object&> bubble_popped;

    void popit(Object& bubble);
    void ResetPops();
    void Flipit();

    void on_start() override;
    void on_frame() override;

private:
    void on_enable() override;
    ShapeSelector& selector() const;
};

}  // namespace games::popit
