#pragma once

#include "games/common/game.hpp"

namespace games::dishes {

/// Throws a random dish into the room at each tap, and counts those that break.
class utensilsController : public Behaviour {
public:
    static inline Ref<utensilsController> instance;

    /// Each has a body, a collider, a mesh, a disabled audio source, and its pieces as hidden children.
    std::vector<Template> dishes;
    /// The impulse along z.
    float force = 1;
    /// Its width fills the screen.
    Ref<SpriteRenderer> sr;
    Ref<Text> counterText;
    int counter = 0;
    Ref<Object> parentobj;
    Event<> thrown;

    void on_start() override;
    void on_frame() override;
};

/// Tumbles a dish about one of its own axes.
class utensilRandomRotation : public Behaviour {
public:
    /// Degrees a frame.
    float rotationFactor = 0;

    void on_frame() override;

private:
    void on_enable() override { r = rng().below(3); }

    int r = 0;
};

/// Breaks a dish when it meets the object tagged "ground".
class utensilsTrigger : public Behaviour {
public:
    static constexpr float seconds_in_pieces = 1;

    /// Once the pieces have their bodies.
    Event<const Contact&> broke;

    void on_contact(const Contact& contact) override;

private:
    bool is_broken_ = false;
};

}  // namespace games::dishes
