#pragma once

#include <algorithm>
#include <span>

#include "engine/core/colour.hpp"

/// The pour rule on plain data. Layers are listed from the bottom up, as colours or as palette numbers.
namespace games::tubesort {

inline constexpr int tube_capacity = 4;
inline constexpr int min_tubes = 2, max_tubes = 18;
inline constexpr int colour_count = 16;
inline constexpr int level_count = 500;

inline bool is_same_colour(int a, int b) {
    return a == b;
}

inline bool is_same_colour(engine::Colour a, engine::Colour b) {
    const engine::Vec4 difference = a.vector() - b.vector();
    return glm::dot(difference, difference) < 1e-10f;
}

/// How many layers of one colour lie on top.
template <class Layer>
int top_run(std::span<const Layer> layers) {
    const auto differs = [&](const Layer& layer) { return !is_same_colour(layer, layers.back()); };
    return static_cast<int>(std::find_if(layers.rbegin(), layers.rend(), differs) - layers.rbegin());
}

/// A run is poured whole or not at all.
template <class Layer>
bool accepts(std::span<const Layer> target, int run, const Layer& colour) {
    return target.empty() ||
           (tube_capacity - std::ssize(target) >= run && is_same_colour(target.back(), colour));
}

template <class Layer>
bool is_complete(std::span<const Layer> layers) {
    return top_run(layers) == tube_capacity;
}

}  // namespace games::tubesort
