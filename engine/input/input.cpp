/*
 * Turns queued device reports into one steady picture per frame. Touch reports, keys and text wait
 * until begin_frame, which swaps in the keys and text, retires touches that ended, applies the
 * reports in order and then derives the pointer from the first touch. `touches_` and `contacts_`
 * share their indices, so whatever adds to or erases from one must do the same to the other.
 */
#include "engine/input/input.hpp"

#include <utility>

namespace engine {

// The result points into `touches_`, so it must not be kept past the next begin_frame or
// drop_touches.
const Touch* Input::find_touch(int finger) const {
    const auto touch = std::ranges::find(touches_, finger, &Touch::finger);
    return touch == touches_.end() ? nullptr : &*touch;
}

bool Input::key_pressed(Key key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

// With the contact forgotten, later moves and the lift of a finger still down are discarded by
// apply; it takes a new Began to be listed again.
void Input::drop_touches() {
    touches_.clear();
    contacts_.clear();
    pointer_pressed_ = pointer_held_ = pointer_released_ = false;
}

void Input::feed_touch(ContactId contact, TouchPhase phase, Vec2 position) {
    reports_.push_back({contact, phase, position});
}

// Clearing first means that a touch still waiting to begin never shows. Cancelling at the last
// known position adds no movement.
void Input::feed_cancel_all() {
    reports_.clear();
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        feed_touch(contacts_[i], TouchPhase::Cancelled, touches_[i].position);
    }
}

void Input::feed_motion(Vec3 acceleration, Quat attitude) {
    acceleration_ = acceleration;
    attitude_ = attitude;
}

void Input::begin_frame() {
    keys_ = std::exchange(next_keys_, {});
    typed_ = std::exchange(next_typed_, {});
    retire_ended_touches();

    // A report that would hide a beginning or an end waits a frame, with all later ones of its contact.
    std::deque<Report> waiting;
    // Once one report of a contact waits, its later ones must too, or they would overtake it.
    for (const Report& report : reports_) {
        const bool is_behind = std::ranges::find(waiting, report.contact, &Report::contact) != waiting.end();
        if (is_behind || !apply(report)) waiting.push_back(report);
    }
    reports_ = std::move(waiting);
    follow_pointer();
}

void Input::retire_ended_touches() {
    // Going backwards, an erase shifts only entries already visited. The index is signed so that
    // it can reach -1.
    for (auto i = std::ssize(touches_) - 1; i >= 0; --i) {
        if (!touches_.begin()[i].is_over()) continue;
        touches_.erase(touches_.begin() + i);
        contacts_.erase(contacts_.begin() + i);
    }
    for (Touch& touch : touches_) {
        // Leaving Began here is what lets apply accept the reports held back in the last frame.
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

bool Input::apply(const Report& report) {
    const auto contact = std::ranges::find(contacts_, report.contact);
    if (contact == contacts_.end()) {
        if (report.phase == TouchPhase::Began) begin_touch(report);
        return true;
    }
    Touch& touch = touches_.begin()[contact - contacts_.begin()];
    // False keeps the report for the next frame, so that Began and Ended each stay visible for one
    // whole frame.
    if (touch.phase == TouchPhase::Began || touch.is_over()) return false;

    // Several moves in a frame add up, so the difference is taken before the position is
    // overwritten.
    touch.delta += report.position - touch.position;
    touch.position = report.position;
    if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Cancelled) {
        touch.phase = report.phase;
    } else if (touch.delta != Vec2{}) {
        touch.phase = TouchPhase::Moved;
    }
    return true;
}

void Input::begin_touch(const Report& report) {
    // A refused finger gets no entry in `contacts_`, so its later reports are dropped as well.
    if (!multi_touch && !std::ranges::all_of(touches_, &Touch::is_over)) return;
    int finger = 0;
    while (find_touch(finger)) ++finger;
    touches_.push_back({.finger = finger, .position = report.position});
    contacts_.push_back(report.contact);
}

void Input::follow_pointer() {
    const bool was_held = pointer_held_;
    // When the first of several fingers lifts, the pointer is released and stays so until a new press.
    const bool can_hold = !touches_.empty() && (was_held || touches_.front().phase == TouchPhase::Began);
    // If the first of two fingers lifts, this frame releases; in the next the second is in front,
    // but it is no longer Began, so it cannot take hold.
    pointer_held_ = can_hold && !touches_.front().is_over();
    pointer_pressed_ = pointer_held_ && !was_held;
    pointer_released_ = was_held && !pointer_held_;
    if (!touches_.empty()) pointer_ = touches_.front().position;
}

}  // namespace engine
