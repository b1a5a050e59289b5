#pragma once

#include "engine/scene/object.hpp"

namespace games::infinityloop {

/// Infinity Loop: ten pictures of turned tiles to set upright.
void build(engine::Object& root);

/// The pictures, in the order of their buttons.
inline constexpr std::array<const char*, 10> picture_names{
    "sailboat", "balloon", "cat", "house", "rocket", "fish", "mushroom", "cactus", "whale", "icecream"};
inline constexpr int tiles_per_side = 4;

}  // namespace games::infinityloop
