#pragma once

#include <array>
#include <bit>
#include <list>
#include <optional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/service.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/routine.hpp"

namespace engine {

/// Tells one method from another, so that delayed calls can be cancelled by method.
using MethodKey = std::array<std::uintptr_t, 2>;

template <class Owner, class Result>
MethodKey key_of(Result (Owner::*method)()) {
    return std::bit_cast<MethodKey>(method);
}

/// Keeps the delayed calls and routines. Behaviours reach it through their own methods.
class Scheduler : public Service<Scheduler> {
public:
    /// With a `period` above 0 the call repeats.
    void call_after(const Referable& owner, float delay, Action action, MethodKey key = {}, float period = 0);
    /// With no key, all of the owner's calls.
    void cancel_calls(const Referable& owner, std::optional<MethodKey> key);
    bool has_call(const Referable& owner, MethodKey key) const;

    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stop_routines(const Component& owner);
    bool is_running(RoutineId id) const;

    void run_due_calls();
    void resume_after_frame();
    void resume_waiting_for(Wait::Kind moment);

private:
    struct Call {
        std::uint64_t id;
        Handle owner;
        MethodKey key;
        double due;
        float period;
        Action action;
    };

    struct Running {
        RoutineId id;
        Ref<Component> owner;
        int owner_deactivations;
        Routine routine;
        std::int64_t waiting_since_frame = 0;
        double due = 0;
        bool stopped = false;

        bool is_alive() const;
    };

    void resume(Running& running);
    bool is_due(const Running& running) const;

    std::vector<Call> calls_;
    std::list<Running> routines_;
    std::uint64_t last_id_ = 0;
};

inline Scheduler& scheduler() {
    return Scheduler::current();
}

}  // namespace engine
