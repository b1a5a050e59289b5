#pragma once

#include "games/common/game.hpp"

namespace games::basketball {

/// The trigger beneath the rim.
class GoalArea : public Behaviour {
public:
    Ref<Particles> psStar;
    int score = 0;
    Event<> scored;

    void Restartit() { score = 0; }

    void on_trigger_enter(Object& other) override;
};

/// Gives the rim its ring of colliders.
class GoalHoop : public Behaviour {
public:
    /// In the hoop's own space, which faces the player along z.
    static inline const Vec3 rim_centre{0.088f, 2.874f, 1.109f};
    static constexpr float rim_radius = 1.046f;

    float bounce = 0;

    void on_start() override;
};

/// Shows the running count of goals.
class Score : public Behaviour {
public:
    Ref<GoalArea> goalArea;
    Ref<Text> textScore;

    void PushedResetButton();

    void on_frame() override;

private:
    int tempScore = 0;
};

}  // namespace games::basketball
