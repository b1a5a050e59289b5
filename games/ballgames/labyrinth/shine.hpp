#pragma once

#include "games/common/game.hpp"

namespace games::labyrinth {

/// The bright spot of the lamp on a polished ball: where, seen from the camera, the ball mirrors
/// the light. It stays there however the ball turns.
class Glint : public Drawable {
public:
    Glint(float ball_radius, Vec3 towards_light) : radius(ball_radius), light(unit(towards_light)) {
        order = 50;
    }

    float radius;
    Vec3 light;
    Colour colour = rgb(0xFFFFFF, 0.9f);

    void draw(DrawQueue& queue) override;

private:
    Sprite spot_ = sprites::glow();
};

/// Makes a goal's halo swell and fade like slow breath.
class Breathing : public Behaviour {
public:
    Ref<SpriteRenderer> halo;
    float seconds = 2.4f;
    /// The lowest of the glow, against its brightest.
    float faintest = 0.55f;

private:
    void on_create() override;
    void on_frame() override;

    Colour brightest_;
};

}  // namespace games::labyrinth
