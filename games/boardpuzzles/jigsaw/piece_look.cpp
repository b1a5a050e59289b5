/*
 * Shows a piece's share of the picture through its face's material, and turns its sorting order
 * and scale into the depth of its card.
 */
#include "games/boardpuzzles/jigsaw/piece_look.hpp"

namespace games::jigsaw {
namespace {

constexpr float order_step = 0.02f, tie_step = 0.001f, lift = 1.2f;

}  // namespace

void PieceLook::set_sprite(const Sprite& sprite) {
    Material& material = face->own_material();
    material.texture = sprite.texture;
    material.texture_scale = sprite.uv.size();
    material.texture_offset = sprite.uv.min;
}

void PieceLook::on_late_frame() {
    const float held = smooth_step(rest_scale, held_scale, object().local_scale().x);
    const float depth = static_cast<float>(sortingOrder) * order_step + static_cast<float>(tie) * tie_step;
    // Divided by the scale, which the parent applies again. Order 3 with tie 5 gives 0.065 at any
    // scale, plus up to 1.2 when held.
    card->set_local_position({0, 0, -(depth + held * lift) / object().local_scale().x});
}

}  // namespace games::jigsaw
