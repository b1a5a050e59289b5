#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int finger = 0;  // the lowest number that was free when it began
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};  // since the last frame

    bool is_over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    bool began_or_moved() const { return phase == TouchPhase::Began || phase == TouchPhase::Moved; }
};

enum class Key { Back, Jump, Backspace, Enter };

/// What the player is doing in this frame.
class Input : public Service<Input> {
public:
    /// The device's own name for a contact with the screen.
    using ContactId = std::int64_t;

    /// In the order they began. A touch is listed for the last time in the frame it ends.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* find_touch(int finger) const;

    /// The pointer follows the first touch, and keeps its position after the lift.
    Vec2 pointer() const { return pointer_; }
    bool pointer_pressed() const { return pointer_pressed_; }
    bool pointer_held() const { return pointer_held_; }
    /// Also when the touch was cancelled.
    bool pointer_released() const { return pointer_released_; }

    bool key_pressed(Key key) const;
    const std::string& typed_text() const { return typed_; }

    /// In g: x is positive when tipped right, y when tipped away; z is -1 lying flat.
    Vec3 acceleration() const { return acceleration_; }
    /// No rotation while the gyroscope is off.
    Quat attitude() const { return gyroscope_enabled ? attitude_ : no_rotation; }

    bool multi_touch = true;
    bool gyroscope_enabled = false;

    /// Forgets the fingers that are down, so that a new screen does not see the tap that opened it.
    void drop_touches();

    // --- For the device; all of it shows from the next frame ---

    void feed_touch(ContactId contact, TouchPhase phase, Vec2 position);
    void feed_cancel_all();
    void feed_key(Key key) { next_keys_.push_back(key); }
    void feed_text(std::string_view text) { next_typed_ += text; }
    void feed_motion(Vec3 acceleration, Quat attitude);

    void begin_frame();

private:
    struct Report {
        ContactId contact;
        TouchPhase phase;
        Vec2 position;
    };

    void retire_ended_touches();
    bool apply(const Report& report);
    void begin_touch(const Report& report);
    void follow_pointer();

    std::deque<Report> reports_;
    std::vector<Touch> touches_;
    std::vector<ContactId> contacts_;  // of `touches_`
    Vec2 pointer_{};
    bool pointer_pressed_ = false;
    bool pointer_held_ = false;
    bool pointer_released_ = false;
    std::vector<Key> keys_, next_keys_;
    std::string typed_, next_typed_;
    Vec3 acceleration_{0, 0, -1};
    Quat attitude_ = no_rotation;
};

inline Input& input() {
    return Input::current();
}

}  // namespace engine
