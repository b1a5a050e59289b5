#pragma once

#include "games/common/game.hpp"

namespace games::cans {

/// A thrown ball brings the next one as soon as it has hit a can, or has missed.
class BallScript : public Behaviour {
public:
    void begin_flight();

    void on_start() override;
    void on_contact(const Contact& contact) override;
    void on_trigger_enter(Object& other) override;

private:
    void bring_next();
    void leave();

    bool has_brought_next_ = false;
};

class CanScript : public Behaviour {
public:
    /// It has left the stack.
    bool hasFallen = false;
    bool isBombCan = false;
    float blastForce = 30;
    float blastRadius = 5;
    Template blastFX;

    void on_contact(const Contact& contact) override;
    void on_trigger_enter(Object& other) override;

private:
    void fall();
    void blast();
};

}  // namespace games::cans
