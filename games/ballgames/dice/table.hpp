#pragma once

#include "games/common/game.hpp"

namespace games::dice {

/// Reads the face of each die whose face trigger is inside it.
class CheckZone : public Behaviour {
public:
    /// 1 to 10 for the names "T1" to "T10", otherwise 0.
    static int GetDiceScore(const Object& col);

    void on_trigger_stay(Object& other) override;
};

/// Tips the cup a little with the phone.
class CupController : public Behaviour {
public:
    float maxSpeed = 3;

private:
    void on_create() override;
    Routine follow_phone();
};

/// Sizes the floor to the camera's view.
class Ground : public Behaviour {
public:
    void SetGroundSize();
    void on_start() override { SetGroundSize(); }
};

}  // namespace games::dice
