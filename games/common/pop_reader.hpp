#pragma once

#include "games/common/game.hpp"

namespace games {

/// Whatever pops the bubbles tagged "pop": the bubble wrap's manager.
class PopReceiver {
public:
    virtual void changesprite(Object& bubble) = 0;

protected:
    ~PopReceiver() = default;
};

/// What the touch readers of the bubble wrap and of the light switches share.
class PopReader : public Behaviour {
public:
    /// Pops the bubble at a screen position, and logs any hit.
    void Castray(Vec2 pos);
    /// The world point under a screen position, as far from the camera as this object's z.
    Vec2 getTouchPosition(Vec2 touchPosition) const {
        return Vec2(main_camera().screen_to_world(touchPosition, object().position().z));
    }

protected:
    /// Hands the bubble at a screen position, if any, to the receiver on or above this object.
    void pop_at(Vec2 screen_point);
    static void log_phase(const Touch& touch);
};

}  // namespace games
