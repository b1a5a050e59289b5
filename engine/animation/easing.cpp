/*
 * Computes easing shapes and smooth curves through points, with no state that changes between
 * calls. An Out shape that has an In partner is made by calling back into ease with that partner,
 * so a change to an In formula also changes its Out form.
 */
#include "engine/animation/easing.hpp"

namespace engine {
namespace {

// Four parabolas of equal steepness, which is span squared, so that they meet at height 1. At t =
// 1 / 2.75 the first gives 1, and the second gives 0.25 + 0.75 = 1.
float bounce(float t) {
    constexpr float steepness = 7.5625f, span = 2.75f;
    const auto arc = [&](float middle, float height) {
        return steepness * (t - middle / span) * (t - middle / span) + height;
    };
    if (t < 1 / span) return arc(0, 0);
    if (t < 2 / span) return arc(1.5f, 0.75f);
    return t < 2.5f / span ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
float mirrored(Ease in, float t) {
    return 1 - ease(in, 1 - t);
}

// Squeezes the In shape into the first half and its mirror image into the second: InOutQuad gives
// 0.125 at 0.25 and 0.875 at 0.75.
float both_ends(Ease in, float t) {
    return t < 0.5f ? ease(in, 2 * t) / 2 : 1 - ease(in, 2 - 2 * t) / 2;
}

}  // namespace

float ease(Ease kind, float t) {
    constexpr float overshoot = 1.70158f;
    // Makes both ends exact. InExpo's formula would give about 0.001 at 0, and Step reaches 1 only
    // through this line.
    if (t <= 0 || t >= 1) return clamp01(t);
    switch (kind) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return mirrored(Ease::InQuad, t);
        case Ease::InOutQuad: return both_ends(Ease::InQuad, t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return mirrored(Ease::InCubic, t);
        case Ease::InOutCubic: return both_ends(Ease::InCubic, t);
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return mirrored(Ease::InSine, t);
        case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::OutExpo: return mirrored(Ease::InExpo, t);
        // Dips below zero first, to about -0.088 at t = 0.5, so callers must accept results
        // outside 0..1.
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: return mirrored(Ease::InBack, t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * tau / 0.3f);
        case Ease::OutBounce: return bounce(t);
    }
    return t;
}

float Curve::slope(std::size_t index) const {
    const auto secant = [&](std::size_t i) {
        return (points_[i + 1].y - points_[i].y) / (points_[i + 1].x - points_[i].x);
    };
    if (index == 0) return secant(0);
    if (index + 1 == points_.size()) return secant(index - 1);
    const float before = secant(index - 1), after = secant(index);
    // A peak, a valley or a flat neighbour gets slope 0, which prevents overshoot. Otherwise the
    // harmonic mean leans to the gentler side: secants 1 and 3 give 1.5.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

float Curve::at(float x) const {
    const auto next = std::ranges::find_if(points_, [x](Vec2 point) { return point.x > x; });
    if (next == points_.begin()) return points_.at(0).y;
    if (next == points_.end()) return points_.back().y;

    const auto i = static_cast<std::size_t>(next - points_.begin());
    const Vec2 from = points_[i - 1], to = points_[i];
    const float width = to.x - from.x, t = (x - from.x) / width;
    // The second term is zero at both points, so it shapes the slopes there without moving the
    // curve off them.
    return blend(from.y, to.y, smooth_step(0, 1, t)) +
           width * t * (1 - t) * (slope(i - 1) * (1 - t) - slope(i) * t);
}

}  // namespace engine
