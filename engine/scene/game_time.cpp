/*
 * Adds a fixed frame of game time, scaled and capped, and pays it out in whole physics steps.
 */
#include "engine/scene/game_time.hpp"

#include <algorithm>

namespace engine {

void GameTime::begin_frame() {
    ++frame_;
    delta_ = std::clamp(frame_seconds * scale, 0.0f, max_frame);
    now_ += delta_;
    unstepped_ += delta_;
}

bool GameTime::take_step() {
    in_step_ = step > 0 && scale > 0 && unstepped_ >= step;
    if (in_step_) unstepped_ -= step;
    return in_step_;
}

}  // namespace engine
