/*
 * Small, independent behaviours that are attached to an object and work through the engine's
 * hooks, such as hiding it after a delay, following the player or setting its drawing order. They
 * share no state with each other. Public fields are settings or links that have to be filled in
 * before the hook that reads them runs.
 */
#pragma once

#include "shell/shell.hpp"

namespace shell {

/// Hides its object a while after each time that it is shown.
class HideitAfter : public Behaviour {
public:
    explicit HideitAfter(float seconds) : interval(seconds) {}

    float interval;

    void hideit() { object().set_active(false); }

private:
    // Runs on each activation, so the countdown begins anew every time the object is shown. An
    // object that starts hidden waits for its first showing.
    void on_enable() override { call_after(interval, &HideitAfter::hideit); }
};

// Like HideitAfter, but with a fixed delay of two seconds.
class Turnoff : public Behaviour {
public:
    void Deactivateit() { object().set_active(false); }

private:
    static constexpr float shown_seconds = 2;

    void on_enable() override { call_after(shown_seconds, &Turnoff::Deactivateit); }
};

// Does nothing by itself: something else has to call makeoff, and myanim must be linked by then.
// It stops the animator and leaves the object visible.
class makeanimatoroff : public Behaviour {
public:
    Ref<Animator> myanim;

    void makeoff() { myanim->set_enabled(false); }
};

// Both fields are read once, at the start; changing them later has no effect on the drawable.
class AdjustSortingOrder : public Behaviour {
public:
    std::string sortingLayerName = "UI";
    int sortingOrder = 1;

    void on_start() override;
};

/// Keeps to the object tagged "Player".
class BallThrower : public Behaviour {
public:
    // The search happens once, so the tagged object must exist before this behaviour starts. Its
    // position is then copied in each frame, without an offset.
    void on_start() override { playerTransform = find_tagged("Player"); }
    void on_frame() override { object().set_position(playerTransform->position()); }

private:
    Ref<Object> playerTransform;
};

class CamSetAccToInternet : public Behaviour {
public:
    void on_start() override;
};

class MemoryUsageDisplay : public Behaviour {
public:
    // Static, so the text can be had without an instance; the tests check it that way.
    static std::string label();

private:
    void on_create() override;
};

class internetcheckscript : public Behaviour {};

}  // namespace shell
