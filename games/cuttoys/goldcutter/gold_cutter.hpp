#pragma once

#include "games/common/game.hpp"

namespace games::goldcutter {

/// The saw: it rises while the start button is held, and returns by itself from the top.
class GoldCutter : public Behaviour {
public:
    enum class Direction { Idle, Rising, Returning };

    static constexpr float free_pitch = 2.3f, cutting_pitch = 1.93f;
    static inline Ref<GoldCutter> instance;

    Ref<Object> cutterposdown, cutterposup;
    /// Scales the speed of the return.
    float speed = 1;
    Ref<AudioSource> Cuttingsound;
    /// The "cutsound" markers, which are off on the way down.
    std::vector<Ref<Object>> soundtriggers;

    Direction direction = Direction::Idle;
    /// The start button is held.
    bool iscut = false;
    /// It has entered or left a "cutsound" marker.
    Event<Object&> bite_began;
    Event<> bite_ended;

    void Reverse();

    void on_start() override { instance = this; }
    void on_frame() override;
    void on_trigger_enter(Object& other) override;
    void on_trigger_exit(Object& other) override;

private:
    float startTime = 0, journeyLength = 0;
};

/// The saw's trigger, which acts on the markers along its path.
class GoldCutterPlate : public Behaviour {
public:
    void Ready2() { GoldCutter::instance->direction = GoldCutter::Direction::Rising; }
    void on_trigger_enter(Object& other) override;
};

/// The hold-to-cut button.
class GoldMechineControl : public Control {
public:
    Sprite press, normal;
    Ref<Image> StartButton;

    void on_pointer_down(const PointerEvent&) override;
    void on_pointer_up(const PointerEvent&) override;
};

}  // namespace games::goldcutter
