#pragma once

#include "games/common/game.hpp"

namespace games::numberblocks {

/// Lets each finger drag a body about on a spring.
class MultiDragRigidbody2D : public Behaviour {
public:
    int maxTouch = 2;
    /// The number of the layer that bodies are picked on.
    int layerMask = 0;
    float distance = 0.2f;
    float dampingRatio = 1;
    float frequency = 1.8f;
    /// A body's damping while it is held.
    float linearDrag = 1;
    float angularDrag = 5;
    /// Holds a body by its centre, in place of the point that was touched.
    bool centerOfMass = false;
    Event<Object&> grabbed;

    /// `length` is how far from the camera the spring's end is kept.
    Routine DragObject(int Id, float length);

    void on_start() override;
    void on_frame() override;

private:
    struct Damping {
        float linear, angular;
    };

    void grab(const Touch& touch);
    int fingers_on(const Body2D& body) const;

    std::vector<Ref<Spring2D>> springJoints;
    Ref<Camera> cam;
    /// What each held body had before the first finger took it.
    std::map<Handle, Damping> own_damping_;
};

}  // namespace games::numberblocks
