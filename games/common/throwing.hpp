#pragma once

#include "games/common/flick_throw.hpp"

/// What the scenes of the throwing games have in common.
namespace games::throwing {

/// Gives a ball its collider and its model, which springs into view. Until it is let loose it meets
/// nothing but the shelf, so no stray ball can knock it away.
MeshRenderer& dress_ball(Object& ball, float radius, MeshPtr mesh, MaterialPtr material);
/// From now on it meets everything but the shelf, so it can never come to rest there.
void let_loose(Object& ball);

/// Gives a thrower its "ShotPoint" above an unseen shelf, a parent for its balls, and its answer
/// to a press.
void add_shot_point(Object& root, FlickThrow& thrower, Vec3 position, float ball_radius);
/// A hand that flicks from the throwing point, until the first throw.
void add_flick_hint(Object& hud, FlickThrow& thrower, std::string caption, float caption_height);

/// Air rushing past a thrown ball. It swells from silence.
Sound whoosh_sound(float hz);

/// Sounds whenever something hits its object: the harder, the louder.
class KnockSound : public Behaviour {
public:
    KnockSound(Sound sound, float loudest_speed) : sound_(std::move(sound)), loudest_speed_(loudest_speed) {}

    /// The strength of each knock that was heard, up to 1.
    Event<float> knocked;

    void on_contact(const Contact& contact) override;

private:
    Sound sound_;
    float loudest_speed_;
    float quiet_until_ = 0;
};

}  // namespace games::throwing
