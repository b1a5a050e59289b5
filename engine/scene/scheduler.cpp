/*
 * Runs delayed calls and resumes routines when what they wait for has come. run_due_calls() works
 * off the calls that have fallen due; resume_after_frame() moves on routines whose wait is over,
 * and resume_waiting_for() those that wait for a given moment. A routine runs its first stretch
 * inside start(). Stopping one just marks it, and calls and routines share one counter for their
 * ids.
 */
#include "engine/scene/scheduler.hpp"

#include "engine/scene/game_time.hpp"
#include "engine/scene/object.hpp"

namespace engine {
namespace {

// A whole number of frames must not be missed by a rounding error.
constexpr double time_slack = 1e-5;

}  // namespace

void Scheduler::call_after(const Referable& owner, float delay, Action action, MethodKey key, float period) {
    calls_.push_back(
        {++last_id_, owner.handle(), key, game_time().precise_now() + delay, period, std::move(action)});
}

void Scheduler::cancel_calls(const Referable& owner, std::optional<MethodKey> key) {
    std::erase_if(
        calls_, [&](const Call& call) { return call.owner == owner.handle() && (!key || call.key == *key); });
}

bool Scheduler::has_call(const Referable& owner, MethodKey key) const {
    return std::ranges::any_of(
        calls_, [&](const Call& call) { return call.owner == owner.handle() && call.key == key; });
}

void Scheduler::run_due_calls() {
    std::erase_if(calls_, [](const Call& call) { return !Referable::find(call.owner); });
    // While game time stands still, even a call with no delay waits.
    if (game_time().delta() == 0) return;

    const double now = game_time().precise_now();
    // Ids are kept instead of iterators, because an action may add or cancel calls. Sorting by
    // time, then id, runs calls due at the same moment in the order they were made.
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const Call& call : calls_) {
        if (call.due <= now + time_slack) due.emplace_back(call.due, call.id);
    }
    std::ranges::sort(due);

    for (const auto& [time, id] : due) {
        const auto call = std::ranges::find(calls_, id, &Call::id);
        if (call == calls_.end()) continue;  // an earlier call cancelled it
        // A copy, since the action may cancel its own call or make `calls_` move its contents.
        const Action action = call->action;
        if (call->period > 0) {
            // Counted from the due time, so lateness does not add up: due at 2.0 with period 0.5,
            // it is next due at 2.5 even if now is 2.01. If now is 3.2 it becomes 3.2, and the
            // missed turns shrink to one.
            call->due = std::max(time + call->period, now);
        } else {
            calls_.erase(call);
        }
        guarded("delayed call", action);
    }
}

// The count also catches an owner switched off and on again between two checks.
bool Scheduler::Running::is_alive() const {
    return !stopped && !routine.is_done() && owner &&
           owner->object().deactivation_count() == owner_deactivations;
}

RoutineId Scheduler::start(Component& owner, Routine routine) {
    if (!owner.object().is_active_in_scene()) {
        log_warning("a routine cannot start on the inactive object {}", owner.object().path());
        return RoutineId::None;
    }
    const RoutineId id{++last_id_};
    // A list keeps this entry in place when the routine starts others from within resume().
    routines_.push_back({id, owner, owner.object().deactivation_count(), std::move(routine)});
    resume(routines_.back());
    return id;
}

void Scheduler::stop(RoutineId id) {
    for (Running& running : routines_) running.stopped |= running.id == id;
}

void Scheduler::stop_routines(const Component& owner) {
    for (Running& running : routines_) running.stopped |= running.owner.get() == &owner;
}

bool Scheduler::is_running(RoutineId id) const {
    const auto running = std::ranges::find(routines_, id, &Running::id);
    return running != routines_.end() && running->is_alive();
}

void Scheduler::resume(Running& running) {
    guarded(running.owner->object().name, [&] { running.routine.resume(); });
    const Wait& wait = running.routine.wait();
    const GameTime& time = game_time();
    running.waiting_since_frame = time.frame();
    running.due =
        (wait.kind == Wait::Kind::RealSeconds ? time.precise_real_now() : time.precise_now()) + wait.duration;
}

bool Scheduler::is_due(const Running& running) const {
    const Wait& wait = running.routine.wait();
    const GameTime& time = game_time();
    // An unknown id, None included, counts as ended, so such a wait is over.
    if (wait.kind == Wait::Kind::OtherRoutine) return !is_running(wait.other);
    // Keeps a routine that began to wait in this frame from going on within it.
    if (running.waiting_since_frame == time.frame()) return false;

    bool holds = false;
    switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::GameSeconds: return running.due <= time.precise_now() + time_slack;
        case Wait::Kind::RealSeconds: return running.due <= time.precise_real_now() + time_slack;
        case Wait::Kind::Condition:
            guarded("wait condition", [&] { holds = wait.holds(wait.condition); });
            return holds;
        default: return false;
    }
}

void Scheduler::resume_after_frame() {
    // Ended routines go here and nowhere else, since one may be stopped while it is running.
    routines_.remove_if([](const Running& running) { return !running.is_alive(); });
    auto running = routines_.begin();
    // The count is taken first, so routines started on the way wait for the next pass.
    for (std::size_t left = routines_.size(); left > 0; --left, ++running) {
        if (running->is_alive() && is_due(*running)) resume(*running);
    }
}

void Scheduler::resume_waiting_for(Wait::Kind moment) {
    auto running = routines_.begin();
    for (std::size_t left = routines_.size(); left > 0; --left, ++running) {
        if (running->is_alive() && running->routine.wait().kind == moment) resume(*running);
    }
}

}  // namespace engine
