/*
 * Works out where each star is from its age alone, with no state stepped from frame to frame. The
 * draw call sets the age and brightness, then draws a tail through the star's past places and two
 * glows at its head. Since the motion is a formula, the tail can ask for any earlier moment and
 * curves by itself.
 */
#include "games/presstoys/sparklers/starburst.hpp"

#include "engine/render/draw_queue.hpp"

namespace games::sparklers {
namespace {

constexpr float air_drag = 2.9f, tail_half_width = 0.11f;
constexpr int tail_pieces = 6;

void draw_spot(DrawQueue& queue, Vec2 centre, float size, Colour colour) {
    queue.add_rectangle(Rect::around(centre, Vec2{size}), {{0, 0}, {1, 1}}, colour, colour);
}

}  // namespace

Vec2 Starburst::place_at(const Star& star, float age) const {
    const float flown = 1 - std::exp(-air_drag * age);
    // Drag eats up the launch speed, so the star nears its reach: at 1 second it has gone 94
    // percent of the way. The second term is a fall from rest that settles to the style's speed;
    // with a fall of 0.5 it has sunk about 0.34 by then.
    return star.reach * flown - Vec2{0, style_.fall * (age - flown / air_drag)};
}

void Starburst::draw_tail(DrawQueue& queue, const Star& star, float age, float brightness) const {
    // A young star has a shorter tail, as there is no path from before its birth.
    const float length = std::min(style_.tail_seconds, age);
    // Each edge is a cut through the middle of the glow, which gives the tail soft sides.
    const auto edge = [&](int piece) {
        const float strength = 1 - static_cast<float>(piece) / tail_pieces;
        // Piece 0 is the head at the present age, and the last piece is the end of the tail.
        const float then = age - length * (1 - strength);
        const Vec2 centre = place_at(star, then), heading = unit(place_at(star, then + 0.05f) - centre);
        const Vec2 side = Vec2{-heading.y, heading.x} * tail_half_width * blend(0.4f, 1.0f, strength);
        const Colour colour = star.colour.with_alpha(brightness * std::sqrt(strength));
        return std::pair{Corner{transform_point(queue.model(), Vec3(centre - side, 0)), {0.5f, 0}, colour},
                         Corner{transform_point(queue.model(), Vec3(centre + side, 0)), {0.5f, 1}, colour}};
    };
    auto front = edge(0);
    for (int piece = 1; piece <= tail_pieces; ++piece) {
        const auto back = edge(piece);
        queue.add_quad({back.first, back.second, front.second, front.first});
        front = back;
    }
}

void Starburst::draw(DrawQueue& queue) {
    // The extra frame keeps the age above zero on the first draw, when the star would otherwise
    // have no tail.
    const auto age = static_cast<float>(game_time().precise_now() - born_) + frame_seconds;
    queue.begin({glow_.texture, true});
    for (int i = 0; const Star& star : stars_) {
        // Hashing the index gives a star the same luck in each frame, so its lifetime and flicker
        // stay steady.
        const float luck = hash01(i++);
        // Stars last 75 to 100 percent of the style's seconds, 1.5 to 2 for a style of 2, so none
        // outlives the blast.
        const float spent = age / (style_.seconds * blend(0.75f, 1.0f, luck));
        // Full until 55 percent of the star's life, then down to exactly zero, which the next test
        // relies on.
        const float brightness = smooth_step(1, 0.55f, spent);
        if (brightness == 0) continue;
        draw_tail(queue, star, age, brightness);

        const float flicker = 1 + 0.45f * smooth_step(0.25f, 0.6f, spent) * std::sin(age * 28 + luck * 40);
        const Vec2 head = place_at(star, age);
        draw_spot(queue, head, 0.45f * flicker, star.colour.with_alpha(brightness * 0.8f));
        draw_spot(queue, head, 0.17f * flicker, palette::white.with_alpha(brightness));
    }
}

}  // namespace games::sparklers
