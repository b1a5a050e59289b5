#pragma once

#include <map>

#include "engine/physics/queries.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine {

/// Remembers which colliders touch, and tells their behaviours what began, lasts and ended.
/// Pairs are told in the order their colliders were made, so that runs repeat exactly.
class TouchTracker {
public:
    /// As the first collider sees it.
    struct Details {
        std::vector<Vec3> points;
        Vec3 normal{};
        Vec3 relative_velocity{};
    };

    void note_contact(ColliderBase& a, ColliderBase& b, Details details);
    void note_overlap(ColliderBase& a, ColliderBase& b);
    /// Overlaps last without being noted again, until one of the two colliders is retested.
    void retest_overlaps_of(const ColliderBase& collider) { retested_.push_back(collider.serial()); }
    /// Once after each step.
    void deliver();

private:
    enum class Stage { Began, Lasts, Ended };

    struct Pair {
        Ref<ColliderBase> first;
        Ref<ColliderBase> second;
        bool is_overlap;
        Details details;
        bool is_new = true;
        bool is_noted = true;
    };

    using Key = std::tuple<std::uint64_t, std::uint64_t, bool>;

    Pair& note(ColliderBase& first, ColliderBase& second, bool is_overlap);
    static void tell(const Pair& pair, Stage stage, bool as_first);

    std::map<Key, Pair> pairs_;
    std::vector<std::uint64_t> retested_;
};

}  // namespace engine
