#pragma once

#include <list>

#include "engine/animation/easing.hpp"
#include "engine/core/event.hpp"
#include "engine/core/service.hpp"
#include "engine/scene/object.hpp"

namespace engine {

struct TweenDef {
    static constexpr int forever = -1;

    float seconds = 0.3f;
    Ease ease = Ease::OutCubic;
    float delay = 0;
    int plays = 1;
    /// Every second play runs backwards.
    bool yoyo = false;
    /// Runs on while the game is paused.
    bool real_time = false;
    /// Called at the end, unless it is cancelled.
    Action then;
};

/// Tweens may overlap on one target, and end when it is destroyed.
class Tweens : public Service<Tweens> {
public:
    void add(const Referable& target, TweenDef def, std::function<void(float)> apply);
    void cancel(const Referable& target);
    bool is_running(const Referable& target) const;
    void advance();

private:
    struct Running {
        Handle target;
        TweenDef def;
        std::function<void(float)> apply;
        float time = 0;
        bool has_ended = false;

        bool is_alive() const { return !has_ended && Referable::find(target); }
        void advance(float delta);
    };

    std::list<Running> running_;
};

/// Calls `apply` each frame with the eased progress, from 0 to 1.
inline void tween(const Referable& target, TweenDef def, std::function<void(float)> apply) {
    Tweens::current().add(target, std::move(def), std::move(apply));
}
inline void cancel_tweens(const Referable& target) {
    Tweens::current().cancel(target);
}
inline bool is_tweening(const Referable& target) {
    return Tweens::current().is_running(target);
}

/// These start from wherever the object is once the delay has passed.
void move_to(Object& object, Vec3 position, TweenDef def = {});
void move_local_to(Object& object, Vec3 local_position, TweenDef def = {});
void scale_to(Object& object, Vec3 local_scale, TweenDef def = {});
void rotate_local_to(Object& object, Quat local_rotation, TweenDef def = {});
/// Uses the object's `Fade`, adding one if need be.
void fade_to(Object& object, float opacity, TweenDef def = {});

/// A springy wobble of the scale, by a fraction on each axis. Several may overlap safely.
void punch_scale(Object& object, Vec3 strength, float seconds = 0.4f);

}  // namespace engine
