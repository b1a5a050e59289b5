/*
 * Feeds the app random input frame by frame, through the same Driver calls that scripts use. Each
 * Finger keeps its own countdown and position, and run_monkey lets them all act before it runs the
 * frame. They share one random generator, so the order of the draws is part of what makes a run
 * repeatable: an added or moved draw changes everything after it.
 */
#include "tools/playtest/monkey.hpp"

#include "shell/menu_hub.hpp"

namespace playtest {
namespace {

constexpr int finger_count = 3;
// Chances in each frame.
constexpr float first_finger_press = 0.14f, other_finger_press = 0.015f, tilt_chance = 0.02f,
                shake_chance = 0.004f;

bool is_hub_button(Vec2 point) {
    const Object* hit = ui().object_at(point);
    return hit && hit->is_within(*shell::TavelSVManager::instance->GameButtonsPanel);
}

// Keeps objects that have at least one of the kinds. While a game runs only its own objects count;
// at the menu all active ones do.
template <class... Kinds>
std::vector<Object*> objects_with() {
    const Object* game = shell::TavelSVManager::instance->GameOnPlay.get();
    std::vector<Object*> found = active_objects();
    std::erase_if(found, [game](const Object* object) {
        return (game && !object->is_within(*game)) || !(object->try_get<Kinds>() || ...);
    });
    return found;
}

// A finger is up while frames_left_ is 0, and lifts on the turn that finds it at 1. A press with 3
// frames left moves on two turns and lifts on the third. It holds references, so the driver and
// generator must outlive it.
class Finger {
public:
    Finger(Driver& driver, Random& random, int number) : driver_(driver), random_(random), number_(number) {}

    void act() {
        if (frames_left_ == 0) {
            if (random_.chance(number_ == 0 ? first_finger_press : other_finger_press)) press();
        } else if (frames_left_ == 1) {
            lift(random_.chance(0.1f) ? TouchPhase::Cancelled : TouchPhase::Ended);
        } else {
            --frames_left_;
            // The new direction scales with the old speed, so a tap or a hold, whose velocity is
            // zero, stays still.
            if (random_.chance(0.05f)) velocity_ = random_.in_circle() * glm::length(velocity_) * 1.5f;
            position_ = glm::clamp(position_ + velocity_, Vec2{}, screen().size());
            driver_.touch(number_, TouchPhase::Moved, position_);
        }
    }

    void lift(TouchPhase phase) {
        // Does nothing for a finger that is already up, so the closing sweep can call it on all of
        // them.
        if (std::exchange(frames_left_, 0) > 0) driver_.lift(number_, phase);
    }

private:
    Vec2 aim() {
        // A quarter of presses seek a control, the next 30% a collider, and the rest go anywhere.
        // An empty list or a target centred off the screen also falls back to anywhere.
        const float roll = random_.fraction();
        const std::vector<Object*> targets = roll < 0.25f   ? objects_with<Control>()
                                             : roll < 0.55f ? objects_with<ColliderBase>()
                                                            : std::vector<Object*>{};
        const Vec2 anywhere{random_.between(0, screen().width()), random_.between(0, screen().height())};
        const Vec2 point = targets.empty() ? anywhere : Driver::centre_of(*random_.pick(targets));
        return Rect{{}, screen().size()}.contains(point) ? point : anywhere;
    }

    void press() {
        position_ = aim();
        // Leaves frames_left_ at 0, so the finger stays up and may try again in the next frame.
        if (is_hub_button(position_)) return;
        // A hold counts only when the press is not a tap: half are taps, a tenth long holds and
        // two fifths drags.
        const bool is_tap = random_.chance(0.5f), is_hold = random_.chance(0.2f);
        frames_left_ = is_tap ? random_.integer(1, 6) : random_.integer(6, 70);
        velocity_ = is_tap || is_hold ? Vec2{} : random_.in_circle() * 60.0f;
        driver_.touch(number_, TouchPhase::Began, position_);
    }

    Driver& driver_;
    Random& random_;
    int number_;
    int frames_left_ = 0;
    Vec2 position_{}, velocity_{};
};

}  // namespace

void run_monkey(Driver& driver, Random& random, float real_seconds) {
    std::vector<Finger> fingers;
    for (int number = 0; number < finger_count; ++number) fingers.emplace_back(driver, random, number);

    for (int left = round_to_int(real_seconds / frame_seconds); left > 0; --left) {
        for (Finger& finger : fingers) finger.act();
        if (random.chance(tilt_chance)) driver.motion.tilt = unit(Vec3(random.in_circle(), -1));
        if (random.chance(shake_chance)) driver.motion.shake();
        driver.run_frame();
    }
    // Lifts and the motion reset reach the app only when frames run, hence the short wait at the
    // end.
    for (Finger& finger : fingers) finger.lift(TouchPhase::Ended);
    driver.motion = {};
    driver.wait(3 * frame_seconds);
}

}  // namespace playtest
