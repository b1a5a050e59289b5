#pragma once

#include "engine/core/math.hpp"

namespace desktop {

/// A phone in the hand: how it is tilted, and any shake on top of that.
class Motion {
public:
    /// In g, as `Input::acceleration` gives it.
    engine::Vec3 tilt{0, 0, -1};

    void shake();
    /// Once a frame.
    void feed_input();

private:
    int shake_frames_left_ = 0;
};

}  // namespace desktop
