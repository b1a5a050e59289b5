#pragma once

#include "games/common/game.hpp"

namespace games::soapbubbles {

class ManageBubble : public Behaviour {
public:
    static inline Ref<ManageBubble> instance;

    /// The burst effect.
    Template pts;
    Ref<AudioSource> Bsound;
    /// The backdrop, whose width is fitted to the screen.
    Ref<SpriteRenderer> Adjuster;

    void on_start() override;
};

/// Pulses, and pops under a finger.
class ScriptBubble : public Behaviour {
public:
    /// Where a popped bubble starts again: below the screen, up to so far to either side.
    static constexpr float restart_height = -6, restart_reach = 2.5f;

    /// Radians a second.
    float AnimationSpeed = 1;
    /// Raised while the bubble is still where it burst.
    Event<> popped;

    void on_start() override;
    void on_frame() override;
    void restart_below();

private:
    void pop(Vec3 point);

    Ref<Collider2D> BubbleCollier;
    Vec3 startscale{1};
};

class DestroyitAfterInterval : public Behaviour {
public:
    explicit DestroyitAfterInterval(float seconds) : Interval(seconds) {}

    float Interval;

    void on_start() override { call_after(Interval, &DestroyitAfterInterval::Destroyit); }
    void Destroyit() { destroy(object()); }
};

}  // namespace games::soapbubbles
