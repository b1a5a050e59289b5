#pragma once

#include "games/common/game.hpp"

namespace games::conveyor {

/// The rules move a block in jumps. This child of the block glides after it.
class Glide : public Behaviour {
public:
    explicit Glide(float from_x) : x_(from_x) {}

    /// With the distance covered.
    Event<float> moved;

    void catch_up() { move_to_x(object().parent()->position().x); }
    void on_late_frame() override;

private:
    void move_to_x(float x);

    float x_;
};

/// The blade that is seen: it goes down with the knife, and springs back up after it.
class BladeFollower : public Behaviour {
public:
    explicit BladeFollower(Object& knife) : knife_(knife) {}

    Event<> started_down;

    void on_late_frame() override;

private:
    Ref<Object> knife_;
    bool was_raised_ = true;
};

/// Carries what lies on it along its own x, and stands still while it is empty.
class RunningBelt : public Behaviour {
public:
    /// With the speed of the impact.
    Event<float> hit;

    void on_contact(const Contact& contact) override;
    void on_contact_stay(const Contact& contact) override;
    void on_frame() override;

private:
    float running_for_ = 0;
};

}  // namespace games::conveyor
