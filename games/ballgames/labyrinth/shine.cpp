#include "games/ballgames/labyrinth/shine.hpp"

#include "engine/render/draw_queue.hpp"

namespace games::labyrinth {

void Glint::draw(DrawQueue& queue) {
    // Half-way between the light and the eye is where a mirror ball shows the light; the spot is
    // lifted a little towards the eye so that the ball itself does not hide it.
    constexpr float size = 0.55f, lift = 0.35f;
    const Vec3 centre(queue.model()[3]);
    const Quat facing = queue.facing();
    const Vec3 towards_eye = -(facing * axis::forward);
    const Vec3 spot = centre + unit(light + towards_eye) * radius + towards_eye * radius * lift;
    const float half = radius * size;
    const auto corner = [&](Vec2 at) {
        return Corner{spot + facing * Vec3((at - 0.5f) * 2.0f * half, 0), at, colour};
    };
    queue.begin({.texture = spot_.texture, .additive = true});
    queue.add_quad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void Breathing::on_create() {
    brightest_ = halo->colour;
    on_frame();
}

void Breathing::on_frame() {
    const float breath = 0.5f - 0.5f * std::cos(tau * game_time().now() / seconds);
    halo->colour = brightest_.with_alpha(brightest_.a * blend(faintest, 1.0f, breath));
}

}  // namespace games::labyrinth
