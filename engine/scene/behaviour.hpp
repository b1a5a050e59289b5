#pragma once

#include <string>

#include "engine/scene/game_time.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scheduler.hpp"

namespace engine {

/// A touch between two solid colliders, in 3D or 2D, as one of them sees it.
struct Contact {
    Object& own;    // the object of this side's collider
    Object& other;  // the object of the other collider
    std::vector<Vec3> points;
    Vec3 normal;             // away from the other collider
    Vec3 relative_velocity;  // the other's minus this one's, just before they met

    Vec3 point() const { return points.empty() ? own.position() : points.front(); }
};

/// A component with rules of its own, which the engine calls as the frame goes by.
class Behaviour : public Component {
public:
    /// Once, after whatever made or first activated it has returned, before its first frame.
    virtual void on_start() {}
    /// Before each physics step.
    virtual void on_step() {}
    virtual void on_frame() {}
    /// After delayed calls and routines; for animators and effects.
    virtual void on_animate() {}
    virtual void on_late_frame() {}
    virtual void on_message(const std::string& /*method*/, const std::string& /*text*/) {}

    /// Contacts and triggers reach the collider's object and the object of its body. A collider
    /// that is switched off or destroyed leaves without an end or an exit.
    virtual void on_contact(const Contact&) {}
    virtual void on_contact_stay(const Contact&) {}
    virtual void on_contact_end(const Contact&) {}
    virtual void on_trigger_enter(Object& /*other*/) {}
    virtual void on_trigger_stay(Object& /*other*/) {}
    virtual void on_trigger_exit(Object& /*other*/) {}

    /// The pointer went down on this object's collider, is still held, or has lifted anywhere.
    virtual void on_press() {}
    virtual void on_hold() {}
    virtual void on_release() {}

    /// Delayed calls count game seconds, stack, survive deactivation and end with their owner.
    template <class Self, class Result>
    void call_after(float delay, Result (Self::*method)()) {
        call_every(delay, 0, method);
    }
    void call_after(float delay, Action action) { scheduler().call_after(*this, delay, std::move(action)); }
    template <class Self, class Result>
    void call_every(float first_delay, float period, Result (Self::*method)()) {
        const auto call = [self = static_cast<Self*>(this), method] { (self->*method)(); };
        scheduler().call_after(*this, first_delay, call, key_of(method), period);
    }
    template <class Self, class Result>
    void cancel_calls(Result (Self::*method)()) {
        scheduler().cancel_calls(*this, key_of(method));
    }
    void cancel_calls() { scheduler().cancel_calls(*this, std::nullopt); }
    template <class Self, class Result>
    bool is_call_pending(Result (Self::*method)()) const {
        return scheduler().has_call(*this, key_of(method));
    }

    /// Runs the routine's first step at once. It ends when the object is deactivated.
    RoutineId start(Routine routine) { return scheduler().start(*this, std::move(routine)); }
    void stop(RoutineId routine) { scheduler().stop(routine); }
    void stop_routines() { scheduler().stop_routines(*this); }

private:
    friend class World;

    void on_liveness_change() final;

    bool started_ = false;
};

/// Calls `callback` with each live behaviour of an object.
template <class Callback>
void for_each_behaviour(Object& object, Callback&& callback) {
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.components()[i].get());
        if (behaviour && behaviour->is_live()) guarded(object.name, [&] { callback(*behaviour); });
    }
}

/// A handler for a button or an event that calls a method through a `Ref`:
/// `action(manager, &Manager::select, 3)`.
template <class Target, class Method, class... Args>
Action action(Target& target, Method method, Args... args) {
    return [link = Ref<Target>(target), method, args...] { (link.operator->()->*method)(args...); };
}

}  // namespace engine
