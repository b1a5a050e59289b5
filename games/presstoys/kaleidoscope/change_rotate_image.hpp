#pragma once

#include "games/common/game.hpp"

namespace games::kaleidoscope {

/// Turns the picture.
class RotateScreen : public Behaviour {
public:
    /// Degrees a second.
    float Speed = 0;
    Ref<Object> ScreenTransform;

    void on_frame() override { ScreenTransform->rotate_by({0, 0, Speed * game_time().delta()}); }
};

/// Sways its object about where it started.
class SpeedMove : public Behaviour {
public:
    /// How far it sways along each axis.
    Vec3 ChangeSpeed;
    float tempo = 1;

    void on_start() override { startposition = object().position(); }
    void on_frame() override {
        object().set_position(startposition + std::sin(game_time().now()) * ChangeSpeed * tempo);
    }

private:
    Vec3 startposition;
};

/// Tilting sets how fast the picture turns, and a tap fades to the next one.
class ChangeRotateImage : public Behaviour {
public:
    std::vector<Sprite> Images;
    Ref<RotateScreen> rotateimage;
    /// The two layers take turns to hold the picture on show.
    Ref<SpriteRenderer> front, back;
    /// The turning speed that one g of sideways tilt adds.
    float velocitaLerp = 0;
    float startspeed = 0;
    float changingspeed = 1;
    Event<> fade_began;

    /// Does nothing during a fade and the pause after it.
    void Next();

    void on_frame() override;

private:
    Routine cross_fade();

    std::size_t ImageIndex = 0;
    bool Isfront = true;
    bool Isfading = false;
};

}  // namespace games::kaleidoscope
