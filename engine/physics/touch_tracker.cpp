/*
 * Collects the touches of a step and turns them into begin, stay and end calls. Pairs live from
 * step to step in a map keyed by both serial numbers and the kind of touch. Notes mark what was
 * seen, and deliver compares them with what was known, informs both sides and clears the marks.
 */
#include "engine/physics/touch_tracker.hpp"

namespace engine {
namespace {

bool is_live(const Ref<ColliderBase>& collider) {
    return collider && collider->is_live();
}

}  // namespace

TouchTracker::Pair& TouchTracker::note(ColliderBase& first, ColliderBase& second, bool is_overlap) {
    // An existing pair is kept with its state, which is how a lasting touch differs from a new
    // one.
    return pairs_.try_emplace({first.serial(), second.serial(), is_overlap}, Pair{first, second, is_overlap})
        .first->second;
}

void TouchTracker::note_contact(ColliderBase& a, ColliderBase& b, Details details) {
    // The lower serial goes first, so one pair has one key; swapping the sides reverses normal and
    // velocity.
    if (a.serial() > b.serial())
        return note_contact(b, a, {std::move(details.points), -details.normal, -details.relative_velocity});
    Pair& pair = note(a, b, false);
    // The first report of a step has the speed from before the impact.
    if (!pair.is_noted || pair.details.points.empty()) {
        pair.details = std::move(details);
    } else {
        pair.details.points.insert(pair.details.points.end(), details.points.begin(), details.points.end());
    }
    pair.is_noted = true;
}

void TouchTracker::note_overlap(ColliderBase& a, ColliderBase& b) {
    (a.serial() < b.serial() ? note(a, b, true) : note(b, a, true)).is_noted = true;
}

void TouchTracker::deliver() {
    std::ranges::sort(retested_);
    const auto was_retested = [&](std::uint64_t serial) {
        return std::ranges::binary_search(retested_, serial);
    };

    for (auto entry = pairs_.begin(); entry != pairs_.end();) {
        const auto& [first, second, is_overlap] = entry->first;
        Pair& pair = entry->second;
        // A contact must be noted each step to last. An overlap also lasts unnoted if neither side
        // was retested, since nothing about it has changed.
        const bool lasts = pair.is_noted || (is_overlap && !was_retested(first) && !was_retested(second));
        // If either side is gone or switched off, the pair is erased without an end call.
        const bool exists = is_live(pair.first) && is_live(pair.second);
        if (exists) {
            const Stage stage = pair.is_new ? Stage::Began : lasts ? Stage::Lasts : Stage::Ended;
            tell(pair, stage, true);
            tell(pair, stage, false);
        }
        pair.is_new = pair.is_noted = false;
        entry = exists && lasts ? std::next(entry) : pairs_.erase(entry);
    }
    retested_.clear();
}

void TouchTracker::tell(const Pair& pair, Stage stage, bool as_first) {
    const ColliderBase& own = *(as_first ? pair.first : pair.second);
    Object& other = (as_first ? pair.second : pair.first)->object();
    const auto inform = [&](Behaviour& behaviour) {
        if (pair.is_overlap) {
            if (stage == Stage::Began) behaviour.on_trigger_enter(other);
            if (stage == Stage::Lasts) behaviour.on_trigger_stay(other);
            if (stage == Stage::Ended) behaviour.on_trigger_exit(other);
            return;
        }
        // Details are stored as the first collider sees them, so the second gets them reversed.
        const float side = as_first ? 1 : -1;
        const Contact contact{own.object(), other, pair.details.points, pair.details.normal * side,
                              pair.details.relative_velocity * side};
        if (stage == Stage::Began) behaviour.on_contact(contact);
        if (stage == Stage::Lasts) behaviour.on_contact_stay(contact);
        if (stage == Stage::Ended) behaviour.on_contact_end(contact);
    };
    for_each_behaviour(own.object(), inform);
    // The body's object is told as well, unless the collider sits on it and has just been served.
    if (own.body_object && own.body_object != own.object()) for_each_behaviour(*own.body_object, inform);
}

}  // namespace engine
