#pragma once

#include <cstdint>

#include "engine/core/service.hpp"

namespace engine {

/// Logic always runs in frames of this many real seconds.
inline constexpr float frame_seconds = 1.0f / 60;

class GameTime : public Service<GameTime> {
public:
    static constexpr float default_step = 0.02f;
    static constexpr float default_max_frame = 1.0f / 3;

    /// Game seconds per real second. 0 stops physics steps and delayed calls.
    float scale = 1;
    /// Game seconds per physics step.
    float step = default_step;
    /// The most game time that one frame may cover.
    float max_frame = default_max_frame;

    /// Game seconds covered by this frame, or by this step inside `on_step`.
    float delta() const { return in_step_ ? step : delta_; }
    /// Game seconds since the app started.
    float now() const { return static_cast<float>(now_); }
    double precise_now() const { return now_; }
    /// Real seconds since the app started.
    float real_now() const { return static_cast<float>(precise_real_now()); }
    double precise_real_now() const { return static_cast<double>(frame_) / 60; }
    std::int64_t frame() const { return frame_; }
    /// How far game time has run past the last step, in steps.
    float step_fraction() const { return static_cast<float>(unstepped_) / step; }

    void begin_frame();
    /// True while a physics step is owed; each true answer takes one.
    bool take_step();

private:
    std::int64_t frame_ = 0;
    double now_ = 0;
    double unstepped_ = 0;
    float delta_ = frame_seconds;
    bool in_step_ = false;
};

inline GameTime& game_time() {
    return GameTime::current();
}

}  // namespace engine
