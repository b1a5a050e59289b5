/*
 * Runs timed changes of objects from one list. The helpers wrap a property in an apply function
 * and add it; each advance first drops what has ended, then gives each living tween its time step,
 * and the tween turns its own time into eased progress for apply. Start values are read at the
 * first apply, which comes after the delay.
 */
#include "engine/animation/tween.hpp"

#include "engine/render/drawable.hpp"
#include "engine/scene/game_time.hpp"

namespace engine {
namespace {

Vec3 towards(Vec3 from, Vec3 to, float t) {
    return t == 1 ? to : glm::mix(from, to, t);
}
Quat towards(Quat from, Quat to, float t) {
    return glm::slerp(from, to, t);
}

template <class Value>
void tween_property(Object& object, Value (Object::*get)() const, Object& (Object::*set)(Value), Value to,
                    TweenDef def) {
    // The lambda is mutable because it keeps the start value between calls. Its plain reference to
    // the object relies on the liveness check made before each step.
    tween(object, std::move(def), [&object, get, set, to, from = std::optional<Value>{}](float t) mutable {
        if (!from) from = (object.*get)();
        (object.*set)(towards(*from, to, t));
    });
}

}  // namespace

void Tweens::add(const Referable& target, TweenDef def, std::function<void(float)> apply) {
    running_.push_back({target.handle(), std::move(def), std::move(apply)});
}

void Tweens::cancel(const Referable& target) {
    // Only marks the tweens and leaves the list as it is, so a callback may cancel while advance
    // is walking through it.
    for (Running& each : running_) each.has_ended |= each.target == target.handle();
}

bool Tweens::is_running(const Referable& target) const {
    return std::ranges::any_of(
        running_, [&](const Running& each) { return each.target == target.handle() && each.is_alive(); });
}

void Tweens::advance() {
    running_.remove_if([](const Running& each) { return !each.is_alive(); });
    auto each = running_.begin();
    // The count is taken beforehand, so tweens added by a callback wait for the next call. A list
    // keeps its iterators valid when they are appended.
    for (std::size_t left = running_.size(); left > 0; --left, ++each) {
        const float delta = each->def.real_time ? frame_seconds : game_time().delta();
        // Liveness is checked again because an earlier tween in this pass may have cancelled this
        // one or destroyed its target.
        if (each->is_alive() && delta > 0) guarded("tween", [&] { each->advance(delta); });
    }
}

void Tweens::Running::advance(float delta) {
    constexpr float slack = 1e-5f;
    time += delta;
    if (time < def.delay) return;
    // The slack lets summed frame times reach the end despite rounding, and keeps the division
    // valid when seconds is 0.
    const float played = (time - def.delay + slack) / std::max(def.seconds, slack);
    has_ended = def.plays != TweenDef::forever && played >= static_cast<float>(def.plays);

    // A long frame that passes the end lands exactly on progress 1 of the last play.
    const int play = has_ended ? def.plays - 1 : floor_to_int(played);
    const float progress = has_ended ? 1 : played - static_cast<float>(play);
    // With 0.5 seconds, two plays and yoyo, time 0.6 is play 1 at progress 0.2, which goes to the
    // easing as 0.8. Such a tween ends at 0, back where it started.
    apply(ease(def.ease, def.yoyo && play % 2 == 1 ? 1 - progress : progress));
    if (has_ended && def.then) def.then();
}

void move_to(Object& object, Vec3 position, TweenDef def) {
    tween_property<Vec3>(object, &Object::position, &Object::set_position, position, std::move(def));
}

void move_local_to(Object& object, Vec3 local_position, TweenDef def) {
    tween_property<Vec3>(object, &Object::local_position, &Object::set_local_position, local_position,
                         std::move(def));
}

void scale_to(Object& object, Vec3 local_scale, TweenDef def) {
    tween_property<Vec3>(object, &Object::local_scale, &Object::set_local_scale, local_scale, std::move(def));
}

void rotate_local_to(Object& object, Quat local_rotation, TweenDef def) {
    tween_property<Quat>(object, &Object::local_rotation, &Object::set_local_rotation, local_rotation,
                         std::move(def));
}

void fade_to(Object& object, float opacity, TweenDef def) {
    // The component is added at once, even if the tween has a delay.
    const Ref<Fade> fade = object.try_get<Fade>() ? object.get<Fade>() : object.add<Fade>();
    tween(object, std::move(def), [fade, opacity, from = std::optional<float>{}](float t) mutable {
        if (!from) from = fade->opacity;
        fade->opacity = blend(*from, opacity, t);
    });
}

void punch_scale(Object& object, Vec3 strength, float seconds) {
    constexpr float swings = 1.5f;
    tween(object, {.seconds = seconds, .ease = Ease::Linear, .real_time = true},
          [&object, strength, applied = Vec3{1}](float t) mutable {
              const Vec3 factor = 1.0f + strength * (std::sin(t * swings * tau) * (1 - t) * (1 - t) * 1.4f);
              // Multiplies by the new factor and divides by the one applied last time, so scale
              // changes made by others in between survive. The factor is back at 1 when t is 1,
              // which leaves no trace of the wobble.
              object.set_local_scale(object.local_scale() * factor / std::exchange(applied, factor));
          });
}

}  // namespace engine
