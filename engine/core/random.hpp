#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"

namespace engine {

/// A small generator that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint32_t next();
    /// In 0..1, never 1.
    float fraction() { return static_cast<float>(next() >> 8) / (1 << 24); }
    float between(float low, float high) { return low + (high - low) * fraction(); }
    /// From `low` up to but not including `end`; `low` when that is no number at all.
    int integer(int low, int end);
    int below(int end) { return integer(0, end); }
    bool chance(float probability) { return fraction() < probability; }
    float sign() { return chance(0.5f) ? 1.0f : -1.0f; }
    Vec2 in_circle();
    Vec3 in_sphere();
    Vec3 direction();
    Quat rotation();

    template <class Range>
    decltype(auto) pick(Range&& items) {
        if (std::empty(items)) throw std::out_of_range("nothing to pick from");
        return *std::next(std::begin(items), below(static_cast<int>(std::size(items))));
    }

    template <class Range>
    void shuffle(Range& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
            std::swap(items[i], items[below(i + 1)]);
        }
    }

private:
    std::uint64_t state_;
};

/// The run's one seed, as two streams, so that retouching an effect never changes a deal.
struct Chance : Service<Chance> {
    explicit Chance(std::uint64_t seed) : rules(seed), decoration(~seed) {}

    Random rules;
    Random decoration;
};

/// For whatever decides a game.
inline Random& rng() {
    return Chance::current().rules;
}
/// For what is only seen or heard.
inline Random& decoration_rng() {
    return Chance::current().decoration;
}

}  // namespace engine
