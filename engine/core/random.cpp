/*
 * Draws every shape and range from one stream of 32-bit numbers, so the order of calls decides the
 * results.
 */
#include "engine/core/random.hpp"

namespace engine {

std::uint32_t Random::next() {
    // SplitMix64.
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int Random::integer(int low, int end) {
    if (end <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - low);
    // Scales by the top half of the product: for 1 up to 7, a draw of 0x80000000 gives 1 + 3 = 4.
    return static_cast<int>(low + static_cast<std::int64_t>((next() * span) >> 32));
}

Vec2 Random::in_circle() {
    // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(fraction());
    return direction_at(between(0, 360)) * radius;
}

Vec3 Random::in_sphere() {
    const float radius = std::cbrt(fraction());
    return direction() * radius;
}

Vec3 Random::direction() {
    const float z = between(-1, 1);
    return {direction_at(between(0, 360)) * std::sqrt(1 - z * z), z};
}

Quat Random::rotation() {
    const Quat aim = rotation_between(axis::forward, direction());
    return aim * turn_about(axis::forward, between(0, 360));
}

}  // namespace engine
