#pragma once

#include "games/ballgames/penalty/find_goal.hpp"

namespace games::penalty {

/// The goal's size, between the inner faces of its frame.
inline constexpr float goal_half_width = 3.66f, goal_height = 2.44f, net_depth = 2;
inline constexpr float post_radius = 0.06f;

/// The pitch with its markings, lying on the pitch layer.
void add_pitch(Object& root);

struct Goal {
    findgoal& judge;
    /// The net's material; its "u_bulge" is where and how hard the net was last hit.
    MaterialPtr net;
};

/// Posts, bar and net with their colliders, the goal trigger and the judge with its area boxes.
Goal add_goal(Object& root, const Sound& post_sound);

/// The boards, the stands full of people and the floodlights. Returns the crowd's blocks, which
/// jump when a goal goes in.
std::vector<Ref<Object>> add_stands(Object& root);

/// Keeps the crowd swaying and waving, on the clock of the game, so that it stops for a pause.
class CrowdLife : public Behaviour {
public:
    MaterialPtr material;

    void on_frame() override;
};

/// Makes the net billow where the ball hits it, and settle again.
class NetBillow : public Behaviour {
public:
    MaterialPtr material;
    Sound swish;

    void on_contact(const Contact& contact) override;
    void on_frame() override;

private:
    Vec3 point_{};
    float strength_ = 0;
};

}  // namespace games::penalty
