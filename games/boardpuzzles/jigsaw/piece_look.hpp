#pragma once

#include "games/common/game.hpp"

namespace games::jigsaw {

/// How a piece shows: its part of the picture, and a place in the pile that a higher sorting order
/// brings nearer. A piece scaled up to be held also lifts off the table.
class PieceLook : public Behaviour {
public:
    static constexpr float rest_scale = 0.68f, held_scale = 0.75f;

    /// The card that carries the face; it moves towards the camera while the piece itself stays at z = 0.
    Ref<Object> card;
    Ref<MeshRenderer> face;
    int sortingOrder = 0;
    /// Tells apart pieces of equal order, which would otherwise fight for the same depth.
    int tie = 0;

    void set_sprite(const Sprite& sprite);
    void on_late_frame() override;
};

}  // namespace games::jigsaw
