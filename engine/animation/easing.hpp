#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class Ease {
    Linear,
    Step,  ///< Holds its start until the very end.
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// From 0 at `t` = 0 to 1 at `t` = 1; `t` is clamped.
float ease(Ease kind, float t);

/// A smooth function through points (x rising) that never overshoots them, and is level outside.
class Curve {
public:
    Curve(std::initializer_list<Vec2> points) : points_(points) {}

    float at(float x) const;

private:
    float slope(std::size_t index) const;

    std::vector<Vec2> points_;
};

}  // namespace engine
