#pragma once

#include "games/common/game.hpp"

namespace games::gears {

/// Picks the gear under a new touch, and plays the click.
class activategear : public Behaviour {
public:
    static inline Ref<activategear> instance;

    /// A gear is being dragged.
    bool activate = false;
    Ref<AudioSource> mysource;
    Sound myclip;
    Event<Object&> picked;

    void Playsound(const Sound& clip, float pitch, float randomPitch, bool waitForComplete);

    void on_frame() override;

private:
    void on_create() override { instance = this; }
};

/// Turns the whole train from one gear. It is enabled only while that gear is held.
class dragAndRotate : public Behaviour {
public:
    /// Whether a drag across (one) or upwards (two) turns the train, and in which sense.
    bool oneaxisp = false, twoaxisp = false, oneaxisn = false, twoaxisn = false;
    /// In meshing order.
    std::vector<Ref<Object>> gears;

    void on_frame() override;

private:
    void turn_train(float first_gear_pixels, float random_pitch);
};

/// Swings the camera's parent round the model, for a drag that begins on nothing.
class CamMover : public Behaviour {
public:
    /// Both the gain of a drag and the rate of the easing.
    float speed = 5;
    /// Yaw and tilt.
    float x = 45, y = 30;
    /// Its width fills the screen.
    Ref<SpriteRenderer> rink;

    void on_start() override;
    void on_late_frame() override;

private:
    void follow(const Touch& touch);

    bool rotating = false;
};

}  // namespace games::gears
